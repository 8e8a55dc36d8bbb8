#pragma once

#include <string>
#include <vector>

#include "gui/setting_controls.h"

class wxButton;
class wxChoice;

/// The watermark font chosen from the faces of `Fonts`, and a "..." button
/// whose font chooser adds a new face to the list and to `Fonts` at once
/// (Cancel keeps it), and shows the chosen size and style in the Font Size
/// and Font Style rows.
class FontListControl : public SettingControl {
 public:
  FontListControl(wxWindow* parent, const SettingRow& row, Settings& live);

  /// The rows the chooser reads the size from and writes size and style to.
  void Link(SettingControl* font_size, SettingControl* font_style);

  void Fill(const Settings& s) override;
  void Apply(Settings& s) const override;

  wxChoice* list() const { return list_; }

  wxButton* button() const { return button_; }

 private:
  int AddItem(const std::string& face);
  void OnChoose();

  Settings& live_;
  std::vector<std::string> faces_;  // one per item
  wxChoice* list_;
  wxButton* button_;
  SettingControl* size_ = nullptr;
  SettingControl* style_ = nullptr;
};
