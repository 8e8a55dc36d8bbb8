#pragma once

#include <string>
#include <string_view>

// Where the program's own data files are: beside the executable in a build
// folder, below share/ of the prefix it is installed in.

/// The path of a data file or folder: `beside` in `program_folder` when it
/// exists there (a build folder), else `below_prefix` under the prefix the
/// program sits in (the program folder's parent, so prefix/bin/ finds
/// prefix/share/...), else under `configured_prefix`; "" when none exists.
std::string FindProgramData(const std::string& program_folder, std::string_view beside,
                            std::string_view below_prefix, const std::string& configured_prefix);

/// The prefix the build was configured to install into (CMAKE_INSTALL_PREFIX).
std::string ConfiguredInstallPrefix();

/// The HTML manual that the window's Manual command opens
/// (manual.html beside the program, or share/doc/marlenta/manual.html);
/// "" when it is not installed.
std::string ManualPath();
