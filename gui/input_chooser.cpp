/*
 * Builds the modal chooser whose ShowModal returns the id of the image button that was pressed.
 * ChoiceColumn makes one button over its caption and binds that button's click to end the dialog
 * with its id. The constructor sets two such columns side by side, fits the dialog around them and
 * maps Escape to wxID_CANCEL.
 */
#include "gui/input_chooser.h"

#include <wx/bmpbuttn.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "gui/accessible.h"
#include "gui/icons.h"
#include "persist/text_table.h"

namespace {

constexpr int kButtonSize = 80;

// An image button over its centred caption; the caption names the button.
wxSizer* ChoiceColumn(wxDialog* dialog, int id, const wxBitmap& icon, std::string_view key) {
  // One translated text serves as tooltip, accessible name and caption, so the three always match.
  const wxString text = wxString::FromUTF8(Text("Menu", key));
  auto* button =
      new wxBitmapButton(dialog, id, icon, wxDefaultPosition, wxSize(kButtonSize, kButtonSize));
  button->SetToolTip(text);
  SetAccessibleName(button, text);
  auto* caption = new wxStaticText(dialog, wxID_ANY, text, wxDefaultPosition, wxSize(120, 30),
                                   wxALIGN_CENTRE_HORIZONTAL | wxST_NO_AUTORESIZE);
  auto* column = new wxBoxSizer(wxVERTICAL);
  column->Add(button, wxSizerFlags().CenterHorizontal().Border(wxTOP | wxBOTTOM, 10));
  column->Add(caption, wxSizerFlags().CenterHorizontal());
  // The handler is bound on the dialog but filtered by the button's id, so a click ends ShowModal
  // returning that id.
  dialog->Bind(
      wxEVT_BUTTON, [dialog, id](wxCommandEvent&) { dialog->EndModal(id); }, id);
  return column;
}

}  // namespace

InputChooser::InputChooser(wxWindow* parent, const IconSlots& icons)
    : wxDialog(parent, wxID_ANY, wxString::FromUTF8(Text("Menu", "Select Input Files")),
               wxDefaultPosition, wxDefaultSize, wxCAPTION | wxCLOSE_BOX) {
  SetAccessibleName(this, GetTitle());
  auto* row = new wxBoxSizer(wxHORIZONTAL);
  row->Add(
      ChoiceColumn(this, kAddFiles, icons.Get(IconTable::kLarge, "InFiles"), "Select Input File"),
      wxSizerFlags().Border(wxALL, 10));
  row->Add(ChoiceColumn(this, kAddFolder, icons.Get(IconTable::kLarge, "InFolder"),
                        "Select Input Folder"),
           wxSizerFlags().Border(wxALL, 10));
  SetSizerAndFit(row);
  // Escape ends the dialog with wxID_CANCEL, which callers treat as no choice.
  SetEscapeId(wxID_CANCEL);
  // FindWindow finds the button by the id ChoiceColumn gave it, so this has to come after the
  // columns are built.
  FindWindow(kAddFiles)->SetFocus();
  CentreOnParent();
}
