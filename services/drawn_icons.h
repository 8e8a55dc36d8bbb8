#pragma once

#include <string_view>

#include "services/icon_picture.h"

/// The program's own picture for an icon slot name (app/program.h) at `size`
/// x `size` pixels, drawn with Cairo: the pictures of the shipped
/// "handdrawn" theme, and what the window can show in a slot that neither a
/// theme nor the desktop's icon theme fills. Any name gives a picture; names
/// the program does not know get a plain framed square.
IconPicture DrawIcon(std::string_view name, int size);
