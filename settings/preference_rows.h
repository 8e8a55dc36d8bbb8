#pragma once

#include <cstdint>
#include <vector>

#include "settings/settings.h"
#include "settings/settings_table.h"

// What the preferences pages read from the settings table besides its
// texts (persist/setting_texts.h). A page only says where each row's control
// goes; the control's kind, range and enabling come from the row, so they
// cannot drift from what the console prints and checks.

/// The control a row is edited with.
enum class ControlKind : std::uint8_t {
  kList,          // drop-down of the row's choices; stores the chosen item's value
  kCheckBox,      // a flag
  kNumber,        // number field, with its unit list beside it
  kSlider,        // slider with a number box, both bounded by the row's range
  kText,          // text field
  kDate,          // date-and-time field
  kColourButton,  // colour button with the code beside it
  kColourList,    // colour list with a chooser; items from the row's `choices` setting
  kFontList,      // font list with a chooser; items from the row's `choices` setting
};

ControlKind ControlOf(const SettingRow& row);

/// `value` held inside the row's range (unchanged when it has none).
double ClampToRange(const SettingRow& row, double value);

/// Whether the row's control is enabled (or shown) for these settings: its
/// switch, and that switch's own, hold. A derived switch has no control of
/// its own, so it never disables the rows that depend on it.
bool IsEnabled(const SettingRow& row, const Settings& s);

/// The rows that depend directly on a switch, to be re-enabled when it changes.
std::vector<const SettingRow*> Dependants(const Field& switch_field);

/// Sets each derived switch from its dependants, as OK does: on when any of
/// them differs from its reset default (`Do Image Color Correction` is on
/// when brightness, contrast, gamma or inversion was changed).
void DeriveSwitches(Settings& s);
