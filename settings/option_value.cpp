/*
 * Turns command-line option text into setting values: integers with optional hexadecimal or binary
 * prefixes, decimals with infinity, NaN and exponents, names looked up in a row's name list, plain
 * text, and fixed flag values. ApplyOption picks the reader from the row's option kind, writes
 * through VisitField into the member the row names, converting to that member's type, and then
 * applies the row's side effect.
 */
#include "settings/option_value.h"

#include <cctype>
#include <cmath>
#include <limits>
#include <string>
#include <type_traits>

#include "settings/number_text.h"

namespace {

bool StartsWithNoCase(std::string_view text, std::string_view word) {
  if (text.size() < word.size())
    return false;
  for (std::size_t i = 0; i < word.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(text[i])) != word[i])
      return false;
  return true;
}

// Takes hex letters in either case but rejects any digit not below the base, so in base 10 an 'a'
// ends the number and in base 2 a '2' does.
int DigitValue(char c, int base) {
  int v = -1;
  if (c >= '0' && c <= '9')
    v = c - '0';
  else if (c >= 'a' && c <= 'f')
    v = c - 'a' + 10;
  else if (c >= 'A' && c <= 'F')
    v = c - 'A' + 10;
  return v >= 0 && v < base ? v : -1;
}

// A string member receives the decimal text of the value; any other member gets a static_cast, so
// a float stored into an integer member is truncated and an int stored into an int8 member is
// narrowed.
template <typename T>
void Store(Settings& s, const Field& field, T value) {
  VisitField(s, field, [&](auto& member) {
    using M = std::remove_reference_t<decltype(member)>;
    if constexpr (std::is_same_v<M, std::string>)
      member = std::to_string(value);
    else
      member = static_cast<M>(value);
  });
}

}  // namespace

std::int32_t ReadOptionInteger(std::string_view text) {
  auto [i, negative] = SkipBlanksAndSign(text);
  int base = 10;
  // The prefix comes after any sign: "-$10" gives -16 and "%101" gives 5.
  if (i < text.size() && text[i] == '$') {
    base = 16;
    ++i;
  } else if (i < text.size() && text[i] == '%') {
    base = 2;
    ++i;
  }
  std::uint32_t value = 0;
  // Stops at the first character that is not a digit of the base, so "12abc" gives 12 and text
  // without digits gives 0; the unsigned sum wraps modulo 2^32 rather than overflowing.
  for (int d; i < text.size() && (d = DigitValue(text[i], base)) >= 0; ++i)
    value = value * static_cast<std::uint32_t>(base) + static_cast<std::uint32_t>(d);
  if (negative)
    value = 0u - value;
  return static_cast<std::int32_t>(value);
}

float ReadOptionDecimal(std::string_view text) {
  // Not a structured binding: clang 14 (the fuzz builds) cannot capture one.
  const auto start = SkipBlanksAndSign(text);
  std::size_t i = start.pos;
  const bool negative = start.negative;
  const float sign = negative ? -1.0f : 1.0f;
  const std::string_view rest = text.substr(i);
  // The whole word must follow the sign, in any case; NaN ignores the sign.
  if (StartsWithNoCase(rest, "infinity"))
    return sign * std::numeric_limits<float>::infinity();
  if (StartsWithNoCase(rest, "nan"))
    return std::numeric_limits<float>::quiet_NaN();
  std::string number;
  const auto digits = [&] {
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])))
      number += text[i++];
  };
  digits();
  if (i < text.size() && text[i] == '.') {
    number += text[i++];
    digits();
  }
  if (number.empty() || number == ".")
    return 0.0f;
  // An exponent counts only when e or E is followed, after an optional sign, by a digit: "2.5e3"
  // gives 2500, while "1e" and "1e+" leave the letter unread and give 1.
  if (i + 1 < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    std::size_t j = i + 1;
    std::string exponent = "e";
    if (text[j] == '+' || text[j] == '-')
      exponent += text[j++];
    if (j < text.size() && std::isdigit(static_cast<unsigned char>(text[j]))) {
      i = j;
      number += exponent;
      digits();
    }
  }
  return sign * std::strtof(number.c_str(), nullptr);
}

void ApplyOption(Settings& s, const SettingRow& row, std::string_view value) {
  switch (row.option_kind) {
    case OptionKind::kInteger:
      Store(s, row.field, ReadOptionInteger(value));
      break;
    case OptionKind::kDecimal:
      Store(s, row.field, ReadOptionDecimal(value));
      break;
    case OptionKind::kName:
      // NameToCode stores 0 when the text matches no name in the list used.
      Store(s, row.field,
            NameToCode(row.decode_names.empty() ? row.names : row.decode_names, value));
      break;
    case OptionKind::kText:
      // A text option only takes effect on a string member; on any other member this branch stores
      // nothing.
      VisitField(s, row.field, [&](auto& member) {
        if constexpr (std::is_same_v<std::remove_reference_t<decltype(member)>, std::string>)
          member = std::string(value);
      });
      break;
    case OptionKind::kFlag:
      Store(s, row.field, row.flag_value);
      break;
    case OptionKind::kNone:
      return;
  }
  // Runs after every kind except kNone, which returns early and so leaves both this and the row's
  // own field untouched.
  if (row.side_effect.field)
    s.*row.side_effect.field = row.side_effect.value;
}
