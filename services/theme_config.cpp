/*
 * Reads one key from theme.cfg text with plain string searches. A case-folded search finds the
 * section header and the key, and byte searches mark where the section and the line end.
 */
#include "services/theme_config.h"

#include <algorithm>

namespace {

// Only ASCII letters are folded; other bytes compare exactly.
char FoldCase(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

std::size_t FindNoCase(std::string_view text, std::string_view what, std::size_t from) {
  if (from > text.size())
    return std::string_view::npos;
  const auto it =
      std::search(text.begin() + static_cast<std::ptrdiff_t>(from), text.end(), what.begin(),
                  what.end(), [](char a, char b) { return FoldCase(a) == FoldCase(b); });
  // An empty `what` matches at `from`, since std::search returns the first position for an empty
  // pattern.
  return it == text.end() && !what.empty() ? std::string_view::npos
                                           : static_cast<std::size_t>(it - text.begin());
}

std::string_view TrimBoth(std::string_view text, char c) {
  while (!text.empty() && text.front() == c)
    text.remove_prefix(1);
  while (!text.empty() && text.back() == c)
    text.remove_suffix(1);
  return text;
}

}  // namespace

std::string ThemeConfigValue(std::string_view text, std::string_view section,
                             std::string_view key) {
  const std::string header = "[" + std::string(section) + "]";
  const std::size_t start = FindNoCase(text, header, 0);
  if (start == std::string_view::npos)
    return "";
  const std::size_t end = std::min(text.find('[', start + header.size()), text.size());
  // The search starts at the header, and requiring a CR LF before the key keeps the header line
  // itself from matching.
  const std::size_t entry = FindNoCase(text, "\r\n" + std::string(key), start);
  if (entry == std::string_view::npos || entry >= end)
    return "";
  const std::size_t line_start = entry + 2;
  const std::size_t line_end = text.find("\r\n", line_start);
  if (line_end == std::string_view::npos)
    return "";
  const std::string_view line = text.substr(line_start, line_end - line_start);
  const std::size_t equals = line.find('=');
  if (equals == std::string_view::npos)
    return "";
  std::string_view value = line.substr(equals + 1);
  value = value.substr(0, value.find('='));
  // Each pass trims one character kind from both ends, in this order: " \t help\t " loses its
  // blanks, then its tabs, leaving " help".
  for (char c : {' ', '\t', '\r', '\n'})
    value = TrimBoth(value, c);
  return std::string(value);
}
