#pragma once

#include <string_view>

#include <wx/bitmap.h>

#include "app/program.h"

/// The one place where the window picks the picture of an icon slot
/// (app/program.h): the desktop's icon theme by the freedesktop name the
/// slot table gives, rendered at `size` pixels, else the picture the program
/// draws (services/drawn_icons.h). Interface themes replace slots here.
wxBitmap SlotPicture(IconTable table, std::string_view name, int size);

/// The size of a large icon: 64 for Convert, 48 for the input chooser's two.
int LargeIconSize(std::string_view name);

/// Menu icons and the pictures inside the small buttons.
inline constexpr int kMenuIconSize = 16;
