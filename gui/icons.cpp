/*
 * Supplies the bitmap of every icon slot. Load first gives each requested table its built-in
 * pictures, taken from the desktop icon theme through wxArtProvider when the slot has a
 * freedesktop name and that theme has the icon, else drawn by the program. It then lays over them
 * the pictures the chosen interface theme provides, each rescaled to the slot's size. Get looks a
 * slot up by table and name.
 */
#include "gui/icons.h"

#include <algorithm>
#include <utility>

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
  // A linear search; a name missing from kSlotIcons yields an empty view, which sends BuiltIn
  // straight to the drawn picture.
  for (const SlotIcon& icon : kSlotIcons)
    if (icon.slot == slot)
      return icon.freedesktop;
  return {};
}

wxBitmap Scaled(const wxBitmap& bitmap, int size) {
  // A bitmap already size x size is returned as it is; any other shape is scaled to that square,
  // stretching a non-square icon.
  if (bitmap.GetWidth() == size && bitmap.GetHeight() == size)
    return bitmap;
  return wxBitmap(bitmap.ConvertToImage().Scale(size, size, wxIMAGE_QUALITY_HIGH));
}

wxBitmap BuiltIn(std::string_view name, int size) {
  if (const std::string_view freedesktop = FreedesktopName(name); !freedesktop.empty()) {
    const wxBitmap themed = wxArtProvider::GetBitmap(
        wxString(freedesktop.data(), freedesktop.size()), wxART_OTHER, wxSize(size, size));
    // When the desktop theme lacks the icon, the bitmap is not ok and the drawn picture is used.
    if (themed.IsOk())
      return Scaled(themed, size);
  }
  return ToBitmap(DrawIcon(name, size), size, size);
}

// Calls `each(name)` for every name of a table.
template <typename F>
void ForEachName(IconTable table, F each) {
  switch (table) {
    case IconTable::kLarge:
      std::for_each(kLargeIconNames.begin(), kLargeIconNames.end(), each);
      break;
    case IconTable::kMenu:
      std::for_each(kMenuIconNames.begin(), kMenuIconNames.end(), each);
      break;
    case IconTable::kToolbar:
      std::for_each(kToolbarIconNames.begin(), kToolbarIconNames.end(), each);
      break;
  }
}

}  // namespace

wxBitmap ToBitmap(const IconPicture& picture, int width, int height) {
  // The image starts uninitialised because every pixel is overwritten below; InitAlpha gives the
  // fourth byte of each RGBA quad a destination. For pixel 2, rgba[8..10] go to rgb[6..8] and
  // rgba[11] to alpha[2].
  wxImage image(picture.width, picture.height, false);
  image.InitAlpha();
  unsigned char* rgb = image.GetData();
  unsigned char* alpha = image.GetAlpha();
  for (std::size_t i = 0; i < std::size_t(picture.width) * picture.height; ++i) {
    std::copy_n(&picture.rgba[4 * i], 3, rgb + 3 * i);
    alpha[i] = picture.rgba[4 * i + 3];
  }
  // Rescaling happens after the copy, so the loop always walks the picture's own width x height.
  if (picture.width != width || picture.height != height)
    image.Rescale(width, height, wxIMAGE_QUALITY_HIGH);
  return wxBitmap(image);
}

int SlotSize(IconTable table, std::string_view name, int ui_size) {
  switch (table) {
    case IconTable::kLarge:
      // In the large table Convert is 64 pixels and every other name 48.
      return name == "Convert" ? 64 : 48;
    case IconTable::kMenu:
      return kMenuIconSize;
    case IconTable::kToolbar:
      return ToolbarIconSize(ui_size);
  }
  // Reached only for a value outside the three enumerators, which then gets the menu size.
  return kMenuIconSize;
}

// slots_ is sized once for the slots of all tables, so an IconSlot result indexes it directly.
IconSlots::IconSlots() : slots_(IconSlotCount()) {}

void IconSlots::FillBuiltIns(IconTable table, int ui_size) {
  ForEachName(table, [&](std::string_view name) {
    // Each slot of the table is overwritten, so loading again replaces a previous theme's picture
    // with the built-in one.
    slots_[IconSlot(table, name)] = BuiltIn(name, SlotSize(table, name, ui_size));
  });
}

std::string IconSlots::Load(const std::string& theme_folder, const ThemeTable& themes,
                            const std::string& ui_theme, int ui_size, IconTables tables) {
  // Built-in pictures first, so that a slot the theme leaves alone shows what
  // a fresh start with this theme shows, not the picture of an earlier theme.
  const std::pair<bool, IconTable> chosen[] = {{tables.large, IconTable::kLarge},
                                               {tables.menu, IconTable::kMenu},
                                               {tables.toolbar, IconTable::kToolbar}};
  for (const auto& [wanted, table] : chosen)
    if (wanted)
      FillBuiltIns(table, ui_size);
  // The theme is read only after the built-ins are in place, so its pictures land on top of them.
  const ThemePictures theme = LoadThemePictures(theme_folder, themes, ui_theme, ui_size, tables);
  for (const auto& [wanted, table] : chosen) {
    if (!wanted)
      continue;
    ForEachName(table, [&](std::string_view name) {
      const int slot = IconSlot(table, name);
      // A slot the theme leaves empty keeps the built-in picture set above.
      if (const auto& picture = theme.slots[slot]) {
        const int size = SlotSize(table, name, ui_size);
        slots_[slot] = ToBitmap(*picture, size, size);
      }
    });
  }
  // The key of the theme actually loaded, which can differ from ui_theme after the fallback.
  return theme.key;
}

const wxBitmap& IconSlots::Get(IconTable table, std::string_view name) const {
  static const wxBitmap kNone;
  const int slot = IconSlot(table, name);
  // A negative slot marks a name the table lacks; the static empty bitmap makes the returned
  // reference valid for the program's lifetime.
  return slot < 0 ? kNone : slots_[slot];
}
