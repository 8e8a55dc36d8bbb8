#pragma once

#include "engine/picture.h"

// A 24-bit picture whose every pixel differs from its neighbours, so no
// step or writer can take a shortcut over flat areas.
inline Picture TestPicture(int width, int height) {
  Picture pic = Adopt(FreeImage_Allocate(width, height, 24));
  for (int y = 0; y < height; ++y) {
    BYTE* row = FreeImage_GetScanLine(pic.get(), y);
    for (int x = 0; x < width; ++x, row += 3) {
      row[FI_RGBA_RED] = static_cast<BYTE>(x);
      row[FI_RGBA_GREEN] = static_cast<BYTE>(y);
      row[FI_RGBA_BLUE] = static_cast<BYTE>(x ^ y);
    }
  }
  return pic;
}
