/*
 * Fills an opaque white square, sets each pixel's red byte to mark, and encodes it as PNG.
 */
#include "tests/helpers/marked_png.h"

#include <vector>

#include "services/icon_picture.h"

std::string MarkedPng(int size, std::uint8_t mark) {
  IconPicture p{size, size, std::vector<std::uint8_t>(std::size_t(size) * size * 4, 255)};
  for (std::size_t i = 0; i < p.rgba.size(); i += 4)
    p.rgba[i] = mark;
  return EncodePng(p);
}
