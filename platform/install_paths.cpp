/*
 * Finds program data by trying up to three paths in order: beside the executable, under the prefix
 * the executable sits in, then under the configured install prefix. Each candidate is normalised
 * lexically, without touching the disk, and the first one that exists is returned.
 */
#include "platform/install_paths.h"

#include <filesystem>

#include "platform/files.h"

namespace {

bool Exists(const std::filesystem::path& path) {
  std::error_code ec;
  // The error_code overload makes an unreadable path count as absent instead of throwing.
  return std::filesystem::exists(path, ec);
}

}  // namespace

std::string FindProgramData(const std::string& program_folder, std::string_view beside,
                            std::string_view below_prefix, const std::string& configured_prefix) {
  namespace fs = std::filesystem;
  const fs::path folder = fs::path(program_folder).lexically_normal();
  const fs::path candidates[] = {
      folder / beside,
      // "/usr/bin/" normalises with an empty last part; its parent is "/usr".
      (folder.has_filename() ? folder.parent_path() : folder.parent_path().parent_path())
          / below_prefix,
      fs::path(configured_prefix) / below_prefix,
  };
  for (const fs::path& candidate : candidates) {
    // Candidates are tried in order, so a build folder copy beside the program wins over any
    // installed one.
    if (!candidate.empty() && Exists(candidate))
      return candidate.lexically_normal().string();
  }
  return {};
}

std::string ConfiguredInstallPrefix() {
  // MARLENTA_INSTALL_PREFIX is supplied when the program is built.
  return MARLENTA_INSTALL_PREFIX;
}

std::string ManualPath() {
  return FindProgramData(ProgramFolder(), "manual.html", "share/doc/marlenta/manual.html",
                         ConfiguredInstallPrefix());
}
