#include "services/addresses.h"

#include <cctype>
#include <cstdio>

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
