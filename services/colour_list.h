#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/colour_text.h"

// The colour lists of the watermark page: a comma list setting (`Font
// Colors`, `Back Colors`) shown as named swatches, which the colour chooser
// extends at once.

/// What a list item shows: the colour's name ("White"), or "Color #123456"
/// for a colour without one.
std::string ColourName(Rgb colour);

/// The colours of a comma list, each entry trimmed of blanks; empty entries
/// are left out.
std::vector<Rgb> ColourEntries(std::string_view list);

/// The item to select for `colour`: its position in `entries`, else the first.
int ColourIndex(const std::vector<Rgb>& entries, Rgb colour);

/// Appends `colour` to the list setting unless an entry already holds it;
/// true when it was appended.
bool AppendColour(std::string& list, Rgb colour);
