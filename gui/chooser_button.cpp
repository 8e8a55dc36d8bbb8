#include "gui/chooser_button.h"

#include <wx/button.h>

#include "gui/setting_controls.h"

wxButton* NewChooserButton(wxWindow* parent) {
  // Without the exact fit GTK's padding leaves no room for the dots.
  auto* button = new wxButton(parent, wxID_ANY, "...", wxDefaultPosition, pref_grid::kChooserButton,
                              wxBU_EXACTFIT);
  button->SetMinSize(pref_grid::kChooserButton);
  return button;
}
