/*
 * Trims and splits comma lists as views into the caller's text, which must outlive the results.
 */
#include "services/comma_list.h"

std::string_view TrimBlanks(std::string_view text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos)
    return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

std::vector<std::string_view> CommaEntries(std::string_view list) {
  std::vector<std::string_view> entries;
  for (;;) {
    const std::size_t comma = list.find(',');
    // Trace: "a, b," gives "a", "b" and a final empty entry.
    entries.push_back(TrimBlanks(list.substr(0, comma)));
    if (comma == std::string_view::npos)
      return entries;
    list.remove_prefix(comma + 1);
  }
}
