#pragma once

#include <string_view>
#include <vector>

// The comma list settings (`Fonts`, `Font Colors`, `Back Colors`) as the
// pages read them.

/// `text` without the blanks and tabs at either end.
std::string_view TrimBlanks(std::string_view text);

/// The entries of a comma list, each trimmed of blanks and tabs, in order.
/// Empty entries are kept: an empty list is one empty entry.
std::vector<std::string_view> CommaEntries(std::string_view list);
