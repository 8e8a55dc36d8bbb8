/*
 * Decides what screenshot mode stages and where it writes: the target folder, the sample input
 * rows, the thumbnail size and the spot for the text.
 */
#include "services/screenshot.h"

#include <algorithm>
#include <cmath>

#include "platform/files.h"

namespace {

constexpr int kThumbnailWidth = 180;

// As the manual's examples write them: no drive letter, '/' between folders.
constexpr std::string_view kSampleStems[] = {
    "/images/pic0102.",     "/images/picture_a.", "/images/picture_b.", "/images/quillorb.",
    "/images/layout-haus.", "/images/summer.",    "/images/winter.",
};

}  // namespace

std::optional<std::string> ScreenshotFolder(const std::string& folder_text,
                                            const std::string& program_folder) {
  std::string folder = folder_text.empty() ? program_folder : folder_text;
  if (folder.empty())
    return std::nullopt;
  // The slash is added before the check, so the folder returned always ends in '/'.
  if (folder.back() != '/')
    folder += '/';
  if (!IsFolder(folder))
    return std::nullopt;
  return folder;
}

std::vector<std::string> ScreenshotSampleNames(std::span<const std::string_view> extensions,
                                               std::mt19937& random) {
  // Each stem draws its own index, so rows can end in different extensions when several are given.
  std::uniform_int_distribution<std::size_t> pick(0, extensions.size() - 1);
  std::vector<std::string> names;
  for (const std::string_view stem : kSampleStems)
    names.push_back(std::string(stem) + std::string(extensions[pick(random)]));
  return names;
}

PixelSize ThumbnailSize(PixelSize picture) {
  if (picture.width <= 0 || picture.height <= 0)
    return {kThumbnailWidth, 1};
  // For 510 by 330: 180 * 330 / 510 = 116.47, rounded to 116. A very flat picture would round to 0
  // and is raised to 1.
  const double height = std::round(double(kThumbnailWidth) * picture.height / picture.width);
  return {kThumbnailWidth, std::max(1, static_cast<int>(height))};
}

TextSpot ScreenshotTextSpot(PixelSize picture, int text_width) {
  // For a 510 by 330 picture and text 100 wide, this gives x = 375 and y = 304.
  return {picture.width - text_width - 35, picture.height - 26};
}
