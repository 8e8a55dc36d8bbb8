#pragma once

#include <wx/dialog.h>

class wxCheckBox;

/// The window of the -U start: a ticked box offering the uninstall page and
/// Next. Next opens the page in the browser when the box is ticked; Next and
/// the close box both end the window.
class UninstallWindow : public wxDialog {
 public:
  UninstallWindow();

  wxCheckBox* visit_box() { return visit_; }

 private:
  wxCheckBox* visit_ = nullptr;
};
