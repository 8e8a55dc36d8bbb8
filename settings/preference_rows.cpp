/*
 * Decides how each settings row is edited and when its control is enabled, from the row alone: its
 * name list, field, kind and range choose the control, its `when` chain decides enabling, and
 * derived switches are recomputed by comparing their dependants with a freshly reset record.
 */
#include "settings/preference_rows.h"

#include <algorithm>
#include <type_traits>

namespace {

// Both lambdas see the same member of the same struct, so the types agree; the else branch only
// lets the nested generic lambda compile.
bool SameValue(const Settings& a, const Settings& b, const SettingRow& row) {
  return VisitField(a, row.field, [&](const auto& value) {
    return VisitField(b, row.field, [&](const auto& other) {
      if constexpr (std::is_same_v<decltype(value), decltype(other)>)
        return value == other;
      else
        return false;
    });
  });
}

}  // namespace

ControlKind ControlOf(const SettingRow& row) {
  // A name list or a bit depth field wins over the kind, so "Out Folders History", a flag with
  // names, becomes a list and not a check box.
  if (!row.names.empty() || std::holds_alternative<FormatBitDepth>(row.field))
    return ControlKind::kList;
  switch (row.kind) {
    case Kind::kFlag:
      return ControlKind::kCheckBox;
    case Kind::kText:
      return row.choices ? ControlKind::kFontList : ControlKind::kText;
    case Kind::kColour:
      return row.choices ? ControlKind::kColourList : ControlKind::kColourButton;
    case Kind::kDate:
      return ControlKind::kDate;
    case Kind::kCode:
    case Kind::kInt:
    case Kind::kFloat:
      break;
  }
  // Codes and numbers with a range get a slider, as "Image Gamma" does with 0.01 to 9.99; without
  // one, as for "Image Width", a number field.
  return row.range ? ControlKind::kSlider : ControlKind::kNumber;
}

double ClampToRange(const SettingRow& row, double value) {
  return row.range ? std::clamp(value, row.range->low, row.range->high) : value;
}

bool IsEnabled(const SettingRow& row, const Settings& s) {
  for (const SettingRow* r = &row; r && r->when.field;) {
    const SettingRow* on = FindRow(*r->when.field);
    // Stops at a derived switch and reports enabled, so brightness stays editable while "Do Image
    // Color Correction" is still 0; SwitchedOn, by contrast, walks through it.
    if (on && on->derived)
      return true;
    if (!ConditionHolds(r->when, s))
      return false;
    // Moving to the switch's own row makes "Text Scale" need both "Text Size" at 1 and "Do
    // Watermark" at the text code. When FindRow finds no row the loop ends after that one
    // condition.
    r = on;
  }
  return true;
}

std::vector<const SettingRow*> Dependants(const Field& switch_field) {
  std::vector<const SettingRow*> rows;
  for (const SettingRow& row : SettingRows())
    if (row.when.field == switch_field)
      rows.push_back(&row);
  return rows;
}

void DeriveSwitches(Settings& s) {
  // Uses DefaultSettings with its default context, so dependants whose reset text is a placeholder
  // compare against that context's values.
  const Settings defaults = DefaultSettings();
  for (const SettingRow& row : SettingRows()) {
    if (!row.derived)
      continue;
    const std::vector<const SettingRow*> dependants = Dependants(row.field);
    const bool changed =
        std::any_of(dependants.begin(), dependants.end(),
                    [&](const SettingRow* d) { return !SameValue(s, defaults, *d); });
    // Goes through StoreText as "1" or "0", the same path a configuration value takes.
    StoreText(s, row, changed ? "1" : "0");
  }
}
