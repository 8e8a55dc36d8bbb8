// Times the save every conversion ends with, an uncompressed 24-bit TIFF of a
// 16Base picture (3072 x 2048), against ways of writing it faster:
//   engine    SavePicture: FreeImage's TIFF writer (one row per strip) through
//             checked writes into a temporary file, flushed and renamed
//   file      FreeImage_Save onto a file
//   memory    the same save into memory, then one write of the bytes; checks
//             that the bytes are those of `file`
//   libtiff   libtiff directly, with 1, 16 and 64 rows per strip and with the
//             whole picture as one strip (other bytes: the strip tables differ)
// Prints medians in milliseconds and each ratio to `engine`, in one run.
// Usage: tiff_save_bench [FOLDER]   (default $TMPDIR or /tmp)

#include <fcntl.h>
#include <tiffio.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "bench/test_picture.h"
#include "engine/picture.h"
#include "engine/save.h"
#include "platform/whole_file.h"

namespace {

constexpr int kWidth = 3072, kHeight = 2048, kRuns = 9;

double MedianMs(const std::function<bool()>& save) {
  std::vector<double> times;
  for (int i = 0; i < kRuns; ++i) {
    const auto start = std::chrono::steady_clock::now();
    if (!save()) {
      std::fprintf(stderr, "a save failed\n");
      std::exit(1);
    }
    times.push_back(
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
            .count());
  }
  std::sort(times.begin(), times.end());
  return times[times.size() / 2];
}

bool SaveThroughMemory(FIBITMAP* dib, const std::string& path) {
  FIMEMORY* memory = FreeImage_OpenMemory();
  bool ok = FreeImage_SaveToMemory(FIF_TIFF, dib, memory, TIFF_NONE);
  BYTE* data = nullptr;
  DWORD size = 0;
  ok = ok && FreeImage_AcquireMemory(memory, &data, &size);
  const int fd = ok ? open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644) : -1;
  ok = fd >= 0 && write(fd, data, size) == static_cast<ssize_t>(size);
  ok = fd >= 0 && close(fd) == 0 && ok;
  FreeImage_CloseMemory(memory);
  return ok;
}

// RGB rows top first, as TIFF stores them; FreeImage keeps BGR bottom first.
bool SaveWithLibtiff(FIBITMAP* dib, const std::string& path, uint32_t rows_per_strip) {
  TIFF* tiff = TIFFOpen(path.c_str(), "w");
  if (!tiff)
    return false;
  TIFFSetField(tiff, TIFFTAG_IMAGEWIDTH, kWidth);
  TIFFSetField(tiff, TIFFTAG_IMAGELENGTH, kHeight);
  TIFFSetField(tiff, TIFFTAG_BITSPERSAMPLE, 8);
  TIFFSetField(tiff, TIFFTAG_SAMPLESPERPIXEL, 3);
  TIFFSetField(tiff, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_RGB);
  TIFFSetField(tiff, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
  TIFFSetField(tiff, TIFFTAG_COMPRESSION, COMPRESSION_NONE);
  TIFFSetField(tiff, TIFFTAG_ROWSPERSTRIP, rows_per_strip);
  const std::size_t row_bytes = 3 * static_cast<std::size_t>(kWidth);
  std::vector<BYTE> strip(row_bytes * rows_per_strip);
  bool ok = true;
  for (uint32_t top = 0; ok && top < static_cast<uint32_t>(kHeight); top += rows_per_strip) {
    const uint32_t rows = std::min<uint32_t>(rows_per_strip, kHeight - top);
    for (uint32_t r = 0; r < rows; ++r) {
      const BYTE* src = FreeImage_GetScanLine(dib, kHeight - 1 - static_cast<int>(top + r));
      BYTE* dst = strip.data() + r * row_bytes;
      for (int x = 0; x < kWidth; ++x, src += 3, dst += 3) {
        dst[0] = src[FI_RGBA_RED];
        dst[1] = src[FI_RGBA_GREEN];
        dst[2] = src[FI_RGBA_BLUE];
      }
    }
    ok = TIFFWriteEncodedStrip(tiff, TIFFComputeStrip(tiff, top, 0), strip.data(),
                               static_cast<tmsize_t>(rows * row_bytes))
         >= 0;
  }
  TIFFClose(tiff);
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  const char* tmp = std::getenv("TMPDIR");
  const std::string folder = argc > 1 ? argv[1] : (tmp && *tmp ? tmp : "/tmp");
  const std::string file = folder + "/tiff-save-bench-file.tiff";
  const std::string memory = folder + "/tiff-save-bench-memory.tiff";
  const std::string direct = folder + "/tiff-save-bench-libtiff.tiff";
  const Picture pic = TestPicture(kWidth, kHeight);

  const std::string engine = folder + "/tiff-save-bench-engine.tiff";
  std::string err;
  const double base =
      MedianMs([&] { return SavePicture(pic.get(), FIF_TIFF, TIFF_NONE, engine, &err); });
  std::printf("%-22s %7.1f ms\n", "engine (as saved today)", base);
  const double plain =
      MedianMs([&] { return FreeImage_Save(FIF_TIFF, pic.get(), file.c_str(), TIFF_NONE); });
  std::printf(
      "%-22s %7.1f ms  x%.2f  bytes %s\n", "file", plain, plain / base,
      ReadWholeFile(file, 1 << 26) == ReadWholeFile(engine, 1 << 26) ? "identical" : "DIFFERENT");
  const double through_memory = MedianMs([&] { return SaveThroughMemory(pic.get(), memory); });
  const bool same = ReadWholeFile(file, 1 << 26) == ReadWholeFile(memory, 1 << 26);
  std::printf("%-22s %7.1f ms  x%.2f  bytes %s\n", "memory, one write", through_memory,
              through_memory / base, same ? "identical" : "DIFFERENT");
  for (const uint32_t rows : {1u, 16u, 64u, static_cast<uint32_t>(kHeight)}) {
    const double ms = MedianMs([&] { return SaveWithLibtiff(pic.get(), direct, rows); });
    std::printf("libtiff %4u rows/strip %7.1f ms  x%.2f\n", rows, ms, ms / base);
  }
  for (const std::string& path : {engine, file, memory, direct})
    std::remove(path.c_str());
}
