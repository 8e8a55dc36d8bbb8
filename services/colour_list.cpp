/*
 * Turns the comma-list colour settings into Rgb values and back. ColourEntries parses a list,
 * ColourIndex picks the item to select in it, and ColourName labels each item from the text table.
 * AppendColour adds a chosen colour to the setting text. Entries are compared as parsed colours,
 * so differently spelled codes for one colour count as the same.
 */
#include "services/colour_list.h"

#include <algorithm>

#include "persist/text_table.h"
#include "services/comma_list.h"

namespace {

struct NamedColour {
  std::string_view key;  // text-table key of group "Preferences"
  Rgb colour;
};

// clang-format off
constexpr NamedColour kNamedColours[] = {
    {"Black",  {0x00, 0x00, 0x00}}, {"Silver", {0xC0, 0xC0, 0xC0}}, {"Gray",    {0x80, 0x80, 0x80}},
    {"White",  {0xFF, 0xFF, 0xFF}}, {"Maroon", {0x80, 0x00, 0x00}}, {"Red",     {0xFF, 0x00, 0x00}},
    {"Purple", {0x80, 0x00, 0x80}}, {"Fuchsia", {0xFF, 0x00, 0xFF}}, {"Green",  {0x00, 0x80, 0x00}},
    {"Lime",   {0x00, 0xFF, 0x00}}, {"Olive",  {0x80, 0x80, 0x00}}, {"Yellow",  {0xFF, 0xFF, 0x00}},
    {"Navy",   {0x00, 0x00, 0x80}}, {"Blue",   {0x00, 0x00, 0xFF}}, {"Teal",    {0x00, 0x80, 0x80}},
    {"Aqua",   {0x00, 0xFF, 0xFF}}, {"Orange", {0xFF, 0x80, 0x00}}, {"Brown",   {0x80, 0x40, 0x00}},
    {"Violet", {0x80, 0x00, 0xFF}},
};
// clang-format on

constexpr std::string_view kGroup = "Preferences";

}  // namespace

std::string ColourName(Rgb colour) {
  // The first table row with an equal colour wins, and the label is looked up in the text table
  // under that row's key rather than taken from the key itself.
  for (const NamedColour& named : kNamedColours)
    if (named.colour == colour)
      return Text(kGroup, named.key);
  return Text(kGroup, "Color") + " #" + ColourCode(colour);
}

std::vector<Rgb> ColourEntries(std::string_view list) {
  std::vector<Rgb> entries;
  for (const std::string_view entry : CommaEntries(list))
    if (!entry.empty())
      entries.push_back(ColourFromText(entry));
  return entries;
}

int ColourIndex(const std::vector<Rgb>& entries, Rgb colour) {
  const auto it = std::find(entries.begin(), entries.end(), colour);
  return it == entries.end() ? 0 : static_cast<int>(it - entries.begin());
}

bool AppendColour(std::string& list, Rgb colour) {
  const std::vector<Rgb> entries = ColourEntries(list);
  // Duplicates are found by parsed value, so a list spelling white as "ffffff" still blocks
  // appending {FF, FF, FF}.
  if (std::find(entries.begin(), entries.end(), colour) != entries.end())
    return false;
  // No leading comma on an empty list: the setting stays a clean list.
  list += (TrimBlanks(list).empty() ? "" : ",") + ColourCode(colour);
  return true;
}
