#pragma once

#include <string>
#include <vector>

#include "engine/colour_text.h"
#include "gui/setting_controls.h"

class wxBitmapComboBox;
class wxButton;

/// A colour chosen from the colours of a list setting (`Font Colors`,
/// `Back Colors`): named swatches, and a "..." button whose chooser adds a
/// new colour to the list and selects it. The list setting lives in the
/// session's own record and changes at once, so Cancel keeps what was added;
/// OK stores the selected colour.
class ColourListControl : public SettingControl {
 public:
  ColourListControl(wxWindow* parent, const SettingRow& row, Settings& live);

  void Fill(const Settings& s) override;
  void Apply(Settings& s) const override;

  wxBitmapComboBox* list() const { return list_; }

  wxButton* button() const { return button_; }

 private:
  std::string& LiveList() const;
  void AddItem(Rgb colour);
  void OnChoose();

  Settings& live_;
  std::vector<Rgb> colours_;  // one per item
  wxBitmapComboBox* list_;
  wxButton* button_;
};
