/*
 * A text field and a chooser button on one settings row. Fill shows the row's text and Apply
 * stores the field's cleaned text back. The button opens a file chooser that starts from the
 * current path, and a pick replaces the field's text and reports a change.
 */
#include "gui/watermark_image_control.h"

#include <wx/button.h>
#include <wx/textctrl.h>

#include "gui/chooser_button.h"
#include "gui/choosers.h"
#include "persist/format_texts.h"
#include "persist/text_table.h"
#include "platform/files.h"
#include "services/field_text.h"

using namespace pref_grid;

WatermarkImageControl::WatermarkImageControl(wxWindow* parent, const SettingRow& row)
    : SettingControl(row) {
  field_ = new wxTextCtrl(parent, wxID_ANY, "", wxDefaultPosition, kChooserField);
  // The minimum size keeps the sizer from shrinking the field below its chooser width.
  field_->SetMinSize(kChooserField);
  button_ = NewChooserButton(parent);
  Place(field_, kControlLeft);
  Place(button_, kChooserButtonLeft, 1);
  button_->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnChoose(); });
}

void WatermarkImageControl::Fill(const Settings& s) {
  // ChangeValue sends no text event, so filling is not taken for an edit.
  field_->ChangeValue(WxText(FieldText(s, row())));
}

void WatermarkImageControl::Apply(Settings& s) const {
  StoreText(s, row(), CleanFreeText(field_->GetValue().utf8_string()));
}

void WatermarkImageControl::OnChoose() {
  ChooserRequest request{ChooserRequest::kOpenFile, Text("Dialog", "Select Watermark Image"), "",
                         "", WatermarkImageFilter()};
  // The chooser starts at the path shown: in it when it is a folder, else
  // in its folder with its name proposed.
  const std::string start = CleanFreeText(field_->GetValue().utf8_string());
  // For example, "/pics/logo.png" gives folder "/pics/" and name "logo.png"; "logo.png" with no
  // slash gives only the name.
  const std::size_t slash = start.rfind('/');
  if (IsFolder(start)) {
    request.folder = start;
  } else if (slash == std::string::npos) {
    request.name = start;
  } else {
    request.folder = start.substr(0, slash + 1);
    request.name = start.substr(slash + 1);
  }
  const std::vector<std::string> chosen = Choose(button_, request);
  // A cancelled chooser leaves the field and settings as they were.
  if (chosen.empty())
    return;
  field_->ChangeValue(WxText(chosen.front()));
  // The change is reported by hand because ChangeValue raised no event.
  Changed();
}
