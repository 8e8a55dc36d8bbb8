/*
 * A preference row of a font-face drop-down and a chooser button, editing a copy of the settings
 * while reading and growing the font list of the live settings. Fill rebuilds the items from that
 * live list and keeps faces_ parallel to them. OnChoose runs the chooser, appends the confirmed
 * face to the live list and, once Link has given it the size and style rows, writes the chosen
 * size and style into their widgets. Apply copies the live font list and the selected face into
 * the settings being stored.
 */
#include "gui/font_list_control.h"

#include <algorithm>

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/textctrl.h>

#include "gui/chooser_button.h"
#include "gui/font_chooser.h"
#include "persist/setting_texts.h"
#include "services/field_text.h"
#include "services/font_list.h"

using namespace pref_grid;

FontListControl::FontListControl(wxWindow* parent, const SettingRow& row, Settings& live)
    : SettingControl(row), live_(live) {
  list_ = new wxChoice(parent, wxID_ANY, wxDefaultPosition, kChooserList);
  list_->SetMinSize(kChooserList);
  button_ = NewChooserButton(parent);
  Place(list_, kControlLeft);
  Place(button_, kChooserButtonLeft, 1);
  list_->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) { Changed(); });
  button_->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnChoose(); });
}

void FontListControl::Link(SettingControl* font_size, SettingControl* font_style) {
  size_ = font_size;
  style_ = font_style;
}

void FontListControl::Fill(const Settings& s) {
  EnsureFontList(live_);
  list_->Clear();
  // Cleared with the items so that an item's position stays its index into faces_.
  faces_.clear();
  for (const std::string& face : FontEntries(live_.fonts))
    AddItem(face);
  // A font that config.ini names but the list lacks is shown, not replaced,
  // so OK keeps it; it joins `Fonts` only through the chooser.
  const auto it = std::find(faces_.begin(), faces_.end(), s.font);
  list_->SetSelection(it == faces_.end() ? AddItem(s.font) : static_cast<int>(it - faces_.begin()));
}

void FontListControl::Apply(Settings& s) const {
  // OK stores a copy of the record: it must carry the faces added since.
  s.fonts = live_.fonts;
  const int selected = list_->GetSelection();
  if (selected >= 0 && selected < static_cast<int>(faces_.size()))
    StoreText(s, row(), faces_[selected]);
}

int FontListControl::AddItem(const std::string& face) {
  faces_.push_back(face);
  return list_->Append(WxText(face));
}

void FontListControl::OnChoose() {
  // The size is read only when the size row's widget is a text control; otherwise the request
  // carries 0, which ChooseFont replaces by the normal font size.
  auto* size_field = size_ ? dynamic_cast<wxTextCtrl*>(size_->main_window()) : nullptr;
  const std::optional<FontChoice> chosen = ChooseFont(
      button_, {list_->GetStringSelection().utf8_string(),
                size_field ? NumberFieldValue(size_field->GetValue().utf8_string()) : 0});
  if (!chosen)
    return;
  const std::string face = FaceWithoutCommas(chosen->face);
  if (face.empty())  // nothing a list entry could hold
    return;
  AppendFont(live_.fonts, face);
  const auto it = std::find(faces_.begin(), faces_.end(), face);
  // A face already listed is selected where it stands rather than added as a second item.
  list_->SetSelection(it == faces_.end() ? AddItem(face) : static_cast<int>(it - faces_.begin()));
  if (size_field)
    size_field->ChangeValue(std::to_string(chosen->size));
  if (auto* style_list = style_ ? dynamic_cast<wxChoice*>(style_->main_window()) : nullptr)
    style_list->SetSelection(
        ChoiceIndex(Choices(style_->row()), FontStyleCode(chosen->bold, chosen->italic)));
  Changed();
}
