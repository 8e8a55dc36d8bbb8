#include "gui/icons.h"

#include <algorithm>
#include <memory>

#include <wx/artprov.h>
#include <wx/dcmemory.h>
#include <wx/graphics.h>

namespace {

struct SlotIcon {
  std::string_view slot;
  std::string_view freedesktop;  // the icon theme's name for it
  unsigned long colour;          // of the drawn stand-in, 0xRRGGBB
};

// One row per slot name; the large, menu and toolbar tables share them.
// clang-format off
constexpr SlotIcon kSlotIcons[] = {
    {"Convert",         "system-run",                0x2E7D32},
    {"InFiles",         "document-open",             0x1565C0},
    {"InFolder",        "folder-open",               0xC68A00},
    {"New",             "document-new",              0x1565C0},
    {"Add",             "list-add",                  0x2E7D32},
    {"OutFolder",       "folder",                    0xC68A00},
    {"OutFormat",       "document-properties",       0x6A1B9A},
    {"FavFolder",       "user-bookmarks",            0xC68A00},
    {"ImportFiles",     "document-open",             0x00838F},
    {"ExportFiles",     "document-save-as",          0x00838F},
    {"Exit",            "application-exit",          0xC62828},
    {"Copy",            "edit-copy",                 0x455A64},
    {"Delete",          "edit-delete",               0xC62828},
    {"SelectAll",       "edit-select-all",           0x455A64},
    {"Error",           "dialog-error",              0xC62828},
    {"Preferences",     "preferences-system",        0x455A64},
    {"CustomConverter", "edit-find",                 0x6A1B9A},
    {"Help",            "help-browser",              0x1565C0},
    {"Email",           "mail-message-new",          0x00838F},
    {"Web",             "web-browser",               0x1565C0},
    {"Updates",         "software-update-available", 0x2E7D32},
    {"About",           "help-about",                0x1565C0},
};

// clang-format on

const SlotIcon* FindSlotIcon(std::string_view name) {
  for (const SlotIcon& icon : kSlotIcons)
    if (icon.slot == name)
      return &icon;
  return nullptr;
}

wxColour Colour(unsigned long rgb) {
  return wxColour((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}

// A rounded square in the slot's colour with the name's first letter.
wxBitmap DrawnPicture(std::string_view name, unsigned long rgb, int size) {
  wxImage canvas(size, size);
  canvas.InitAlpha();
  std::fill_n(canvas.GetAlpha(), size * size, 0);
  wxBitmap bitmap(canvas);
  wxMemoryDC dc(bitmap);
  std::unique_ptr<wxGraphicsContext> gc(wxGraphicsContext::Create(dc));
  if (gc) {
    const double edge = size / 16.0;
    gc->SetBrush(wxBrush(Colour(rgb)));
    gc->SetPen(wxPen(Colour(rgb).ChangeLightness(70), std::max(1, size / 16)));
    gc->DrawRoundedRectangle(edge, edge, size - 2 * edge, size - 2 * edge, size / 5.0);
    wxFont font(wxFontInfo(std::max(6, size * 9 / 16)).Bold());
    gc->SetFont(font, *wxWHITE);
    const wxString letter = name.empty() ? wxString("?") : wxString(name.substr(0, 1).data(), 1);
    double w = 0, h = 0;
    gc->GetTextExtent(letter, &w, &h);
    gc->DrawText(letter, (size - w) / 2, (size - h) / 2);
  }
  dc.SelectObject(wxNullBitmap);
  return bitmap;
}

wxBitmap Scaled(const wxBitmap& bitmap, int size) {
  if (bitmap.GetWidth() == size && bitmap.GetHeight() == size)
    return bitmap;
  return wxBitmap(bitmap.ConvertToImage().Scale(size, size, wxIMAGE_QUALITY_HIGH));
}

}  // namespace

wxBitmap SlotPicture(IconTable, std::string_view name, int size) {
  const SlotIcon* icon = FindSlotIcon(name);
  if (icon) {
    const wxBitmap themed =
        wxArtProvider::GetBitmap(wxString(icon->freedesktop.data(), icon->freedesktop.size()),
                                 wxART_OTHER, wxSize(size, size));
    if (themed.IsOk())
      return Scaled(themed, size);
  }
  return DrawnPicture(name, icon ? icon->colour : 0x607D8B, size);
}

int LargeIconSize(std::string_view name) {
  return name == "Convert" ? 64 : 48;
}

int ToolbarIconSize(int ui_size) {
  constexpr int kSizes[] = {16, 24, 32, 48, 64};
  return ui_size >= 0 && ui_size < 5 ? kSizes[ui_size] : 16;
}
