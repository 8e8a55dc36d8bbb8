#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// An interface picture: `width` x `height` pixels as RGBA bytes, rows from
/// the top, alpha not premultiplied (what wxImage takes as data plus alpha).
struct IconPicture {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;

  friend bool operator==(const IconPicture&, const IconPicture&) = default;
};

/// Theme pictures larger than this on either side are refused: no icon slot
/// needs one, and a tiny hostile PNG could otherwise ask for gigabytes.
inline constexpr int kMaxIconSide = 1024;

/// Decodes PNG bytes (any colour type and depth) to 8-bit RGBA; nothing when
/// the bytes are not a sound PNG or the picture is larger than kMaxIconSide.
std::optional<IconPicture> DecodePng(std::string_view bytes);

/// Encodes a picture as an 8-bit RGBA PNG; empty on failure.
std::string EncodePng(const IconPicture& picture);
