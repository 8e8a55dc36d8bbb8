#pragma once

#include <functional>

#include <wx/string.h>

#include "settings/settings_table.h"

class wxSlider;
class wxSpinCtrlDouble;
class wxWindow;

/// A slider and a number box showing one setting, held to the row's range.
/// Whole-number settings show as they are (the slider shifted to start at 0
/// when the range goes below it: brightness -100..100 stands at 0..200);
/// decimal settings move in hundredths and show two decimals (gamma 1.00
/// stands at 100). Text typed into the box is read up to its first
/// non-number character and held to the range; a number outside it is
/// replaced in the box at once.
class SliderPair {
 public:
  SliderPair(wxWindow* parent, const SettingRow& row);

  wxSlider* slider() const { return slider_; }

  wxSpinCtrlDouble* box() const { return box_; }

  /// Shows a setting value (held to the range) in both.
  void SetValue(double value);
  /// The setting value the box holds, held to the range.
  double Value() const;

  /// Called after the user moved the slider or changed the box.
  void set_on_change(std::function<void()> on_change) { on_change_ = std::move(on_change); }

 private:
  /// The value a box text stands for, held to the range.
  double Read(const wxString& text) const;
  /// The number a box text starts with (0 for none), not held to the range.
  double ReadUnheld(const wxString& text) const;
  int Position(double value) const;
  void OnText();
  void OnSlider();

  double low_, high_;
  int scale_;   // slider steps per unit
  int offset_;  // added to value * scale_ to give the slider position
  wxSlider* slider_;
  wxSpinCtrlDouble* box_;
  std::function<void()> on_change_;
};
