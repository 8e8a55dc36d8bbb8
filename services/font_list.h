#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "settings/settings.h"

// The font list of the watermark page: the faces of the `Fonts` comma list,
// which the font chooser extends at once.

/// The faces of a comma list, each trimmed of blanks, in order.
std::vector<std::string> FontEntries(std::string_view fonts);

/// Gives an empty `Fonts` the one face `Font`, as the page does when filled.
void EnsureFontList(Settings& s);

/// What the font chooser's face becomes in the list: commas would split it.
std::string FaceWithoutCommas(std::string_view face);

/// Appends `face` to `fonts` after a comma unless a trimmed entry equals it
/// exactly; true when it was appended.
bool AppendFont(std::string& fonts, const std::string& face);

/// The `Font Style` code of a bold and italic choice.
int FontStyleCode(bool bold, bool italic);
