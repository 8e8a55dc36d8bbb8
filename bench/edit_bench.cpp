// Times the frame and watermark steps on a full 64Base picture (6144 x 4096)
// against what saving that picture as an uncompressed TIFF costs, the step
// every conversion ends with.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "bench/test_picture.h"
#include "engine/frame.h"
#include "engine/watermark.h"
#include "platform/files.h"
#include "settings/settings_table.h"

namespace {

// The median of five runs keeps one slow run from setting the figure.
constexpr int kWidth = 6144, kHeight = 4096, kRuns = 5;

// The median of kRuns timings of `step` in milliseconds; each run gets a
// fresh copy of the picture, which is not timed.
double MedianMs(const Picture& source, const std::function<Picture(Picture)>& step) {
  std::vector<double> times;
  for (int i = 0; i < kRuns; ++i) {
    // A step may draw onto or replace the picture it gets, so each run starts from an untouched
    // clone made before the clock starts.
    Picture copy = Clone(source);
    const auto start = std::chrono::steady_clock::now();
    copy = step(std::move(copy));
    times.push_back(
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
            .count());
  }
  std::sort(times.begin(), times.end());
  // With five sorted timings this picks the third.
  return times[times.size() / 2];
}

Settings Framed(int side, int opacity) {
  Settings s;
  // Starting from reset settings means the frame case differs from the defaults only in the fields
  // set below.
  ResetSettings(s, ResetContext{});
  s.do_frame = codes::kSolidFrame;
  s.solid_left = s.solid_right = s.solid_top = s.solid_bottom = side;
  s.solid_top_color = "FF0000";
  s.solid_opacity = opacity;
  return s;
}

}  // namespace

int main() {
  const Picture pic = TestPicture(kWidth, kHeight);
  const ScopedTempDir folder;
  const std::string tiff = folder.path() + "bench.tiff";
  const double save = MedianMs(pic, [&](Picture p) {
    // The save's result is ignored; its time is the base that every later line is given as a
    // percentage of.
    FreeImage_Save(FIF_TIFF, p.get(), tiff.c_str(), TIFF_NONE);
    return p;
  });
  std::printf("picture %d x %d, median of %d runs\n", kWidth, kHeight, kRuns);
  std::printf("%-40s %8.1f ms\n", "save as uncompressed TIFF", save);

  struct FrameCase {
    int side, opacity;
  };

  // The cases pair widths of 20, 100 and 400 pixels with opacity 255 or 128, so between
  // neighbouring cases only the width or only the opacity changes.
  for (const FrameCase c : {FrameCase{20, 255}, {100, 255}, {100, 128}, {400, 128}}) {
    const Settings s = Framed(c.side, c.opacity);
    const double ms = MedianMs(pic, [&](Picture p) {
      return DrawFrame(std::move(p), {kWidth, kHeight}, s);
    });
    char what[64];
    std::snprintf(what, sizeof what, "frame %d px, opacity %d", c.side, c.opacity);
    std::printf("%-40s %8.1f ms  (%.0f%% of the save)\n", what, ms, 100 * ms / save);
  }

  Settings text;
  ResetSettings(text, ResetContext{});
  text.do_watermark = codes::kTextWatermark;
  text.text = "Photo %filename%%eol%%yyyy%";
  text.font_size = 48;
  text.text_antialiasing = 1;
  // The font is loaded once, outside the timing, so only the drawing is measured.
  const auto font = LoadWatermarkFont(text);
  PlaceholderValues values;
  // Only the input path is set, to give the text's file-name placeholder a value.
  values.input_path = "/photos/IMG0001.pcd";
  const double watermark = MedianMs(pic, [&](Picture p) {
    return DrawWatermark(std::move(p), {kWidth, kHeight}, text, values, font.get());
  });
  std::printf("%-40s %8.1f ms  (%.0f%% of the save)\n", "text watermark, 48 pt, smoothed",
              watermark, 100 * watermark / save);
  return 0;
}
