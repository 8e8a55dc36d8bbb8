#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "settings/settings_table.h"

// The window's words for the settings table: the table names its texts by
// their keys in the text table's "Preferences" group; the texts are looked
// up here.

/// The label of a row's control ("Keep Proportions:").
std::string LabelText(const SettingRow& row);

/// One item of a drop-down list: what it shows and what it stores.
struct Choice {
  std::string text;
  std::int64_t value;
  bool operator==(const Choice&) const = default;
};

/// The items of a row's list in the order shown: the value labels in code
/// order (codes the window does not offer left out), or for a bit depth
/// "Auto" (0) followed by the format's depths.
std::vector<Choice> Choices(const SettingRow& row);

/// The position of `value` among `choices`, or -1 when no item stores it.
int ChoiceIndex(const std::vector<Choice>& choices, std::int64_t value);

/// The items of the unit list beside a number: its one fixed unit (never
/// stored), or the choices of the setting that stores its unit; empty when
/// it has no unit.
std::vector<Choice> UnitChoices(const SettingRow& row);
