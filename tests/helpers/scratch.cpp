/*
 * Small test helpers: counting folder entries, writing a file, making and sampling FreeImage
 * pictures, and swapping an environment variable for a scope.
 */
#include "tests/helpers/scratch.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <utility>

int CountEntries(const std::string& folder) {
  std::error_code ec;
  int n = 0;
  // The error_code overload makes a missing or unreadable folder count as 0 entries instead of
  // throwing.
  for (auto it = std::filesystem::directory_iterator(folder, ec);
       !ec && it != std::filesystem::directory_iterator(); ++it)
    ++n;
  return n;
}

bool WriteFile(const std::string& path, const std::string& bytes) {
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f)
    return false;
  const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  // fclose runs even after a short fwrite, so the file is always closed; either failure gives
  // false.
  return std::fclose(f) == 0 && ok;
}

Picture GreyPicture(int width, int height, unsigned char grey) {
  Picture pic = Adopt(FreeImage_Allocate(width, height, 24));
  for (int y = 0; y < height; ++y)
    std::memset(FreeImage_GetScanLine(pic.get(), y), grey, static_cast<std::size_t>(width) * 3);
  return pic;
}

Bgr PixelAt(const Picture& pic, int x, int y) {
  // Bytes per pixel: 3 at 24 bits, 4 at 32; y counts scanlines as FreeImage does, from the bottom
  // row.
  const unsigned step = FreeImage_GetBPP(pic.get()) / 8;
  const BYTE* p = FreeImage_GetScanLine(pic.get(), y) + static_cast<std::size_t>(x) * step;
  return {p[FI_RGBA_BLUE], p[FI_RGBA_GREEN], p[FI_RGBA_RED]};
}

ScopedEnv::ScopedEnv(std::string name, const std::optional<std::string>& value)
    : name_(std::move(name)) {
  // The old value is kept so the destructor restores it; a variable unset before is unset again.
  if (const char* old = std::getenv(name_.c_str()))
    old_ = old;
  if (value)
    setenv(name_.c_str(), value->c_str(), 1);
  else
    unsetenv(name_.c_str());
  tzset();  // localtime_r reads TZ only when told to
}

ScopedEnv::~ScopedEnv() {
  if (old_)
    setenv(name_.c_str(), old_->c_str(), 1);
  else
    unsetenv(name_.c_str());
  tzset();
}
