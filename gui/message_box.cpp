#include "gui/message_box.h"

#include <wx/msgdlg.h>

#include "persist/text_table.h"

#include <gtk/gtk.h>

namespace {

// The box on the screen, if any. GTK runs it in a loop of its own, which
// only an answer ends.
wxMessageDialog* open_box = nullptr;

MessageBoxHook& Hook() {
  static MessageBoxHook hook;
  return hook;
}

// The table writes line breaks as CR LF; GTK shows the CR as a glyph.
wxString DialogText(const std::string& text) {
  wxString shown = wxString::FromUTF8(text);
  shown.Replace("\r\n", "\n");
  return shown;
}

long Style(const MessageBoxRequest& request) {
  switch (request.kind) {
    case MessageBoxRequest::kError:
      return wxOK | wxICON_ERROR;
    case MessageBoxRequest::kQuestion:
      return wxYES_NO | wxNO_DEFAULT | (request.question_icon ? wxICON_QUESTION : wxICON_WARNING);
    case MessageBoxRequest::kInformation:
      return wxOK | wxICON_INFORMATION;
    case MessageBoxRequest::kWarning:
      break;
  }
  return wxOK | wxICON_WARNING;
}

}  // namespace

bool ShowMessageBox(wxWindow* parent, const MessageBoxRequest& request) {
  if (Hook())
    return Hook()(request);
  wxMessageDialog box(parent, DialogText(request.text), wxString::FromUTF8(request.title),
                      Style(request));
  open_box = &box;
  const int answer = box.ShowModal();
  open_box = nullptr;
  return answer == wxID_YES || answer == wxID_OK;
}

void WarningBox(wxWindow* parent, const std::string& text) {
  ShowMessageBox(parent, {MessageBoxRequest::kWarning, Text("Msg", "Warning"), text});
}

void ErrorBox(wxWindow* parent, const std::string& text) {
  ShowMessageBox(parent, {MessageBoxRequest::kError, Text("Msg", "Error"), text});
}

bool QuestionBox(wxWindow* parent, std::string_view key) {
  return ShowMessageBox(parent,
                        {MessageBoxRequest::kQuestion, Text("Msg", "Warning"), Text("Msg", key)});
}

void CancelMessageBox() {
  if (open_box)
    gtk_dialog_response(GTK_DIALOG(open_box->GetHandle()), GTK_RESPONSE_DELETE_EVENT);
}

void SetMessageBoxHook(MessageBoxHook hook) {
  Hook() = std::move(hook);
}
