/*
 * Builds one control per settings row, each with Fill to show a Settings value and Apply to write
 * it back, and lays them on a fixed pixel grid. MakeSettingControl picks the control class from
 * the row's ControlKind, and RowGrid::Add makes its label, lays its line and hands it to the
 * ControlSet. Controls that report user edits call Changed, which runs ControlSet::Refresh: a copy
 * of the settings the page was filled from gets every control's Apply, then IsEnabled on that copy
 * enables or shows each control before the page hooks see it. Refresh does nothing until
 * ControlSet::Fill has run.
 */
#include "gui/setting_controls.h"

#include <cmath>
#include <type_traits>

#include <wx/bmpbuttn.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/dcmemory.h>
#include <wx/sizer.h>
#include <wx/slider.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/valtext.h>

#include "engine/colour_text.h"
#include "gui/accessible.h"
#include "gui/choosers.h"
#include "gui/slider_pair.h"
#include "persist/setting_texts.h"
#include "services/field_text.h"

using namespace pref_grid;

wxString WxText(const std::string& text) {
  return wxString::FromUTF8(text);
}

namespace {

// Every numeric kind is written through the row's text form, so lists, check boxes, numbers and
// dates share one store path.
void StoreNumber(Settings& s, const SettingRow& row, std::int64_t value) {
  StoreText(s, row, std::to_string(value));
}

std::string Utf8(const wxString& text) {
  return text.utf8_string();
}

// The list is sized to `size` both now and as its minimum, so the sizer line never shrinks it off
// the grid.
wxChoice* NewList(wxWindow* parent, const std::vector<Choice>& choices, wxSize size) {
  auto* list = new wxChoice(parent, wxID_ANY, wxDefaultPosition, size);
  for (const Choice& choice : choices)
    list->Append(WxText(choice.text));
  list->SetMinSize(size);
  return list;
}

// A drop-down list of the row's items; the selected item's value is stored.
class ListControl : public SettingControl {
 public:
  ListControl(wxWindow* parent, const SettingRow& row)
      : SettingControl(row), choices_(Choices(row)) {
    list_ = NewList(parent, choices_, kList);
    Place(list_, kControlLeft);
    list_->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) { Changed(); });
  }

  void Fill(const Settings& s) override {
    // The stored number is looked up among the row's item values, not used as an index, so items
    // may carry any values.
    list_->SetSelection(ChoiceIndex(choices_, NumericValue(s, row())));
  }

  void Apply(Settings& s) const override {
    const int selected = list_->GetSelection();
    // GetSelection gives -1 when nothing is selected; that case and any index past the items leave
    // the setting unchanged.
    if (selected >= 0 && selected < static_cast<int>(choices_.size()))
      StoreNumber(s, row(), choices_[selected].value);
  }

 private:
  std::vector<Choice> choices_;
  wxChoice* list_;
};

class CheckControl : public SettingControl {
 public:
  CheckControl(wxWindow* parent, const SettingRow& row) : SettingControl(row) {
    box_ = new wxCheckBox(parent, wxID_ANY, "", wxDefaultPosition, kCheckBox);
    box_->SetMinSize(kCheckBox);
    Place(box_, kControlLeft);
    box_->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) { Changed(); });
  }

  // Any nonzero stored value shows as ticked; Apply writes back only 0 or 1.
  void Fill(const Settings& s) override { box_->SetValue(NumericValue(s, row()) != 0); }

  void Apply(Settings& s) const override { StoreNumber(s, row(), box_->GetValue() ? 1 : 0); }

 private:
  wxCheckBox* box_;
};

// A digits-only field and the list of its units: one fixed unit, or the
// units of the setting that stores the choice.
class NumberControl : public SettingControl {
 public:
  NumberControl(wxWindow* parent, const SettingRow& row)
      : SettingControl(row), units_(UnitChoices(row)) {
    field_ = new wxTextCtrl(parent, wxID_ANY, "", wxDefaultPosition, kNumberField, 0,
                            wxTextValidator(wxFILTER_DIGITS));
    field_->SetMinSize(kNumberField);
    Place(field_, kControlLeft);
    // The unit list exists only when the row has unit choices; unit_list_ stays null otherwise,
    // which Fill and Apply test.
    if (!units_.empty()) {
      unit_list_ = NewList(parent, units_, kUnitList);
      Place(unit_list_, kSecondLeft, 1);
    }
  }

  void Fill(const Settings& s) override {
    field_->ChangeValue(std::to_string(NumericValue(s, row())));
    if (!unit_list_)
      return;
    const SettingRow* unit = UnitRow();
    // When the unit setting's row cannot be found, the first unit is selected.
    unit_list_->SetSelection(unit ? ChoiceIndex(units_, NumericValue(s, *unit)) : 0);
  }

  void Apply(Settings& s) const override {
    // The validator lets only digits be typed; NumberFieldValue turns that text into the number
    // stored.
    StoreNumber(s, row(), NumberFieldValue(Utf8(field_->GetValue())));
    const SettingRow* unit = UnitRow();
    const int selected = unit_list_ ? unit_list_->GetSelection() : -1;
    // The unit is stored only when its row exists and a listed unit is selected; the number itself
    // is stored either way.
    if (unit && selected >= 0 && selected < static_cast<int>(units_.size()))
      StoreNumber(s, *unit, units_[selected].value);
  }

 private:
  const SettingRow* UnitRow() const {
    // The unit choice lives in a setting of its own, named by the row's unit_field; null when the
    // row has none or it is not in the table.
    return row().unit_field ? FindRow(*row().unit_field) : nullptr;
  }

  std::vector<Choice> units_;
  wxTextCtrl* field_;
  wxChoice* unit_list_ = nullptr;
};

// A free text: what OK stores is trimmed and kept on one line.
class TextControl : public SettingControl {
 public:
  TextControl(wxWindow* parent, const SettingRow& row) : SettingControl(row) {
    field_ = new wxTextCtrl(parent, wxID_ANY, "", wxDefaultPosition, kTextField);
    field_->SetMinSize(kTextField);
    Place(field_, kControlLeft);
  }

  void Fill(const Settings& s) override { field_->ChangeValue(WxText(FieldText(s, row()))); }

  void Apply(Settings& s) const override {
    // CleanFreeText does the trimming and joining onto one line before the text is stored.
    StoreText(s, row(), CleanFreeText(Utf8(field_->GetValue())));
  }

 private:
  wxTextCtrl* field_;
};

// A date and time as "yyyy/mm/dd hh:mm". A text that is no real date is put
// back to the last good one when the field loses the focus, and OK never
// stores it.
class DateControl : public SettingControl {
 public:
  DateControl(wxWindow* parent, const SettingRow& row) : SettingControl(row) {
    field_ = new wxTextCtrl(parent, wxID_ANY, "", wxDefaultPosition, kDateField);
    field_->SetMinSize(kDateField);
    Place(field_, kControlLeft);
    field_->Bind(wxEVT_KILL_FOCUS, [this](wxFocusEvent& event) {
      // A text that reads as a date becomes the new good value; otherwise good_ is kept and the
      // field is rewritten from it, so the field always ends on a valid, reformatted date.
      if (const auto value = Read())
        good_ = *value;
      field_->ChangeValue(WallClockText(good_));
      // Skip lets the toolkit finish its own focus handling after the rewrite.
      event.Skip();
    });
  }

  void Fill(const Settings& s) override {
    // good_ starts from the stored value so a bad entry before any focus change still falls back
    // to it.
    good_ = NumericValue(s, row());
    field_->ChangeValue(WallClockText(good_));
  }

  void Apply(Settings& s) const override {
    // OK may come while the field still holds unread text, so it is parsed here again; a failed
    // parse stores the last good value.
    if (const auto value = Read())
      StoreNumber(s, row(), *value);
    else
      StoreNumber(s, row(), good_);
  }

 private:
  std::optional<std::int64_t> Read() const {
    // The last good value is passed along with the text to ReadWallClockText.
    return ReadWallClockText(Utf8(field_->GetValue()), good_);
  }

  wxTextCtrl* field_;
  std::int64_t good_ = 0;
};

wxBitmap Swatch(const std::string& code) {
  const Rgb rgb = ColourFromText(code);
  wxBitmap swatch(kSwatch.x, kSwatch.y);
  wxMemoryDC dc(swatch);
  dc.SetBackground(wxBrush(wxColour(rgb.red, rgb.green, rgb.blue)));
  dc.Clear();
  // The bitmap is released from the memory DC before it is returned and used by the button.
  dc.SelectObject(wxNullBitmap);
  return swatch;
}

// A colour text as it is stored: a code of the wrong length reads as black.
std::string StoredCode(const std::string& text) {
  return ColourCode(ColourFromText(text));
}

// A button showing the colour and the colour's code beside it; the button
// opens the colour chooser.
class ColourButtonControl : public SettingControl {
 public:
  ColourButtonControl(wxWindow* parent, const SettingRow& row) : SettingControl(row) {
    button_ =
        new wxBitmapButton(parent, wxID_ANY, Swatch("000000"), wxDefaultPosition, kColourButton);
    button_->SetMinSize(kColourButton);
    code_ = new wxTextCtrl(parent, wxID_ANY, "", wxDefaultPosition, kColourCode, wxTE_READONLY);
    code_->SetMinSize(kColourCode);
    Place(button_, kControlLeft, 1);
    Place(code_, kColourCodeLeft);
    button_->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Choose(); });
  }

  // The stored text is normalised before showing, so the read-only code field always holds a code
  // in stored form.
  void Fill(const Settings& s) override { Show(StoredCode(FieldText(s, row()))); }

  void Apply(Settings& s) const override {
    // The code field is read-only, so Apply reads back exactly what Show last wrote.
    StoreText(s, row(), StoredCode(Utf8(code_->GetValue())));
  }

 private:
  void Show(const std::string& code) {
    code_->ChangeValue(WxText(code));
    button_->SetBitmap(Swatch(code));
  }

  void Choose() {
    const std::string current = StoredCode(Utf8(code_->GetValue()));
    // The global chooser is named with :: because this class has its own Choose; the current code
    // is passed as the starting colour.
    const std::vector<std::string> chosen =
        ::Choose(button_, {ChooserRequest::kColour, "", "", current, ""});
    // An empty result, as when the chooser is cancelled, or the same colour as before changes
    // nothing and reports no change.
    if (chosen.empty() || StoredCode(chosen.front()) == current)
      return;
    Show(StoredCode(chosen.front()));
    Changed();
  }

  wxBitmapButton* button_;
  wxTextCtrl* code_;
};

class SliderControl : public SettingControl {
 public:
  SliderControl(wxWindow* parent, const SettingRow& row) : SettingControl(row), pair_(parent, row) {
    Place(pair_.slider(), kControlLeft);
    Place(pair_.box(), kSecondLeft);
    pair_.set_on_change([this] { Changed(); });
  }

  void Fill(const Settings& s) override {
    // The field is visited by its real type; only arithmetic fields are shown, and others leave
    // the pair as it is.
    VisitField(s, row().field, [&](const auto& value) {
      if constexpr (std::is_arithmetic_v<std::decay_t<decltype(value)>>)
        pair_.SetValue(static_cast<double>(value));
    });
  }

  void Apply(Settings& s) const override {
    const double value = pair_.Value();
    VisitField(s, row().field, [&](auto& field) {
      using T = std::decay_t<decltype(field)>;
      // Floating fields take the pair's value as it is; integer fields take it rounded to the
      // nearest whole number, so 49.5 stores 50.
      if constexpr (std::is_floating_point_v<T>)
        field = static_cast<T>(value);
      else if constexpr (std::is_arithmetic_v<T>)
        field = static_cast<T>(std::lround(value));
    });
  }

 private:
  SliderPair pair_;
};

}  // namespace

// Every window of the control gets the row's label text as its accessible name, not only the main
// one.
void SettingControl::Place(wxWindow* window, int x, int raise) {
  windows_.push_back({window, x, raise});
  SetAccessibleName(window, WxText(LabelText(row_)));
}

void SettingControl::Changed() const {
  // Before the ControlSet sets the callback, changes are reported to nobody.
  if (on_change_)
    on_change_();
}

void SettingControl::SetActive(bool on) {
  const bool was = active_;
  active_ = on;
  // The label is switched together with the control's windows so a disabled or hidden row looks
  // off as a whole.
  std::vector<wxWindow*> all;
  if (label_)
    all.push_back(label_);
  for (const Placed& placed : windows_)
    all.push_back(placed.window);
  for (wxWindow* window : all) {
    if (hides_)
      window->Show(on);
    else
      window->Enable(on);
  }
  // Only showing or hiding moves other rows, so the parent is laid out again just when visibility
  // really changed and there is a window to take the parent from.
  if (hides_ && was != on && !all.empty())
    all.front()->GetParent()->Layout();
}

std::unique_ptr<SettingControl> MakeSettingControl(wxWindow* parent, const SettingRow& row) {
  switch (ControlOf(row)) {
    case ControlKind::kList:
      return std::make_unique<ListControl>(parent, row);
    case ControlKind::kCheckBox:
      return std::make_unique<CheckControl>(parent, row);
    case ControlKind::kNumber:
      return std::make_unique<NumberControl>(parent, row);
    case ControlKind::kSlider:
      return std::make_unique<SliderControl>(parent, row);
    case ControlKind::kText:
      return std::make_unique<TextControl>(parent, row);
    case ControlKind::kDate:
      return std::make_unique<DateControl>(parent, row);
    case ControlKind::kColourButton:
      return std::make_unique<ColourButtonControl>(parent, row);
    // Colour and font lists fall through to null: the page builds those controls itself.
    case ControlKind::kColourList:
    case ControlKind::kFontList:
      break;
  }
  return nullptr;
}

SettingControl* ControlSet::Add(std::unique_ptr<SettingControl> control) {
  // Each user change in any control re-runs the enabling rule for the whole page.
  control->set_on_change([this] { Refresh(); });
  controls_.push_back(std::move(control));
  return controls_.back().get();
}

void ControlSet::Fill(const Settings& s) {
  // A copy of the settings is kept so each later Refresh starts again from the same base rather
  // than from earlier edits.
  filled_ = std::make_unique<Settings>(s);
  for (const auto& control : controls_)
    control->Fill(s);
  Refresh();
}

void ControlSet::Apply(Settings& s) const {
  for (const auto& control : controls_)
    control->Apply(s);
}

void ControlSet::Refresh() {
  if (!filled_)
    return;
  // Refresh works on a copy, so the caller's settings are changed only by an explicit Apply on OK.
  Settings shown = *filled_;
  Apply(shown);
  for (const auto& control : controls_)
    control->SetActive(IsEnabled(control->row(), shown));
  for (const auto& hook : hooks_)
    hook(shown);
}

void ControlSet::OnRefresh(std::function<void(const Settings&)> hook) {
  hooks_.push_back(std::move(hook));
}

SettingControl* ControlSet::Find(const Field& field) const {
  // Linear search; the first control bound to the field is returned.
  for (const auto& control : controls_)
    if (control->row().field == field)
      return control.get();
  return nullptr;
}

RowGrid::RowGrid(wxWindow* parent, ControlSet& controls)
    : parent_(parent), controls_(controls), column_(new wxBoxSizer(wxVERTICAL)) {
  // Each line starts one pixel above its control, so the small buttons that
  // stand one pixel higher still fit inside it.
  column_->AddSpacer(kTop - 1);
}

SettingControl* RowGrid::Add(const Field& field) {
  const SettingRow* row = FindRow(field);
  // A field with no table row yields null and adds no line.
  return row ? Add(*row) : nullptr;
}

SettingControl* RowGrid::Add(const SettingRow& row) {
  return Add(MakeSettingControl(parent_, row));
}

SettingControl* RowGrid::Add(std::unique_ptr<SettingControl> control) {
  // A null control, such as one MakeSettingControl gives for a page-built kind, adds no line and
  // no row.
  if (!control)
    return nullptr;
  wxStaticText* label = NewLabel(WxText(LabelText(control->row())));
  control->set_label(label);
  AddLine(label, control->windows());
  // The returned pointer stays valid after the move, because the ControlSet keeps the control on
  // the heap.
  return controls_.Add(std::move(control));
}

wxStaticText* RowGrid::AddRow(const wxString& label_text,
                              const std::vector<SettingControl::Placed>& windows) {
  wxStaticText* label = NewLabel(label_text);
  // A row outside the settings still gets its label text as each window's accessible name, but
  // joins no ControlSet.
  for (const SettingControl::Placed& placed : windows)
    SetAccessibleName(placed.window, label_text);
  AddLine(label, windows);
  return label;
}

// After row 0 the column is 9 + 30 = 39 pixels high, so the 1-pixel border puts the window at y
// 40, kTop + kRowPitch.
void RowGrid::AddBelow(wxWindow* window) {
  // Below the last line (which ends a pixel above the next row's control line).
  column_->Add(window, wxSizerFlags().Border(wxTOP, 1));
}

wxSizer* RowGrid::sizer() const {
  return column_;
}

wxStaticText* RowGrid::NewLabel(const wxString& text) {
  const wxSize size(kLabelWidth, kLabelHeight);
  auto* label =
      new wxStaticText(parent_, wxID_ANY, text, wxDefaultPosition, size, wxST_NO_AUTORESIZE);
  label->SetMinSize(size);
  SetAccessibleName(label, text);
  return label;
}

void RowGrid::AddLine(wxStaticText* label, const std::vector<SettingControl::Placed>& windows) {
  auto* line = new wxBoxSizer(wxHORIZONTAL);
  line->SetMinSize(wxSize(-1, kRowPitch));
  line->AddSpacer(kLabelLeft);
  // The column's 9-pixel opening spacer plus this border of 4 puts the label at y 13 of row 0,
  // kTop + kLabelDrop.
  line->Add(label, wxSizerFlags().Border(wxTOP, kLabelDrop + 1));
  int x = kLabelLeft + kLabelWidth;
  for (const SettingControl::Placed& placed : windows) {
    // Spacers fill the gap from the previous window's right edge to the next x: a number field at
    // 170 and 160 wide ends at 330, so the unit list at 340 gets a 10-pixel spacer.
    line->AddSpacer(placed.x - x);
    // A top border of 1 puts an ordinary control at kTop; a window raised by 1 gets no border and
    // stands one pixel higher.
    line->Add(placed.window, wxSizerFlags().Border(wxTOP, 1 - placed.raise));
    x = placed.x + placed.window->GetMinSize().x;
  }
  column_->Add(line);
  ++rows_;
}
