#pragma once

#include <string>

#include "engine/picture.h"

/// Saves `pic` as `format` with `flags` at `path` so that only a complete
/// file ever stands there. FreeImage writes to a hidden temporary file beside
/// `path` through writes that are each checked (its TIFF writer reports
/// success after a short write on a full disk), and that file is renamed onto
/// `path` only when FreeImage, libtiff and every write reported success. An
/// existing file is replaced; a symbolic link standing at `path` is replaced
/// itself, never written through. False, with the reason in `err`,
/// otherwise: nothing is left behind then and `path` is as it was.
bool SavePicture(FIBITMAP* pic, FREE_IMAGE_FORMAT format, int flags, const std::string& path,
                 std::string* err);
