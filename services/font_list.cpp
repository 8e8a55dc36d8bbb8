#include "services/font_list.h"

#include <algorithm>

namespace {

std::string_view Trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos)
    return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

}  // namespace

std::vector<std::string> FontEntries(std::string_view fonts) {
  std::vector<std::string> entries;
  for (;;) {
    const std::size_t comma = fonts.find(',');
    entries.emplace_back(Trimmed(fonts.substr(0, comma)));
    if (comma == std::string_view::npos)
      return entries;
    fonts.remove_prefix(comma + 1);
  }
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
