#pragma once

#include <wx/dialog.h>

class IconSlots;

/// The About window: the banner, the program title and maker, and two links
/// (the vendor's web site, the support mail address) that go to the
/// desktop's browser or mail program. Enter, Esc and OK close it.
class AboutWindow : public wxDialog {
 public:
  AboutWindow(wxWindow* parent, const IconSlots& icons);
};

/// The banner across the About window's top, drawn by the program at
/// `width` x `height` pixels around the program's large Convert icon.
wxBitmap DrawBanner(const IconSlots& icons, int width, int height);
