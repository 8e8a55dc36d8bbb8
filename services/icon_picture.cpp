/*
 * Converts between PNG bytes and IconPicture through libpng's simplified png_image API. PngImage
 * owns one png_image so that png_image_free runs on every return path, and decoding reads the
 * header first so the size check comes before any pixel buffer is allocated.
 */
#include "services/icon_picture.h"

#include <png.h>

namespace {

// Frees what libpng allocated for an image on every path.
struct PngImage {
  png_image image{};

  PngImage() { image.version = PNG_IMAGE_VERSION; }

  ~PngImage() { png_image_free(&image); }

  PngImage(const PngImage&) = delete;
  PngImage& operator=(const PngImage&) = delete;
};

}  // namespace

std::optional<IconPicture> DecodePng(std::string_view bytes) {
  PngImage png;
  if (!png_image_begin_read_from_memory(&png.image, bytes.data(), bytes.size()))
    return std::nullopt;
  // The size is known after reading the header only, so a picture over kMaxIconSide is refused
  // before resize asks for its memory.
  if (png.image.width == 0 || png.image.height == 0 || png.image.width > kMaxIconSide
      || png.image.height > kMaxIconSide)
    return std::nullopt;
  // Asking for RGBA makes libpng convert any colour type and depth to four 8-bit channels.
  png.image.format = PNG_FORMAT_RGBA;
  IconPicture picture;
  picture.width = static_cast<int>(png.image.width);
  picture.height = static_cast<int>(png.image.height);
  // PNG_IMAGE_SIZE uses the format set just above, giving width * height * 4 bytes.
  picture.rgba.resize(PNG_IMAGE_SIZE(png.image));
  if (!png_image_finish_read(&png.image, nullptr, picture.rgba.data(), 0, nullptr))
    return std::nullopt;
  return picture;
}

std::string EncodePng(const IconPicture& picture) {
  if (picture.width <= 0 || picture.height <= 0
      || picture.rgba.size() != static_cast<std::size_t>(picture.width) * picture.height * 4)
    return "";
  PngImage png;
  png.image.width = static_cast<png_uint_32>(picture.width);
  png.image.height = static_cast<png_uint_32>(picture.height);
  png.image.format = PNG_FORMAT_RGBA;
  png_alloc_size_t size = 0;
  // This first call, with no buffer, only reports the size needed; the second writes into a string
  // of that size.
  if (!png_image_write_to_memory(&png.image, nullptr, &size, 0, picture.rgba.data(), 0, nullptr))
    return "";
  std::string out(size, '\0');
  if (!png_image_write_to_memory(&png.image, out.data(), &size, 0, picture.rgba.data(), 0, nullptr))
    return "";
  // Trims the string to the size the second write reported.
  out.resize(size);
  return out;
}
