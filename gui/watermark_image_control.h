#pragma once

#include "gui/setting_controls.h"

class wxButton;
class wxTextCtrl;

/// The watermark picture's path in a text field, and a "..." button that
/// chooses it from the picture files the watermark reads. The path is not
/// tested here; the conversion run does that.
class WatermarkImageControl : public SettingControl {
 public:
  WatermarkImageControl(wxWindow* parent, const SettingRow& row);

  void Fill(const Settings& s) override;
  void Apply(Settings& s) const override;

  wxTextCtrl* field() const { return field_; }

  wxButton* button() const { return button_; }

 private:
  void OnChoose();

  wxTextCtrl* field_;
  wxButton* button_;
};
