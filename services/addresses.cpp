#include "services/addresses.h"

#include <cctype>
#include <cstdio>

#include "platform/text_case.h"

namespace {

// Mail programs read the subject as a URL query: blanks and the like must
// be escaped or the subject ends at the first blank.
std::string EscapeQuery(std::string_view text) {
  std::string out;
  for (const char c : text) {
    const unsigned char byte = static_cast<unsigned char>(c);
    if (std::isalnum(byte) || c == '.' || c == '-' || c == '_' || c == '~') {
      out += c;
    } else {
      char escaped[4];
      std::snprintf(escaped, sizeof escaped, "%%%02X", byte);
      out += escaped;
    }
  }
  return out;
}

}  // namespace

std::string FeedbackMailLink(std::string_view title) {
  return "mailto:" + std::string(kSupportMailAddress)
         + "?subject=" + EscapeQuery(std::string(title) + " Feedback");
}

std::string ConverterSearchText(std::string_view typed) {
  constexpr int kMaxCharacters = 12;
  const std::string lower = ToLower(typed);
  std::string kept;
  int characters = 0;
  for (const char c : lower) {
    // Count characters, not bytes: a UTF-8 sequence starts with a byte
    // that is not 10xxxxxx.
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80 && ++characters > kMaxCharacters)
      break;
    if ((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'))
      kept += c;
  }
  return kept;
}

std::optional<std::string> ConverterFinderAddress(std::string_view from, std::string_view to) {
  const std::string source = ConverterSearchText(from);
  const std::string target = ConverterSearchText(to);
  if (source.empty() || target.empty())
    return std::nullopt;
  return std::string(kVendorWebAddress) + "find/" + source + "-" + target + "/";
}
