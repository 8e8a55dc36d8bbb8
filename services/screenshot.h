#pragma once

#include <optional>
#include <random>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The screenshot mode (-T FOLDER) stages the main window with sample content
// and saves two JPEG pictures of it. What it stages and where it writes are
// decided here; the window code only shows and captures.

/// The folder the pictures go to, with a trailing '/': `folder_text`, or
/// `program_folder` when that is empty; nothing when it is not an existing
/// folder (then nothing may be written at all).
std::optional<std::string> ScreenshotFolder(const std::string& folder_text,
                                            const std::string& program_folder);

/// The seven sample rows of the input list, each a fixed stem and an
/// extension drawn from `extensions` (not empty).
std::vector<std::string> ScreenshotSampleNames(std::span<const std::string_view> extensions,
                                               std::mt19937& random);

/// The output folder the staged window shows.
inline constexpr std::string_view kScreenshotOutputFolder = "/converted/";

/// The staged list scrolls so that this row is visible.
inline constexpr int kScreenshotVisibleRow = 5;

/// Where the staged window stands and how large it is.
inline constexpr int kScreenshotX = 400, kScreenshotY = 400;
inline constexpr int kScreenshotWidth = 510, kScreenshotHeight = 330;

/// How long the staged window runs before it is captured.
inline constexpr int kScreenshotDelayMs = 500;

/// JPEG quality 9 of 10, on libjpeg's scale of 0 to 100.
inline constexpr int kScreenshotJpegQuality = 90;

inline constexpr std::string_view kScreenshotName = "marlenta1.jpg";
inline constexpr std::string_view kThumbnailName = "marlenta1x.jpg";

struct PixelSize {
  int width = 0, height = 0;
  friend bool operator==(const PixelSize&, const PixelSize&) = default;
};

/// The thumbnail of a `picture`: 180 wide, the height in proportion rounded
/// to the nearest pixel (at least 1).
PixelSize ThumbnailSize(PixelSize picture);

/// Where the vendor's address is written on the picture: its left edge 35
/// pixels before the right side, its top 26 pixels above the bottom.
struct TextSpot {
  int x = 0, y = 0;
  friend bool operator==(const TextSpot&, const TextSpot&) = default;
};

TextSpot ScreenshotTextSpot(PixelSize picture, int text_width);
