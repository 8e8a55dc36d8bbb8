/*
 * Opens the system font dialog on a requested face and size and reduces the confirmed font to
 * face, points, bold and italic, unless a hook set through SetFontChooserHook answers the request
 * instead.
 */
#include "gui/font_chooser.h"

#include <wx/fontdlg.h>

namespace {

FontChooserHook& Hook() {
  // A function-local static is created on first use, and while it holds an empty function
  // ChooseFont falls through to the real dialog.
  static FontChooserHook hook;
  return hook;
}

}  // namespace

std::optional<FontChoice> ChooseFont(wxWindow* parent, const FontRequest& request) {
  if (Hook())
    return Hook()(request);
  wxFontData data;
  data.EnableEffects(false);
  // A size of 0 or less would make wx pick no font at all.
  const int size = request.size > 0 ? request.size : wxNORMAL_FONT->GetPointSize();
  data.SetInitialFont(wxFont(wxFontInfo(size).FaceName(wxString::FromUTF8(request.face))));
  wxFontDialog dialog(parent, data);
  if (dialog.ShowModal() != wxID_OK)
    return std::nullopt;
  const wxFont chosen = dialog.GetFontData().GetChosenFont();
  // Any weight at or above bold counts as bold, and any style other than normal, slanted included,
  // counts as italic.
  return FontChoice{chosen.GetFaceName().utf8_string(), chosen.GetPointSize(),
                    chosen.GetWeight() >= wxFONTWEIGHT_BOLD,
                    chosen.GetStyle() != wxFONTSTYLE_NORMAL};
}

void SetFontChooserHook(FontChooserHook hook) {
  Hook() = std::move(hook);
}
