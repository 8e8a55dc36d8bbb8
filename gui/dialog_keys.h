#pragma once

#include <wx/dialog.h>

/// Makes Esc end the modal `dialog` with wxID_CANCEL, as its close box does.
/// wx turns Esc into a click of a Cancel button, which windows without one
/// (the converter finder, the uninstall feedback) do not have.
inline void CloseOnEscape(wxDialog* dialog) {
  dialog->Bind(wxEVT_CHAR_HOOK, [dialog](wxKeyEvent& event) {
    if (event.GetKeyCode() == WXK_ESCAPE && dialog->IsModal())
      dialog->EndModal(wxID_CANCEL);
    else
      event.Skip();
  });
}
