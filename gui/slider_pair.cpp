/*
 * Keeps a slider and a number box showing the same setting value inside the row's range. Values
 * are multiplied by scale_ and shifted by offset_ to get the slider's whole-number positions;
 * OnSlider undoes that mapping for the box, while OnText reads the box text, moves the slider and
 * repairs out-of-range text later. Both handlers then call the change callback.
 */
#include "gui/slider_pair.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include <wx/slider.h>
#include <wx/spinctrl.h>

#include "gui/compact_controls.h"
#include "gui/setting_controls.h"

SliderPair::SliderPair(wxWindow* parent, const SettingRow& row) {
  // A row with no range gets 0..100.
  const Range range = row.range.value_or(Range{0, 100});
  low_ = range.low;
  high_ = range.high;
  scale_ = row.kind == Kind::kFloat ? 100 : 1;
  const int low_position = static_cast<int>(std::lround(low_ * scale_));
  // The shift makes the lowest position 0: brightness -100..100 at scale 1 gives low_position
  // -100, offset 100, positions 0..200.
  offset_ = low_position < 0 ? -low_position : 0;
  slider_ = new wxSlider(parent, wxID_ANY, Position(low_), Position(low_), Position(high_),
                         wxDefaultPosition, pref_grid::kSlider, wxSL_HORIZONTAL);
  slider_->SetMinSize(pref_grid::kSlider);
  box_ = new wxSpinCtrlDouble(parent, wxID_ANY, "", wxDefaultPosition, pref_grid::kNumberBox,
                              wxSP_ARROW_KEYS, low_, high_, low_, 1.0 / scale_);
  box_->SetDigits(scale_ == 1 ? 0 : 2);
  box_->SetMinSize(pref_grid::kNumberBox);
  LetNumberBoxShrink(box_);

  slider_->Bind(wxEVT_SLIDER, [this](wxCommandEvent&) { OnSlider(); });
  box_->Bind(wxEVT_TEXT, [this](wxCommandEvent&) { OnText(); });
  box_->Bind(wxEVT_SPINCTRLDOUBLE, [this](wxSpinDoubleEvent&) { OnText(); });
}

void SliderPair::SetValue(double value) {
  // Rounding to the step before clamping keeps box and slider on the same grid: 1.234 at scale 100
  // shows 1.23 and position 123.
  value = std::clamp(std::round(value * scale_) / scale_, low_, high_);
  box_->SetValue(value);
  slider_->SetValue(Position(value));
}

double SliderPair::Value() const {
  return Read(box_->GetTextValue());
}

double SliderPair::Read(const wxString& text) const {
  return std::clamp(ReadUnheld(text), low_, high_);
}

double SliderPair::ReadUnheld(const wxString& text) const {
  const std::string digits = text.utf8_string();
  const char* first = digits.c_str();
  const char* last = first + digits.size();
  while (first < last && (*first == ' ' || *first == '\t'))
    ++first;
  // from_chars accepts no leading plus sign, so it is skipped here.
  if (first < last && *first == '+')
    ++first;
  if (scale_ == 1) {
    long long whole = 0;
    // Parsing stops at the first non-number character, so "12abc" reads 12; with no digits at all,
    // whole stays 0.
    std::from_chars(first, last, whole);
    return static_cast<double>(whole);
  }
  double value = 0;
  std::from_chars(first, last, value);
  return std::round(value * scale_) / scale_;
}

int SliderPair::Position(double value) const {
  return static_cast<int>(std::lround(value * scale_)) + offset_;
}

void SliderPair::OnText() {
  const double value = Read(box_->GetTextValue());
  slider_->SetValue(Position(value));
  // A number outside the range is put back inside it at once (an empty
  // box is left for the user to type into). The text is rewritten only once
  // GTK has finished changing it; by then the user may have typed on, so it
  // is read again.
  box_->CallAfter([this] {
    wxString text = box_->GetTextValue();
    const double typed = ReadUnheld(text);
    if (!text.Trim().empty() && (typed < low_ || typed > high_))
      SetValue(Read(text));
  });
  if (on_change_)
    on_change_();
}

void SliderPair::OnSlider() {
  // The inverse of Position: at offset 100 and scale 1, position 150 shows 50.
  const double value = static_cast<double>(slider_->GetValue() - offset_) / scale_;
  box_->SetValue(value);
  if (on_change_)
    on_change_();
}
