#pragma once

#include <wx/dialog.h>

class IconSlots;

/// The small window that offers to add files or a folder: two big image
/// buttons with captions. ShowModal returns kAddFiles, kAddFolder, or
/// wxID_CANCEL when it was closed.
class InputChooser : public wxDialog {
 public:
  enum Choice { kAddFiles = wxID_HIGHEST + 1, kAddFolder };

  InputChooser(wxWindow* parent, const IconSlots& icons);
};
