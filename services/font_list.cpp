/*
 * Helpers for the watermark page's comma-separated font list: splitting it into trimmed faces,
 * seeding it from the single font, adding a chosen face once, and mapping bold and italic to a
 * style code.
 */
#include "services/font_list.h"

#include <algorithm>

#include "services/comma_list.h"

std::vector<std::string> FontEntries(std::string_view fonts) {
  const std::vector<std::string_view> entries = CommaEntries(fonts);
  return {entries.begin(), entries.end()};
}

void EnsureFontList(Settings& s) {
  if (s.fonts.empty())
    s.fonts = s.font;
}

std::string FaceWithoutCommas(std::string_view face) {
  std::string clean(face);
  std::erase(clean, ',');
  return clean;
}

bool AppendFont(std::string& fonts, const std::string& face) {
  const std::vector<std::string> entries = FontEntries(fonts);
  // Exact comparison: " Tahoma " matches "Tahoma" after trimming, but case is never ignored.
  if (std::find(entries.begin(), entries.end(), face) != entries.end())
    return false;
  fonts += "," + face;
  return true;
}

int FontStyleCode(bool bold, bool italic) {
  if (bold)
    return italic ? codes::kBoldItalic : codes::kBold;
  return italic ? codes::kItalic : codes::kRegular;
}
