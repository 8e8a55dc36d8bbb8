#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <wx/bitmap.h>

#include "app/program.h"
#include "services/themes.h"

/// The pictures of the icon slots (app/program.h), one per slot, each at its
/// slot's size: the built-in picture (the desktop's icon theme through the
/// art provider, else the picture the program draws), with the pictures of
/// the chosen interface theme laid over it. The one place in the window
/// where a slot's picture is chosen.
class IconSlots {
 public:
  IconSlots();

  /// Gives every slot of `tables` its built-in picture, then the picture the
  /// theme `ui_theme` of `theme_folder` has for it, rescaled to the slot's
  /// size. Toolbar slots take the size of `ui_size`. Returns `UI Theme` after
  /// the fallback to the last theme of `themes` (store it in the settings).
  std::string Load(const std::string& theme_folder, const ThemeTable& themes,
                   const std::string& ui_theme, int ui_size, IconTables tables);

  /// The picture of a slot; an empty bitmap for a name the table lacks.
  const wxBitmap& Get(IconTable table, std::string_view name) const;

 private:
  void FillBuiltIns(IconTable table, int ui_size);

  std::vector<wxBitmap> slots_;
};

/// The pixel size of a slot: 64 for the large Convert icon, 48 for the other
/// large icons, 16 for menu icons, ToolbarIconSize(ui_size) for toolbar icons.
int SlotSize(IconTable table, std::string_view name, int ui_size);

/// Menu icons and the pictures inside the small buttons.
inline constexpr int kMenuIconSize = 16;

/// A picture of the services' kind as a bitmap, rescaled (high quality) to
/// `width` x `height` when its size differs.
wxBitmap ToBitmap(const IconPicture& picture, int width, int height);
