#include "gui/icons.h"

#include <algorithm>

#include <wx/artprov.h>

#include "services/drawn_icons.h"

namespace {

struct SlotIcon {
  std::string_view slot;
  std::string_view freedesktop;  // the icon theme's name for it
};

// One row per slot name; the large, menu and toolbar tables share them.
// clang-format off
constexpr SlotIcon kSlotIcons[] = {
    {"Convert",         "system-run"},
    {"InFiles",         "document-open"},
    {"InFolder",        "folder-open"},
    {"New",             "document-new"},
    {"Add",             "list-add"},
    {"OutFolder",       "folder"},
    {"OutFormat",       "document-properties"},
    {"FavFolder",       "user-bookmarks"},
    {"ImportFiles",     "document-open"},
    {"ExportFiles",     "document-save-as"},
    {"Exit",            "application-exit"},
    {"Copy",            "edit-copy"},
    {"Delete",          "edit-delete"},
    {"SelectAll",       "edit-select-all"},
    {"Error",           "dialog-error"},
    {"Preferences",     "preferences-system"},
    {"CustomConverter", "edit-find"},
    {"Help",            "help-browser"},
    {"Email",           "mail-message-new"},
    {"Web",             "web-browser"},
    {"Updates",         "software-update-available"},
    {"About",           "help-about"},
};

// clang-format on

std::string_view FreedesktopName(std::string_view slot) {
  for (const SlotIcon& icon : kSlotIcons)
    if (icon.slot == slot)
      return icon.freedesktop;
  return {};
}

wxBitmap FromPicture(const IconPicture& picture) {
  wxImage image(picture.width, picture.height);
  image.InitAlpha();
  unsigned char* rgb = image.GetData();
  unsigned char* alpha = image.GetAlpha();
  for (std::size_t i = 0; i < picture.rgba.size() / 4; ++i) {
    std::copy_n(&picture.rgba[4 * i], 3, rgb + 3 * i);
    alpha[i] = picture.rgba[4 * i + 3];
  }
  return wxBitmap(image);
}

wxBitmap Scaled(const wxBitmap& bitmap, int size) {
  if (bitmap.GetWidth() == size && bitmap.GetHeight() == size)
    return bitmap;
  return wxBitmap(bitmap.ConvertToImage().Scale(size, size, wxIMAGE_QUALITY_HIGH));
}

}  // namespace

wxBitmap SlotPicture(IconTable, std::string_view name, int size) {
  if (const std::string_view freedesktop = FreedesktopName(name); !freedesktop.empty()) {
    const wxBitmap themed = wxArtProvider::GetBitmap(
        wxString(freedesktop.data(), freedesktop.size()), wxART_OTHER, wxSize(size, size));
    if (themed.IsOk())
      return Scaled(themed, size);
  }
  return FromPicture(DrawIcon(name, size));
}

int LargeIconSize(std::string_view name) {
  return name == "Convert" ? 64 : 48;
}
