/*
 * Builds the -U start's dialog: a ticked box above a default Next button in a vertical sizer, with
 * Escape closing it like the close box.
 */
#include "gui/uninstall_window.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/sizer.h>

#include "gui/accessible.h"
#include "gui/dialog_keys.h"
#include "persist/text_table.h"
#include "platform/shell_open.h"
#include "services/addresses.h"

namespace {

wxString UninstallText(std::string_view key) {
  return wxString::FromUTF8(Text("Uninstall", key));
}

}  // namespace

UninstallWindow::UninstallWindow()
    : wxDialog(nullptr, wxID_ANY, UninstallText("Title"), wxDefaultPosition, wxDefaultSize,
               wxCAPTION | wxCLOSE_BOX) {
  SetAccessibleName(this, GetTitle());
  // As wide as its label needs: a fixed width cuts the label off with larger fonts.
  visit_ = new wxCheckBox(this, wxID_ANY, UninstallText("Uninstall Text"));
  visit_->SetValue(true);
  SetAccessibleName(visit_, visit_->GetLabel());
  auto* next =
      new wxButton(this, wxID_FORWARD, UninstallText("Next"), wxDefaultPosition, wxSize(80, 25));
  SetAccessibleName(next, next->GetLabel());
  // As the default button, Next is what Return presses in the "ticked, Next" start.
  next->SetDefault();

  auto* column = new wxBoxSizer(wxVERTICAL);
  column->Add(visit_, wxSizerFlags().Border(wxLEFT | wxRIGHT | wxTOP, 20));
  column->Add(next, wxSizerFlags().Right().Border(wxALL, 20));
  SetSizerAndFit(column);

  next->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
    // The tick is read first, then the dialog ends, and only a ticked box opens kUninstallPage.
    const bool visit = visit_->GetValue();
    EndModal(wxID_FORWARD);
    if (visit)
      ShellOpen(std::string(kUninstallPage));
  });
  CloseOnEscape(this);
  // Focus starts on Next, so one shift+Tab reaches the box.
  next->SetFocus();
  CentreOnScreen();
}
