/*
 * Routes every chooser through Choose: a set hook answers instead of any dialog, otherwise the
 * request's kind picks a folder, colour or file dialog. Each result comes back as UTF-8 strings,
 * empty on cancel.
 */
#include "gui/choosers.h"

#include <wx/colordlg.h>
#include <wx/dirdlg.h>
#include <wx/filedlg.h>

#include "engine/colour_text.h"

namespace {

// A function-local static, shared by Choose and SetChooserHook; empty until a hook is set.
ChooserHook& Hook() {
  static ChooserHook hook;
  return hook;
}

wxString Wx(const std::string& text) {
  return wxString::FromUTF8(text);
}

std::vector<std::string> Utf8(const wxArrayString& paths) {
  std::vector<std::string> out;
  for (const wxString& path : paths)
    out.push_back(path.utf8_string());
  return out;
}

std::vector<std::string> ChooseFolder(wxWindow* parent, const ChooserRequest& r) {
  wxDirDialog dialog(parent, Wx(r.title), Wx(r.folder), wxDD_DEFAULT_STYLE | wxDD_DIR_MUST_EXIST);
  if (dialog.ShowModal() != wxID_OK)
    return {};
  return {dialog.GetPath().utf8_string()};
}

std::vector<std::string> ChooseFile(wxWindow* parent, const ChooserRequest& r) {
  long style = wxFD_OPEN | wxFD_FILE_MUST_EXIST;
  if (r.kind == ChooserRequest::kInputFiles)
    style |= wxFD_MULTIPLE;
  // The overwrite question is the window's own (it asks only for a file
  // that holds something), so the chooser must not ask a second time.
  if (r.kind == ChooserRequest::kSaveFile)
    style = wxFD_SAVE;
  // For kSaveFile the style was assigned, not combined, so wxFD_OPEN, wxFD_FILE_MUST_EXIST and
  // wxFD_MULTIPLE are all gone; kInputFiles and kOpenFile also land here.
  wxFileDialog dialog(parent, Wx(r.title), Wx(r.folder), Wx(r.name), Wx(r.filter), style);
  dialog.SetFilterIndex(0);
  if (dialog.ShowModal() != wxID_OK)
    return {};
  wxArrayString paths;
  // GetPaths gives one path or several alike, so single and multiple selection share this code.
  dialog.GetPaths(paths);
  return Utf8(paths);
}

std::vector<std::string> ChooseColour(wxWindow* parent, const ChooserRequest& r) {
  wxColourData data;
  data.SetChooseFull(true);
  // The "#" turns the six hex digits of name into a form wxColour parses.
  data.SetColour(wxColour("#" + Wx(r.name)));
  wxColourDialog dialog(parent, &data);
  if (dialog.ShowModal() != wxID_OK)
    return {};
  const wxColour chosen = dialog.GetColourData().GetColour();
  // Gives the chosen colour back in the same six-digit form the request used.
  return {ColourCode({chosen.Red(), chosen.Green(), chosen.Blue()})};
}

}  // namespace

std::vector<std::string> Choose(wxWindow* parent, const ChooserRequest& request) {
  if (Hook())
    return Hook()(request);
  if (request.kind == ChooserRequest::kFolder)
    return ChooseFolder(parent, request);
  if (request.kind == ChooserRequest::kColour)
    return ChooseColour(parent, request);
  return ChooseFile(parent, request);
}

void SetChooserHook(ChooserHook hook) {
  Hook() = std::move(hook);
}
