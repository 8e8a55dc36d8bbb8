#pragma once

#include <string>
#include <string_view>

// The places on the vendor's side that the window mode hands to the desktop.

inline constexpr std::string_view kVendorWebAddress = "https://www.quillorb.example/";
inline constexpr std::string_view kSupportMailAddress = "support@quillorb.example";
inline constexpr std::string_view kProductPage = "https://www.quillorb.example/marlenta/";

/// "mailto:" the support address, with the subject `title` + " Feedback".
std::string FeedbackMailLink(std::string_view title);
