/*
 * Tests DrawWatermark and its image and text layers on solid-colour pictures. ImageWatermark
 * writes each watermark picture to its own file in a temporary folder and returns settings
 * pointing at it. Draw watermarks a picture at its own size with no font. Changed returns the
 * bounding box of the pixels that differ from the background. Tests use it to check where the
 * layer landed, how large it is, or that nothing was drawn at all.
 */
#include "engine/watermark.h"

#include <gtest/gtest.h>

#include "engine/image_layer.h"
#include "engine/layer.h"
#include "engine/watermark_font.h"
#include "platform/files.h"
#include "settings/settings_table.h"
#include "tests/helpers/edit_pictures.h"

namespace {

constexpr Rgb kWhite = {255, 255, 255};
constexpr Rgb kRed = {255, 0, 0};

class ImageWatermark : public ::testing::Test {
 protected:
  // Writes a `width` x `height` picture of one colour and points the settings at it.
  Settings WithPicture(int width, int height, Rgb colour, FREE_IMAGE_FORMAT format = FIF_PNG,
                       int position = 0, int x_offset = 0, int y_offset = 0) {
    // The counter in the name keeps every file of one test distinct.
    const std::string path = folder_.path() + "mark" + std::to_string(files_++);
    const Picture pic = FilledPicture(width, height, colour);
    EXPECT_TRUE(FreeImage_Save(format, pic.get(), path.c_str(), 0));
    Settings s = DefaultSettings();
    s.do_watermark = codes::kImageWatermark;
    s.image = path;
    s.image_position = static_cast<std::int8_t>(position);
    s.image_x_offset = x_offset;
    s.image_y_offset = y_offset;
    return s;
  }

  static Picture Draw(Picture pic, const Settings& s) {
    const Size size = SizeOf(pic);
    return DrawWatermark(std::move(pic), size, s, PlaceholderValues{}, nullptr);
  }

  ScopedTempDir folder_;
  int files_ = 0;
};

// The bounding box of the pixels that differ from `background`.
PixelRect Changed(const Picture& pic, Rgb background) {
  // The starting values lie outside any coordinate, so the first differing pixel sets all four; if
  // right is still -1, nothing differed and the result is the empty rectangle.
  int left = 1 << 20, top = 1 << 20, right = -1, bottom = -1;
  for (int y = 0; y < SizeOf(pic).height; ++y)
    for (int x = 0; x < SizeOf(pic).width; ++x)
      if (ColourAt(pic, x, y) != background) {
        left = std::min(left, x), top = std::min(top, y);
        right = std::max(right, x), bottom = std::max(bottom, y);
      }
  return right < 0 ? PixelRect{} : PixelRect{left, top, right - left + 1, bottom - top + 1};
}

}  // namespace

TEST_F(ImageWatermark, LoadsPngBmpAndJpegButNothingElse) {
  for (FREE_IMAGE_FORMAT format : {FIF_PNG, FIF_BMP, FIF_JPEG}) {
    SCOPED_TRACE(format);
    const Settings s = WithPicture(8, 4, kRed, format);
    const Picture loaded = LoadWatermarkPicture(s.image);
    ASSERT_TRUE(loaded);
    EXPECT_EQ((Size{8, 4}), SizeOf(loaded));
  }
  // The TIFF file is saved but not loaded; a missing file is not loaded either.
  EXPECT_FALSE(LoadWatermarkPicture(WithPicture(8, 4, kRed, FIF_TIFF).image));
  EXPECT_FALSE(LoadWatermarkPicture(folder_.path() + "missing.png"));
}

TEST_F(ImageWatermark, LayerScalesAlphaAndTurnsGrey) {
  Settings s = WithPicture(2, 2, kRed);
  s.image_greyscale = 1;
  s.image_opacity = 128;
  const Picture layer = ImageLayer(LoadWatermarkPicture(s.image), s);
  ASSERT_EQ(32u, FreeImage_GetBPP(layer.get()));
  EXPECT_EQ((Rgb{76, 76, 76}), ColourAt(layer, 1, 1));  // 77 x 255 / 256
  EXPECT_EQ(128, AlphaAt(layer, 1, 1));
  // A picture's own alpha is scaled too.
  Picture translucent = FilledPicture(2, 2, kRed, 32);
  RGBQUAD half_red = {0, 0, 255, 100};
  FreeImage_SetPixelColor(translucent.get(), 0, 0, &half_red);
  const Picture scaled = ImageLayer(translucent, s);
  // The picture's own alpha of 100, scaled by an opacity of 128, gives 50.
  EXPECT_EQ(50, AlphaAt(scaled, 0, 1));
}

TEST_F(ImageWatermark, AnOpaqueLayerKeepsItsColours) {
  Settings s = WithPicture(4, 4, kRed);
  // An opaque red layer over white stays exactly red.
  EXPECT_EQ(kRed, ColourAt(Draw(FilledPicture(10, 10, kWhite), s), 0, 0));
  s.image_greyscale = 1;
  EXPECT_EQ((Rgb{76, 76, 76}), ColourAt(Draw(FilledPicture(10, 10, kWhite), s), 3, 3));
}

TEST_F(ImageWatermark, IsCroppedToThePicture) {
  // A 60 x 50 layer on a 40 x 30 picture is cropped to the room: the picture keeps its size and is
  // red to both corners.
  const Picture pic = Draw(FilledPicture(40, 30, kWhite), WithPicture(60, 50, kRed));
  EXPECT_EQ((Size{40, 30}), SizeOf(pic));
  EXPECT_EQ(kRed, ColourAt(pic, 0, 0));
  EXPECT_EQ(kRed, ColourAt(pic, 39, 29));
}

TEST_F(ImageWatermark, SitsAtItsPositionInsideTheFrame) {
  // 100 - 10 - 10 = 80 across and 80 - 10 - 6 = 64 down.
  Settings s = WithPicture(10, 6, kRed, FIF_PNG, 8, 10, 10);  // BOTTOMRIGHT
  EXPECT_EQ((PixelRect{80, 64, 10, 6}), Changed(Draw(FilledPicture(100, 80, kWhite), s), kWhite));
  s.image_position = 0;
  s.image_boundary = 1;
  s.do_frame = codes::kSolidFrame;
  // Position 0 with the boundary set: the frame's 20 pixels plus the offset of 10 put the layer at
  // 30, 30.
  s.solid_left = s.solid_top = 20;
  s.solid_right = s.solid_bottom = 0;
  // The frame itself is not drawn here: only the room it leaves counts.
  EXPECT_EQ((PixelRect{30, 30, 10, 6}), Changed(Draw(FilledPicture(100, 80, kWhite), s), kWhite));
}

TEST_F(ImageWatermark, TurnsTheLayerBeforePlacingIt) {
  Settings s = WithPicture(30, 10, kRed);
  s.watermark_image_rotation = 90;
  // At position 0, the 30 x 10 layer turned by 90 degrees covers 10 x 30 from the top left.
  EXPECT_EQ((PixelRect{0, 0, 10, 30}), Changed(Draw(FilledPicture(100, 80, kWhite), s), kWhite));
}

TEST_F(ImageWatermark, LeavesThePictureWhenTheLayerHasNoPlace) {
  struct Case {
    const char* what;
    int position, x_offset, y_offset;
  };

  // Each case draws a 50 x 10 layer on a 40 x 30 picture, and none of them may change a pixel.
  const Case cases[] = {
      {"negative offset: the paste is refused", 0, -5, 0},
      // The negative offset keeps the crop from trimming the layer to the room.
      {"centred and wider than the picture", 4, -20, 0},
      {"offset as large as the picture: nothing left after cropping", 0, 40, 0},
      {"offset beyond the picture", 0, 0, 100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Settings s = WithPicture(50, 10, kRed, FIF_PNG, c.position, c.x_offset, c.y_offset);
    // Starting from 8 bits shows that the picture is still made 24-bit when no layer is pasted.
    Picture grey = Adopt(FreeImage_ConvertTo8Bits(FilledPicture(40, 30, kWhite).get()));
    const Picture pic = Draw(std::move(grey), s);
    ASSERT_TRUE(pic);
    EXPECT_EQ(24u, FreeImage_GetBPP(pic.get()));
    EXPECT_EQ(PixelRect{}, Changed(pic, kWhite));
  }
}

TEST_F(ImageWatermark, MissingFileLeavesThePicture) {
  Settings s = WithPicture(5, 5, kRed);
  // With the file gone, no layer is made and the picture comes back unchanged.
  s.image = folder_.path() + "gone.png";
  const Picture pic = Draw(FilledPicture(20, 20, kWhite), s);
  EXPECT_EQ(PixelRect{}, Changed(pic, kWhite));
}

TEST(TextWatermark, DefaultsPutTheBoxTenPixelsFromTheBottomRight) {
  Settings s = DefaultSettings();
  s.do_watermark = codes::kTextWatermark;
  s.text = "Marlenta";
  // A fully opaque blue background makes the whole box differ from white, so Changed finds its
  // edges.
  s.back_opacity = 255;
  s.back_color = "0000FF";
  const auto font = LoadWatermarkFont(s);
  ASSERT_TRUE(font);
  const Picture pic = DrawWatermark(FilledPicture(300, 200, kWhite), {300, 200}, s,
                                    PlaceholderValues{}, font.get());
  const PixelRect box = Changed(pic, kWhite);
  EXPECT_EQ(300 - 10, box.x + box.width);
  EXPECT_EQ(200 - 10, box.y + box.height);
  // Wide enough to hold the text, not just a speck.
  EXPECT_GT(box.width, 50);

  // Turned by 90 degrees the box stands upright: width and height swap.
  s.text_rotation = 90;
  const PixelRect turned = Changed(DrawWatermark(FilledPicture(300, 200, kWhite), {300, 200}, s,
                                                 PlaceholderValues{}, font.get()),
                                   kWhite);
  // The turned box keeps its right edge 10 pixels from the picture's edge.
  EXPECT_EQ(box.width, turned.height);
  EXPECT_EQ(box.height, turned.width);
  EXPECT_EQ(300 - 10, turned.x + turned.width);
}

TEST(TextWatermark, WithoutAFontOnlyMakesThePictureTwentyFourBit) {
  Settings s = DefaultSettings();
  s.do_watermark = codes::kTextWatermark;
  // Without a font no text layer is made, but the picture was already converted to 24 bits before
  // that.
  Picture grey = Adopt(FreeImage_Allocate(20, 20, 8));
  const Picture pic = DrawWatermark(std::move(grey), {20, 20}, s, PlaceholderValues{}, nullptr);
  ASSERT_TRUE(pic);
  EXPECT_EQ(24u, FreeImage_GetBPP(pic.get()));
  // With no watermark, DrawWatermark returns before any conversion, so the picture stays 8-bit.
  s.do_watermark = codes::kNoWatermark;
  Picture untouched = Adopt(FreeImage_Allocate(20, 20, 8));
  EXPECT_EQ(
      8u,
      FreeImage_GetBPP(
          DrawWatermark(std::move(untouched), {20, 20}, s, PlaceholderValues{}, nullptr).get()));
}
