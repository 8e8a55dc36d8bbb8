#pragma once

#include <string>
#include <string_view>

/// Reads one value from the text of a theme's theme.cfg, by the rule theme
/// files have always been read with (so a theme that works elsewhere works
/// here, and one that does not, does not):
///  - the section is the first "[section]" (any case) up to the next "[";
///  - the entry is the first line in it, after a CR LF, that begins with
///    `key` (any case), so "New" also finds "NewFolder=...";
///  - the line runs to the next CR LF; with none (a last line without a line
///    break) it counts as empty;
///  - the value lies between the first "=" and the next "=" or the line end,
///    with blanks, then tabs, then CR, then LF cut from both ends.
/// Empty when any step finds nothing. Lines ended by LF alone are one line.
std::string ThemeConfigValue(std::string_view text, std::string_view section, std::string_view key);
