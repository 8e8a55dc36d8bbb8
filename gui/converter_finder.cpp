/*
 * Builds a modal dialog with a row of two captioned text fields and a Search button, and on Search
 * turns the two extensions into a web address with ConverterFinderAddress. Without an address the
 * dialog warns and stays open; otherwise it ends with wxID_OK and the desktop opens the address.
 * Search is the default button, Enter in either field runs the same handler, and Esc ends the
 * dialog with wxID_CANCEL.
 */
#include "gui/converter_finder.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "gui/accessible.h"
#include "gui/dialog_keys.h"
#include "gui/message_box.h"
#include "persist/text_table.h"
#include "platform/shell_open.h"
#include "services/addresses.h"

namespace {

constexpr int kFieldWidth = 80;

wxString Wx(const std::string& text) {
  return wxString::FromUTF8(text);
}

// A caption and the text field it names, side by side.
wxTextCtrl* AddField(wxWindow* parent, wxSizer* row, std::string_view key, int caption_width) {
  const wxString caption_text = Wx(Text("Custom-Converter", key));
  auto* caption = new wxStaticText(parent, wxID_ANY, caption_text, wxDefaultPosition,
                                   wxSize(caption_width, -1));
  auto* field = new wxTextCtrl(parent, wxID_ANY, "", wxDefaultPosition, wxSize(kFieldWidth, -1),
                               wxTE_PROCESS_ENTER);
  SetAccessibleName(caption, caption_text);
  // The field takes its caption's text as its accessible name, since it has no label of its own.
  SetAccessibleName(field, caption_text);
  row->Add(caption, wxSizerFlags().CenterVertical().Border(wxLEFT, 10));
  row->Add(field, wxSizerFlags().CenterVertical());
  return field;
}

}  // namespace

ConverterFinder::ConverterFinder(wxWindow* parent)
    : wxDialog(parent, wxID_ANY, Wx(Text("Custom-Converter", "Title")), wxDefaultPosition,
               wxDefaultSize, wxCAPTION | wxCLOSE_BOX) {
  SetAccessibleName(this, GetTitle());
  auto* row = new wxBoxSizer(wxHORIZONTAL);
  from_ = AddField(this, row, "From", 40);
  to_ = AddField(this, row, "To", 30);
  const wxString search_text = Wx(Text("Custom-Converter", "Search"));
  auto* search =
      new wxButton(this, wxID_FIND, search_text, wxDefaultPosition, wxSize(kFieldWidth, 25));
  SetAccessibleName(search, search_text);
  search->SetDefault();
  row->Add(search, wxSizerFlags().CenterVertical().Border(wxLEFT | wxRIGHT, 10));
  auto* column = new wxBoxSizer(wxVERTICAL);
  column->Add(row, wxSizerFlags().Border(wxTOP | wxBOTTOM, 17));
  SetSizerAndFit(column);

  search->Bind(wxEVT_BUTTON, &ConverterFinder::OnSearch, this);
  // Enter in either field presses Search, as in the rest of the window.
  for (wxTextCtrl* field : {from_, to_})
    field->Bind(wxEVT_TEXT_ENTER, &ConverterFinder::OnSearch, this);
  CloseOnEscape(this);
  from_->SetFocus();
  CentreOnParent();
}

void ConverterFinder::OnSearch(wxCommandEvent&) {
  const std::optional<std::string> address =
      ConverterFinderAddress(from_->GetValue().utf8_string(), to_->GetValue().utf8_string());
  // No address means an extension came out empty under the address rule; the dialog stays modal
  // and nothing is opened.
  if (!address) {
    WarningBox(this, Text("Msg", "Empty extensions"));
    return;
  }
  EndModal(wxID_OK);  // which hides it before the browser comes up
  ShellOpen(*address);
}
