#pragma once

#include <optional>
#include <string>
#include <string_view>

// The places on the vendor's side that the window mode hands to the desktop.

inline constexpr std::string_view kVendorWebAddress = "https://www.quillorb.example/";
inline constexpr std::string_view kSupportMailAddress = "support@quillorb.example";
inline constexpr std::string_view kProductPage = "https://www.quillorb.example/marlenta/";
inline constexpr std::string_view kUninstallPage =
    "https://www.quillorb.example/uninstall/marlenta/";

/// "mailto:" the support address, with the subject `title` + " Feedback".
std::string FeedbackMailLink(std::string_view title);

/// An extension as the converter finder's address takes it: lower case, the
/// first 12 characters, then only the letters A to Z and digits kept (blanks,
/// dots and every other character dropped).
std::string ConverterSearchText(std::string_view typed);

/// The vendor's page that finds converters from one format to another:
/// kVendorWebAddress + "find/" + from + "-" + to + "/", both made by
/// ConverterSearchText; nothing when either comes out empty.
std::optional<std::string> ConverterFinderAddress(std::string_view from, std::string_view to);
