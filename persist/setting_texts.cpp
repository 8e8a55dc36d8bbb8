/*
 * Turns settings table rows into window text: labels and list items looked up in the "Preferences"
 * group. ChoiceIndex maps a stored value back to its position in a list from Choices, and
 * UnitChoices reuses Choices for a row whose unit is held by another setting.
 */
#include "persist/setting_texts.h"

#include <algorithm>

#include "persist/text_table.h"
#include "settings/formats.h"

namespace {

constexpr std::string_view kGroup = "Preferences";

}  // namespace

std::string LabelText(const SettingRow& row) {
  return Text(kGroup, row.label);
}

std::vector<Choice> Choices(const SettingRow& row) {
  std::vector<Choice> choices;
  // Bit-depth rows ignore row.names and take their items from the output format's allowed depths,
  // with "Auto" storing 0.
  if (const auto* depth = std::get_if<FormatBitDepth>(&row.field)) {
    choices.push_back({Text(kGroup, "Auto"), 0});
    for (int bits : AllowedBitDepths(OutputCatalogue()[depth->format].extension))
      choices.push_back({std::to_string(bits), bits});
    return choices;
  }
  // Names with an empty label are codes the window does not offer, so they are left out of the
  // list.
  for (const ValueName& name : row.names)
    if (!name.label.empty())
      choices.push_back({Text(kGroup, name.label), name.code});
  return choices;
}

int ChoiceIndex(const std::vector<Choice>& choices, std::int64_t value) {
  const auto it = std::find_if(choices.begin(), choices.end(),
                               [&](const Choice& c) { return c.value == value; });
  // The first item with a matching value wins; -1 tells the caller that the stored value has no
  // item.
  return it == choices.end() ? -1 : static_cast<int>(it - choices.begin());
}

std::vector<Choice> UnitChoices(const SettingRow& row) {
  if (!row.unit.empty())
    return {{Text(kGroup, row.unit), 0}};
  const SettingRow* unit = row.unit_field ? FindRow(*row.unit_field) : nullptr;
  return unit ? Choices(*unit) : std::vector<Choice>();
}
