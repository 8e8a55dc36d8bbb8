#pragma once

#include <wx/bmpcbox.h>

/// A drop-down list with item icons whose text cannot be edited.
class IconChoice : public wxBitmapComboBox {
 public:
  explicit IconChoice(wxWindow* parent)
      : wxBitmapComboBox(parent, wxID_ANY, "", wxDefaultPosition, wxDefaultSize, 0, nullptr,
                         wxCB_READONLY) {}

 protected:
  // wx 3.2 hands key presses to the text entry that a read-only list does
  // not have (a GTK critical for every key); plain windows' handling is right.
  int GTKIMFilterKeypress(GdkEventKey* event) const override {
    return wxWindow::GTKIMFilterKeypress(event);
  }
};
