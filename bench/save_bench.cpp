// What saving each output safely costs: SavePicture (a temporary name beside
// the output, checked writes, fsync, rename) against a plain FreeImage_Save
// of the same picture onto the same name, and against a plain save followed
// by an fsync, which isolates what the flush to disk costs. Run it on the
// disk the outputs go to (the current folder by default): on a tmpfs an
// fsync costs nothing.
//
//   save_bench [FOLDER]

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "bench/test_picture.h"
#include "engine/save.h"

namespace {

constexpr int kRuns = 9;

double MedianMs(const std::function<void()>& step) {
  std::vector<double> times;
  for (int i = 0; i < kRuns; ++i) {
    const auto start = std::chrono::steady_clock::now();
    step();
    times.push_back(
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
            .count());
  }
  std::sort(times.begin(), times.end());
  return times[times.size() / 2];
}

void Flush(const std::string& path) {
  const int fd = open(path.c_str(), O_RDONLY);
  if (fd >= 0) {
    fsync(fd);
    close(fd);
  }
}

}  // namespace

int main(int argc, char** argv) {
  const std::string folder = std::string(argc > 1 ? argv[1] : ".") + "/";
  const std::string tiff = folder + "save-bench.tiff";
  std::printf("median of %d saves into %s\n", kRuns, folder.c_str());
  std::printf("%-22s %10s %14s %10s %12s\n", "picture", "plain ms", "plain+fsync", "safe ms",
              "safe/plain");

  struct Case {
    const char* name;
    int width, height;
  };

  for (const Case c : {Case{"Base 768 x 512", 768, 512}, Case{"16Base 3072 x 2048", 3072, 2048}}) {
    const Picture pic = TestPicture(c.width, c.height);
    const double plain =
        MedianMs([&] { FreeImage_Save(FIF_TIFF, pic.get(), tiff.c_str(), TIFF_NONE); });
    const double flushed = MedianMs([&] {
      FreeImage_Save(FIF_TIFF, pic.get(), tiff.c_str(), TIFF_NONE);
      Flush(tiff);
    });
    std::string err;
    const double safe = MedianMs([&] { SavePicture(pic.get(), FIF_TIFF, TIFF_NONE, tiff, &err); });
    std::printf("%-22s %10.1f %14.1f %10.1f %12.2f\n", c.name, plain, flushed, safe, safe / plain);
  }
  unlink(tiff.c_str());
  return 0;
}
