/*
 * Shows the colours of a list setting as swatch items in a read-only combo box, with colours_
 * holding each item's Rgb in the same order. Fill rebuilds both from the live record's list text
 * and selects the setting's colour; OnChoose adds a newly chosen colour to the box, colours_ and
 * the live list text together; Apply copies the live list and the selected colour into the record
 * being stored.
 */
#include "gui/colour_list_control.h"

#include <algorithm>

#include <wx/bmpcbox.h>
#include <wx/button.h>
#include <wx/dcmemory.h>

#include "gui/chooser_button.h"
#include "gui/choosers.h"
#include "services/colour_list.h"

using namespace pref_grid;

namespace {

constexpr int kSwatchSide = 16;

wxBitmap Swatch(Rgb colour) {
  wxBitmap swatch(kSwatchSide, kSwatchSide);
  wxMemoryDC dc(swatch);
  dc.SetBrush(wxBrush(wxColour(colour.red, colour.green, colour.blue)));
  // A grey rim keeps white and the list's own background apart.
  dc.SetPen(wxPen(wxColour(128, 128, 128)));
  dc.DrawRectangle(0, 0, kSwatchSide, kSwatchSide);
  dc.SelectObject(wxNullBitmap);
  return swatch;
}

}  // namespace

ColourListControl::ColourListControl(wxWindow* parent, const SettingRow& row, Settings& live)
    : SettingControl(row), live_(live) {
  list_ = new wxBitmapComboBox(parent, wxID_ANY, "", wxDefaultPosition, kChooserList, 0, nullptr,
                               wxCB_READONLY);
  list_->SetMinSize(kChooserList);
  button_ = NewChooserButton(parent);
  Place(list_, kControlLeft);
  Place(button_, kChooserButtonLeft, 1);
  list_->Bind(wxEVT_COMBOBOX, [this](wxCommandEvent&) { Changed(); });
  button_->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnChoose(); });
}

// The row's choices hold a member pointer to the list text; the reference is into live_, never
// into the record given to Fill or Apply.
std::string& ColourListControl::LiveList() const {
  return live_.*std::get<std::string Settings::*>(*row().choices);
}

void ColourListControl::Fill(const Settings& s) {
  list_->Clear();
  colours_.clear();
  for (Rgb colour : ColourEntries(LiveList()))
    AddItem(colour);
  // With no colours nothing is selected.
  if (!colours_.empty())
    list_->SetSelection(ColourIndex(colours_, ColourFromText(FieldText(s, row()))));
}

void ColourListControl::Apply(Settings& s) const {
  // OK stores a copy of the record: it must carry the colours added since.
  s.*std::get<std::string Settings::*>(*row().choices) = LiveList();
  const int selected = list_->GetSelection();
  // GetSelection is -1 with no selection, and then no colour is stored.
  if (selected >= 0 && selected < static_cast<int>(colours_.size()))
    StoreText(s, row(), ColourCode(colours_[selected]));
}

void ColourListControl::AddItem(Rgb colour) {
  colours_.push_back(colour);
  list_->Append(WxText(ColourName(colour)), Swatch(colour));
}

void ColourListControl::OnChoose() {
  const int selected = list_->GetSelection();
  // With nothing selected the chooser starts from a default Rgb.
  const Rgb current = selected >= 0 ? colours_[selected] : Rgb{};
  const std::vector<std::string> chosen =
      Choose(button_, {ChooserRequest::kColour, "", "", ColourCode(current), ""});
  if (chosen.empty())
    return;
  const Rgb colour = ColourFromText(chosen.front());
  // A colour already in the list is only selected, never added a second time.
  auto it = std::find(colours_.begin(), colours_.end(), colour);
  if (it == colours_.end()) {
    AddItem(colour);
    AppendColour(LiveList(), colour);
    // A new item is always appended, so it is the last one.
    it = colours_.end() - 1;
  }
  list_->SetSelection(static_cast<int>(it - colours_.begin()));
  // Reports the change as a list selection would.
  Changed();
}
