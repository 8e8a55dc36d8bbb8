#include "gui/message_box.h"

#include <wx/msgdlg.h>

#include "persist/text_table.h"

namespace {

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

bool Show(wxWindow* parent, const MessageBoxRequest& request) {
  if (Hook())
    return Hook()(request);
  long style = wxOK | wxICON_WARNING;
  if (request.kind == MessageBoxRequest::kError)
    style = wxOK | wxICON_ERROR;
  if (request.kind == MessageBoxRequest::kQuestion)
    style = wxYES_NO | wxNO_DEFAULT | wxICON_WARNING;
  wxMessageDialog box(parent, DialogText(request.text), wxString::FromUTF8(request.title), style);
  const int answer = box.ShowModal();
  return answer == wxID_YES || answer == wxID_OK;
}

}  // namespace

void WarningBox(wxWindow* parent, const std::string& text) {
  Show(parent, {MessageBoxRequest::kWarning, Text("Msg", "Warning"), text});
}

void ErrorBox(wxWindow* parent, const std::string& text) {
  Show(parent, {MessageBoxRequest::kError, Text("Msg", "Error"), text});
}

bool QuestionBox(wxWindow* parent, std::string_view key) {
  return Show(parent, {MessageBoxRequest::kQuestion, Text("Msg", "Warning"), Text("Msg", key)});
}

void SetMessageBoxHook(MessageBoxHook hook) {
  Hook() = std::move(hook);
}
