/*
 * Converts between a colour and its six-digit hexadecimal text, parsing each two-digit pair as one
 * channel and printing each channel back as two upper-case digits.
 */
#include "engine/colour_text.h"

#include <charconv>
#include <cstdio>

namespace {

std::uint8_t HexPair(std::string_view pair) {
  unsigned value = 0;
  std::from_chars(pair.data(), pair.data() + pair.size(), value, 16);
  return static_cast<std::uint8_t>(value);
}

}  // namespace

Rgb ColourFromText(std::string_view text) {
  if (text.size() != 6)
    return {};
  return {HexPair(text.substr(0, 2)), HexPair(text.substr(2, 2)), HexPair(text.substr(4, 2))};
}

std::string ColourCode(Rgb colour) {
  // Six digits plus the terminating null.
  char code[7];
  std::snprintf(code, sizeof code, "%02X%02X%02X", colour.red, colour.green, colour.blue);
  return code;
}
