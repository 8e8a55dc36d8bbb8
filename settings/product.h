#pragma once

#include <string>
#include <string_view>

// Who this program is: every run mode, the console lines and the
// single-instance lock read it, so it sits below all of them.

inline constexpr std::string_view kProductTitle = "Marlenta";
inline constexpr int kVersionNumber = 320;
/// The maker and the years: the console banner's rights notice, and the
/// shorter line of the About window.
inline constexpr std::string_view kRightsNotice =
    "Copyright \u00A9 2009-2024 Quillorb. All rights reserved.";
inline constexpr std::string_view kMakerNotice = "Copyright \u00A9 2009-2024 Quillorb";

/// "3.2" for 320, "3.2.1" for 321, "3.0.5" for 305, "3.0" for 300.
std::string VersionText(int version_number);

/// The product title, one space and the version text: "Marlenta 3.2".
std::string ProgramTitle(std::string_view product = kProductTitle, int version = kVersionNumber);
