/*
 * Builds the single table of setting rows in a fixed order and answers every question other code
 * asks of it: lookup by group and key, by option name, by field or by format, enabling conditions,
 * value checks, and the conversions between a row's text and the member it names. BuildRows
 * creates the rows once through a small chained builder; they live in a function-local static
 * vector and are handed out as a span or as pointers that stay valid for the program's life. A
 * reset text may be a placeholder that DefaultText resolves from a ResetContext before StoreText
 * parses it into the record. Text-to-number conversion here is the configuration-file kind,
 * decimal only and wrapping, unlike the option readers in option_value.cpp.
 */
#include "settings/settings_table.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <deque>
#include <type_traits>

#include "settings/formats.h"
#include "settings/number_text.h"
#include "settings/value_names.h"

namespace {

using S = Settings;
using O = OptionKind;

constexpr std::string_view kDefaultText = "Made with Marlenta by Quillorb";
// Reset value of the Font Colors and Back Colors lists, one colour code per item, in the same form
// as the colour settings' own values.
constexpr std::string_view kColourChoices =
    "000000,FFFFFF,FF0000,FF8000,FFFF00,008000,00FFFF,0000FF,8000FF";

// Keeps the texts made for the generated rows for as long as the table lives.
std::string_view Keep(std::string text) {
  // A deque never moves its elements when one is appended, unlike a vector, so the string_views
  // handed out earlier stay valid; generated rows keep their keys and option names as views into
  // these texts.
  static std::deque<std::string> kept;
  return kept.emplace_back(std::move(text));
}

// Passes each byte through unsigned char, so bytes above 127 reach toupper as non-negative values.
std::string UpperAscii(std::string_view text) {
  std::string upper(text);
  for (char& c : upper)
    c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return upper;
}

// The builder keeps one line per setting; the group is set once per block.
class Table {
 public:
  // The group is stored as a view in every row added after this call, so the name passed must
  // outlive the table.
  void Group(std::string_view name) { group_ = name; }

  // Returns a reference for the chained builder calls; it is only good until the next Add, since
  // push_back may reallocate rows_.
  SettingRow& Add(std::string_view key, Kind kind, Field field, std::string_view reset) {
    rows_.push_back(SettingRow{group_, key, kind, field, reset, reset});
    return rows_.back();
  }

  // One bit depth per catalogue format, `TIFF BPP` set by `--TIFF-BPP`.
  void BitDepths() {
    // One row per catalogue entry, settings-only ones included, so 23 rows from "BMP BPP" to "PSD
    // BPP"; each names its format by the same index that OutputCatalogueIndex returns.
    const std::span<const OutputFormat> catalogue = OutputCatalogue();
    for (std::size_t i = 0; i < catalogue.size(); ++i) {
      // "jp2" becomes key "JP2 BPP" and option "--JP2-BPP"; both are built at run time, so they go
      // through Keep.
      const std::string upper = UpperAscii(catalogue[i].extension);
      Add(Keep(upper + " BPP"), Kind::kInt, FormatBitDepth{i}, "0")
          .Format(catalogue[i].extension)
          .Opt(Keep("--" + upper + "-BPP"), O::kInteger)
          .Label("Bits Per Pixel")
          .Checks(Check::kBitDepth);
    }
  }

  // Moves the rows out, leaving the builder without rows.
  std::vector<SettingRow> Take() { return std::move(rows_); }

 private:
  std::string_view group_;
  std::vector<SettingRow> rows_;
};

// Row order matters: FindRow, FindOption and FindSetting return the first match, ResetSettings
// stores in this order, and FormatRows and Dependants list rows in it. A field listed in two rows
// would only ever be found in the first by FindRow.
std::vector<SettingRow> BuildRows() {
  namespace n = names;
  constexpr auto kByName = SaveRule::kNameFlag;
  Table t;
  // clang-format off
  t.Group("General");
  // Key lookups ignore case, so a configuration line "cfg" still finds this row.
  t.Add("CFG", Kind::kInt, &S::cfg, "19").Absent("0");
  t.Add("Language", Kind::kText, &S::language, "en").Label("Language");
  t.Add("Update Range", Kind::kInt, &S::update_range, "2").Names(n::kUpdateRange).Label("Check For Updates");
  // kDefaultNow is a placeholder that DefaultText replaces with the context's current time at
  // reset.
  t.Add("Update Date", Kind::kDate, &S::update_date, kDefaultNow);
  t.Add("Save Window Position", Kind::kFlag, &S::save_window_position, "1").Label("Save window position");

  t.Group("Window");
  t.Add("IsMaximized", Kind::kFlag, &S::is_maximized, "0");
  t.Add("Width", Kind::kInt, &S::width, "510");
  t.Add("Height", Kind::kInt, &S::height, "330");
  // DefaultText centres the window: on a 1920 by 1080 desktop X is (1920 - 510) / 2 = 705 and Y is
  // (1080 - 330) / 2 = 375, the 510 and 330 matching the Width and Height defaults above; on a
  // desktop no wider than 510, X is 100.
  t.Add("X", Kind::kInt, &S::x, kDefaultCentreX).Absent("100");
  t.Add("Y", Kind::kInt, &S::y, kDefaultCentreY).Absent("100");

  t.Group("Interface");
  t.Add("UI Theme", Kind::kText, &S::ui_theme, "handdrawn").Label("UI Theme");
  t.Add("UI Size", Kind::kInt, &S::ui_size, "2").Names(n::kIconSize).Label("UI Size");

  t.Group(kInputGroup);
  // Input and Output both have a "Format" key, so FindSetting tells them apart by group alone; the
  // reset comes from the context's first input extension.
  t.Add("Format", Kind::kText, &S::input_format, kDefaultFirstInput).Label("Input Format");
  t.Add("DDS Load As", Kind::kInt, &S::dds_load_as, "0").Format("dds").Names(n::kDdsLoadAs).Opt("--DDS-LOAD-AS", O::kName).Label("Load As");
  t.Add("GIF Frame Loading", Kind::kInt, &S::gif_frame_loading, "0").Format("gif").Names(n::kFrameLoading).Opt("--GIF-FRAME-LOADING", O::kName).Label("Frame Loading");
  t.Add("ICO Frame Loading", Kind::kInt, &S::ico_frame_loading, "0").Format("ico").Names(n::kFrameLoading).Opt("--ICO-FRAME-LOADING", O::kName).Label("Frame Loading");
  t.Add("PSD Color Mode", Kind::kInt, &S::psd_color_mode, "0").Format("psd").Names(n::kColorMode).Opt("--PSD-COLOR-MODE", O::kName).Label("Color Mode");
  t.Add("RAW Load As", Kind::kInt, &S::raw_load_as, "0").Format("raw").Names(n::kRawLoadAs).Opt("--RAW-LOAD-AS", O::kName).Label("Load As");
  // FormatRows gathers rows by group and format, so these three come back for "raw" together with
  // RAW Load As and RAW Tone Mapping, in table order.
  t.Add("RAW Header Size", Kind::kInt, &S::raw_header_size, "0").Format("raw").Opt("--RAW-HEADER-SIZE", O::kInteger).Label("Header Size").Unit("Bytes").When(&S::raw_load_as, {1, 2});
  t.Add("RAW Image Width", Kind::kInt, &S::raw_image_width, "0").Format("raw").Opt("--RAW-WIDTH", O::kInteger).Label("Image Width").Unit("Pixels").When(&S::raw_load_as, {1, 2});
  t.Add("RAW Image Height", Kind::kInt, &S::raw_image_height, "0").Format("raw").Opt("--RAW-HEIGHT", O::kInteger).Label("Image Height").Unit("Pixels").When(&S::raw_load_as, {1, 2});
  t.Add("RAW Tone Mapping", Kind::kInt, &S::raw_tone_mapping, "2").Format("raw").Names(n::kRawToneMapping).Opt("--RAW-TONE-MAPPING", O::kName).Label("Tone Mapping").When(&S::raw_load_as, {4, 5});
  t.Add("TIFF Frame Loading", Kind::kInt, &S::tiff_frame_loading, "0").Format("tiff").Names(n::kFrameLoading).Opt("--TIFF-FRAME-LOADING", O::kName).Label("Frame Loading");

  t.Group(kOutputGroup);
  t.Add("Format", Kind::kText, &S::output_format, kDefaultFirstOutput).Label("Output Format");
  // Placed right after the output Format row, so the 23 bit depth rows sit in the Output group
  // ahead of the per-format options.
  t.BitDepths();
  t.Add("BMP Compression", Kind::kInt, &S::bmp_compression, "0").Format("bmp").Names(n::kBmpCompression).Decode(n::kCompression).Opt("--BMP-COMPRESSION", O::kName).Label("Compression").Saves(kByName);
  t.Add("BMP Color Table", Kind::kInt, &S::bmp_color_table, "0").Format("bmp").Names(n::kBmpColorTable).Opt("--BMP-COLOR-TABLE", O::kName).Label("Color Table");
  t.Add("EXR Compression", Kind::kInt, &S::exr_compression, "0").Format("exr").Names(n::kExrCompression).Decode(n::kCompression).Opt("--EXR-COMPRESSION", O::kName).Label("Compression").Saves(kByName);
  // Within and Checks(kInRange) together make PassesCheck reject a quality of 0 or 101 and give
  // the preferences page a slider from 1 to 100.
  t.Add("JPG Quality", Kind::kInt, &S::jpg_quality, "95").Format("jpg").Opt("--JPG-QUALITY", O::kInteger).Label("Image Quality").Within(1, 100).Checks(Check::kInRange).Saves(SaveRule::kNumber);
  t.Add("JPG Chroma", Kind::kInt, &S::jpg_chroma, "0").Format("jpg").Names(n::kJpgChroma).Opt("--JPG-CHROMA", O::kName).Label("Chroma Subsampling").Debug("JPG Chroma Subsampling").Saves(kByName);
  t.Add("JPG Save As", Kind::kInt, &S::jpg_save_as, "0").Format("jpg").Names(n::kJpgSaveAs).Opt("--JPG-SAVE-AS", O::kName).Label("Save As").Saves(kByName);
  t.Add("PNG Compression", Kind::kInt, &S::png_compression, "0").Format("png").Names(n::kPngCompression).Decode(n::kCompression).Opt("--PNG-COMPRESSION", O::kName).Label("Compression").Saves(kByName);
  t.Add("PNG Interlaced", Kind::kFlag, &S::png_interlaced, "0").Format("png").Opt("--PNG-INTERLACED", O::kFlag).Label("Interlaced").Saves(SaveRule::kFlagWhenOn, 0x0200);  // PNG_INTERLACED
  t.Add("TGA Compression", Kind::kInt, &S::tga_compression, "0").Format("tga").Names(n::kTgaCompression).Decode(n::kCompression).Opt("--TGA-COMPRESSION", O::kName).Label("Compression").Saves(kByName);
  t.Add("TIFF Compression", Kind::kInt, &S::tiff_compression, "0").Format("tiff").Names(n::kTiffCompression).Decode(n::kCompression).Opt("--TIFF-COMPRESSION", O::kName).Label("Compression").Saves(kByName);
  t.Add("TIFF Color Mode", Kind::kInt, &S::tiff_color_mode, "0").Format("tiff").Names(n::kTiffColorMode).Opt("--TIFF-COLOR-MODE", O::kName).Label("Color Mode").Saves(kByName);
  t.Add("WEBP Quality", Kind::kInt, &S::webp_quality, "100").Format("webp").Opt("--WEBP-QUALITY", O::kInteger).Label("Image Quality").Within(1, 100).Checks(Check::kInRange).Saves(SaveRule::kNumberButFlagAtTop, 0x0100);  // WEBP_LOSSLESS

  t.Group("Transform");
  t.Add("Do Image Rotation", Kind::kFlag, &S::do_image_rotation, "0").Label("Image Rotation");
  t.Add("Image Rotation Type", Kind::kCode, &S::image_rotation_type, "0").Names(n::kRotationType).Opt("--ROTATION-TYPE", O::kName).Label("Rotation Type").When(&S::do_image_rotation).Debug("Image Rotation Type");
  t.Add("Image Rotation", Kind::kInt, &S::transform_image_rotation, "0").Opt("--ROTATION", O::kInteger).Turns(&S::do_image_rotation).Label("Rotation Angle").Within(0, 360).When(&S::do_image_rotation).Debug("Image Rotation");
  t.Add("Image Rotation Back Color", Kind::kColour, &S::image_rotation_back_color, "000000").Opt("--ROTATION-BACK-COLOR", O::kText).Label("Background Color").When(&S::do_image_rotation).Debug("Image Rotation Back Color");
  t.Add("Do Image Resize", Kind::kFlag, &S::do_image_resize, "0").Label("Image Resize");
  t.Add("Image Width", Kind::kInt, &S::image_width, "0").Opt("--WIDTH", O::kInteger).Turns(&S::do_image_resize).Label("Image Width").UnitIn(&S::image_width_unit).When(&S::do_image_resize).Debug("Width").Checks(Check::kNotZero);
  t.Add("Image Width Unit", Kind::kCode, &S::image_width_unit, "0").Names(n::kUnit).Opt("--WIDTH-UNIT", O::kName).When(&S::do_image_resize);
  t.Add("Image Height", Kind::kInt, &S::image_height, "0").Opt("--HEIGHT", O::kInteger).Turns(&S::do_image_resize).Label("Image Height").UnitIn(&S::image_height_unit).When(&S::do_image_resize).Debug("Height").Checks(Check::kNotZero);
  t.Add("Image Height Unit", Kind::kCode, &S::image_height_unit, "0").Names(n::kUnit).Opt("--HEIGHT-UNIT", O::kName).When(&S::do_image_resize);
  t.Add("Keep Aspect Ratio", Kind::kFlag, &S::keep_aspect_ratio, kDefaultKeepAspect).Absent("1").Opt("--KEEP-ASPECT-RATIO", O::kFlag).Label("Keep Aspect Ratio").When(&S::do_image_resize).Debug("Keep Aspect Ratio");
  t.Add("Image Resize Type", Kind::kCode, &S::image_resize_type, "0").Names(n::kResizeType).Opt("--RESIZE-TYPE", O::kName).Label("Resize Type").When(&S::do_image_resize).Debug("Image Resize Type");
  t.Add("Image Resize Algorithm", Kind::kCode, &S::image_resize_algorithm, "3").Names(n::kResizeAlgorithm).Opt("--RESIZE-ALGORITHM", O::kName).Label("Resize Algorithm").When(&S::do_image_resize).Debug("Image Resize Algorithm");
  t.Add("Do Image Flip Horizontal", Kind::kFlag, &S::do_image_flip_horizontal, "0").Opt("--FLIP-HORIZONTAL", O::kFlag).Label("Image Flip Horizontal").Debug("Flip Horizontal");
  t.Add("Do Image Flip Vertical", Kind::kFlag, &S::do_image_flip_vertical, "0").Opt("--FLIP-VERTICAL", O::kFlag).Label("Image Flip Vertical").Debug("Flip Vertical");

  t.Group("Adjustment");
  // The rows below name it in When, yet IsEnabled never lets it disable them, while SwitchedOn
  // does require it.
  t.Add("Do Image Color Correction", Kind::kFlag, &S::do_image_color_correction, "0").Derived();
  t.Add("Image Brightness", Kind::kInt, &S::image_brightness, "0").Opt("--BRIGHTNESS", O::kInteger).Turns(&S::do_image_color_correction).Label("Image Brightness").Within(-100, 100).When(&S::do_image_color_correction).Debug("Brightness").Checks(Check::kInRange);
  t.Add("Image Contrast", Kind::kInt, &S::image_contrast, "0").Opt("--CONTRAST", O::kInteger).Turns(&S::do_image_color_correction).Label("Image Contrast").Within(-100, 100).When(&S::do_image_color_correction).Debug("Contrast").Checks(Check::kInRange);
  // The reset text matches FieldText's six-decimal form, so an unchanged gamma is written back as
  // exactly "1.000000"; the low bound 0.01 is held by a float a little under 0.01, which is why
  // PassesCheck compares in float.
  t.Add("Image Gamma", Kind::kFloat, &S::image_gamma, "1.000000").Opt("--GAMMA", O::kDecimal).Turns(&S::do_image_color_correction).Label("Image Gamma").Within(0.01, 9.99).When(&S::do_image_color_correction).Debug("Gamma").Checks(Check::kInRange);
  t.Add("Image Invert", Kind::kFlag, &S::image_invert, "0").Opt("--INVERT", O::kFlag).Turns(&S::do_image_color_correction).Label("Image Invert").When(&S::do_image_color_correction).Debug("Invert");
  t.Add("Do Image Greyscale", Kind::kFlag, &S::do_image_greyscale, "0").Opt("--GREYSCALE", O::kFlag).Label("Image Greyscale").Debug("Greyscale");
  t.Add("Do Image Threshold", Kind::kFlag, &S::do_image_threshold, "0").Label("Image Threshold");
  t.Add("Image Threshold", Kind::kInt, &S::image_threshold, "0").Opt("--THRESHOLD", O::kInteger).Turns(&S::do_image_threshold).Label("Threshold Level").Within(0, 255).When(&S::do_image_threshold).Debug("Image Threshold");
  t.Add("Do Image Dither", Kind::kFlag, &S::do_image_dither, "0").Label("Image Dither");
  t.Add("Image Dither Algorithm", Kind::kCode, &S::image_dither_algorithm, "0").Names(n::kDitherAlgorithm).Opt("--DITHER", O::kName).Turns(&S::do_image_dither).Label("Dither Algorithm").When(&S::do_image_dither).Debug("Image Dithering Algorithm");

  t.Group("Frame");
  // Shared by the nine solid frame rows below, which are enabled only while do_frame holds
  // kSolidFrame.
  const std::initializer_list<int> solid = {codes::kSolidFrame};
  t.Add("Do Frame", Kind::kCode, &S::do_frame, "0").Names(n::kFrame).Label("Frame Type").Debug("Frame");
  t.Add("Solid Left", Kind::kInt, &S::solid_left, "0").Opt("--FR-SOLID-LEFT", O::kInteger).Turns(&S::do_frame).Label("Left").Unit("Pixels").When(&S::do_frame, solid).Debug("Frame left");
  t.Add("Solid Right", Kind::kInt, &S::solid_right, "0").Opt("--FR-SOLID-RIGHT", O::kInteger).Turns(&S::do_frame).Label("Right").Unit("Pixels").When(&S::do_frame, solid).Debug("Frame right");
  t.Add("Solid Top", Kind::kInt, &S::solid_top, "0").Opt("--FR-SOLID-TOP", O::kInteger).Turns(&S::do_frame).Label("Top").Unit("Pixels").When(&S::do_frame, solid).Debug("Frame top");
  t.Add("Solid Bottom", Kind::kInt, &S::solid_bottom, "0").Opt("--FR-SOLID-BOTTOM", O::kInteger).Turns(&S::do_frame).Label("Bottom").Unit("Pixels").When(&S::do_frame, solid).Debug("Frame bottom");
  t.Add("Solid Left Color", Kind::kColour, &S::solid_left_color, "000000").Opt("--FR-SOLID-LEFT-COLOR", O::kText).Label("Left Color").When(&S::do_frame, solid).Debug("Frame left color");
  t.Add("Solid Right Color", Kind::kColour, &S::solid_right_color, "000000").Opt("--FR-SOLID-RIGHT-COLOR", O::kText).Label("Right Color").When(&S::do_frame, solid).Debug("Frame right color");
  t.Add("Solid Top Color", Kind::kColour, &S::solid_top_color, "000000").Opt("--FR-SOLID-TOP-COLOR", O::kText).Label("Top Color").When(&S::do_frame, solid).Debug("Frame top color");
  t.Add("Solid Bottom Color", Kind::kColour, &S::solid_bottom_color, "000000").Opt("--FR-SOLID-BOTTOM-COLOR", O::kText).Label("Bottom Color").When(&S::do_frame, solid).Debug("Frame bottom color");
  // Inside profiles FindOption finds this row by "--WM-SOLID-OPACITY" instead of
  // "--FR-SOLID-OPACITY", and there the latter finds no row at all.
  t.Add("Solid Opacity", Kind::kInt, &S::solid_opacity, "255").Opt("--FR-SOLID-OPACITY", O::kInteger).InProfileAs("--WM-SOLID-OPACITY").Label("Opacity").Within(1, 255).When(&S::do_frame, solid).Debug("Frame opacity");

  t.Group("Watermark");
  const std::initializer_list<int> text = {codes::kTextWatermark};
  const std::initializer_list<int> image = {codes::kImageWatermark};
  t.Add("Do Watermark", Kind::kCode, &S::do_watermark, "0").Names(n::kWatermark).Label("Watermark Type").Debug("Watermark");
  t.Add("Text", Kind::kText, &S::text, kDefaultText).Opt("--WM-TEXT", O::kText).Turns(&S::do_watermark, codes::kTextWatermark).Label("Text").When(&S::do_watermark, text).Debug("Watermark text");
  // Has no option or label and is stored like any other text; the Font row below names it with
  // ChoicesFrom.
  t.Add("Fonts", Kind::kText, &S::fonts, "Arial,Tahoma,Verdana");
  t.Add("Font", Kind::kText, &S::font, "Arial").Opt("--WM-FONT", O::kText).Label("Font").ChoicesFrom(&S::fonts).When(&S::do_watermark, text).Debug("Watermark font");
  t.Add("Font Size", Kind::kInt, &S::font_size, "14").Opt("--WM-FONT-SIZE", O::kInteger).Label("Font Size").Unit("Points").When(&S::do_watermark, text).Debug("Watermark font size");
  t.Add("Font Leading", Kind::kInt, &S::font_leading, "0").Opt("--WM-FONT-LEADING", O::kInteger).Label("Font Leading").Unit("Pixels").When(&S::do_watermark, text).Debug("Watermark font leading");
  t.Add("Font Colors", Kind::kText, &S::font_colors, kColourChoices);
  t.Add("Font Color", Kind::kColour, &S::font_color, "FFFFFF").Opt("--WM-FONT-COLOR", O::kText).Label("Font Color").ChoicesFrom(&S::font_colors).When(&S::do_watermark, text).Debug("Watermark font color");
  t.Add("Font Style", Kind::kCode, &S::font_style, "0").Names(n::kFontStyle).Opt("--WM-FONT-STYLE", O::kName).Label("Font Style").When(&S::do_watermark, text).Debug("Watermark font style");
  t.Add("Font Effect", Kind::kCode, &S::font_effect, "0").Names(n::kFontEffect).Opt("--WM-FONT-EFFECT", O::kName).Label("Font Effect").When(&S::do_watermark, text).Debug("Watermark font effect");
  t.Add("Text Antialiasing", Kind::kFlag, &S::text_antialiasing, "0").Opt("--WM-TEXT-ANTIALIASING", O::kFlag).Label("Antialiasing").When(&S::do_watermark, text).Debug("Watermark text antialiasing");
  t.Add("Text Alignment", Kind::kCode, &S::text_alignment, "0").Names(n::kTextAlignment).Opt("--WM-TEXT-ALIGNMENT", O::kName).Label("Text Alignment").When(&S::do_watermark, text).Debug("Watermark text alignment");
  t.Add("Text Padding", Kind::kInt, &S::text_padding, "0").Opt("--WM-TEXT-PADDING", O::kInteger).Label("Text Padding").Unit("Pixels").When(&S::do_watermark, text).Debug("Watermark text padding");
  t.Add("Text Opacity", Kind::kInt, &S::text_opacity, "255").Opt("--WM-TEXT-OPACITY", O::kInteger).Label("Text Opacity").Within(1, 255).When(&S::do_watermark, text).Debug("Watermark text opacity");
  t.Add("Back Colors", Kind::kText, &S::back_colors, kColourChoices);
  t.Add("Back Color", Kind::kColour, &S::back_color, "000000").Opt("--WM-BACK-COLOR", O::kText).Label("Background Color").ChoicesFrom(&S::back_colors).When(&S::do_watermark, text).Debug("Watermark background color");
  t.Add("Back Opacity", Kind::kInt, &S::back_opacity, "1").Opt("--WM-BACK-OPACITY", O::kInteger).Label("Background Opacity").Within(1, 255).When(&S::do_watermark, text).Debug("Watermark background opacity");
  t.Add("Text Boundary", Kind::kCode, &S::text_boundary, "0").Names(n::kBoundary).Opt("--WM-TEXT-BOUNDARY", O::kName).Label("Boundary").When(&S::do_watermark, text).Debug("Watermark boundary");
  t.Add("Text Position", Kind::kCode, &S::text_position, "8").Names(n::kPosition).Opt("--WM-TEXT-POSITION", O::kName).Label("Position").When(&S::do_watermark, text).Debug("Watermark position");
  t.Add("Text X Offset", Kind::kInt, &S::text_x_offset, "10").Opt("--WM-TEXT-X-OFFSET", O::kInteger).Label("X-Offset").Unit("Pixels").When(&S::do_watermark, text).Debug("Watermark offset (x/y)", "/", &S::text_y_offset);
  t.Add("Text Y Offset", Kind::kInt, &S::text_y_offset, "10").Opt("--WM-TEXT-Y-OFFSET", O::kInteger).Label("Y-Offset").Unit("Pixels").When(&S::do_watermark, text);
  t.Add("Text Rotation", Kind::kInt, &S::text_rotation, "0").Opt("--WM-TEXT-ROTATION", O::kInteger).Label("Rotation Angle").Within(0, 360).When(&S::do_watermark, text).Debug("Watermark rotation");
  // The font check waits for the last text line, the picture check for the last picture line.
  t.Add("Text Size", Kind::kCode, &S::text_size, "0").Names(n::kSize).Opt("--WM-TEXT-SIZE", O::kName).Label("Size").When(&S::do_watermark, text).Debug("Watermark size/mode").Checks(Check::kWatermarkFont);
  // Its switch is Text Size, itself switched by Do Watermark, so SwitchedOn requires both
  // conditions.
  t.Add("Text Scale", Kind::kInt, &S::text_scale, "10").Label("Scale").Within(1, 200).When(&S::text_size, {1});
  t.Add("Image", Kind::kText, &S::image, "").Opt("--WM-IMAGE", O::kText).Turns(&S::do_watermark, codes::kImageWatermark).Label("Image").When(&S::do_watermark, image).Debug("Watermark image");
  t.Add("Image Greyscale", Kind::kFlag, &S::image_greyscale, "0").Opt("--WM-IMAGE-GREYSCALE", O::kFlag).Label("Image Greyscale").When(&S::do_watermark, image).Debug("Watermark greyscale");
  t.Add("Image Opacity", Kind::kInt, &S::image_opacity, "255").Opt("--WM-IMAGE-OPACITY", O::kInteger).Label("Opacity").Within(1, 255).When(&S::do_watermark, image).Debug("Watermark opacity");
  t.Add("Image Boundary", Kind::kCode, &S::image_boundary, "0").Names(n::kBoundary).Opt("--WM-IMAGE-BOUNDARY", O::kName).Label("Boundary").When(&S::do_watermark, image).Debug("Watermark boundary");
  t.Add("Image Position", Kind::kCode, &S::image_position, "8").Names(n::kPosition).Opt("--WM-IMAGE-POSITION", O::kName).Label("Position").When(&S::do_watermark, image).Debug("Watermark position");
  t.Add("Image X Offset", Kind::kInt, &S::image_x_offset, "10").Opt("--WM-IMAGE-X-OFFSET", O::kInteger).Label("X-Offset").Unit("Pixels").When(&S::do_watermark, image).Debug("Watermark offset (x/y)", "/", &S::image_y_offset);
  t.Add("Image Y Offset", Kind::kInt, &S::image_y_offset, "10").Opt("--WM-IMAGE-Y-OFFSET", O::kInteger).Label("Y-Offset").Unit("Pixels").When(&S::do_watermark, image);
  t.Add("Image Rotation", Kind::kInt, &S::watermark_image_rotation, "0").Opt("--WM-IMAGE-ROTATION", O::kInteger).Label("Rotation Angle").Within(0, 360).When(&S::do_watermark, image).Debug("Watermark rotation");
  t.Add("Image Size", Kind::kCode, &S::image_size, "0").Names(n::kSize).Opt("--WM-IMAGE-SIZE", O::kName).Label("Size").When(&S::do_watermark, image).Debug("Watermark size/mode").Checks(Check::kWatermarkImage);
  t.Add("Image Scale", Kind::kInt, &S::image_scale, "10").Label("Scale").Within(1, 200).When(&S::image_size, {1});

  t.Group("Advanced");
  t.Add("Filename Mask", Kind::kText, &S::filename_mask, "%filename%.%ext%").Opt("--FILENAME-MASK", O::kText).Label("Filename Mask").Debug("Filename Mask");
  t.Add("File Timestamp", Kind::kCode, &S::file_timestamp, "0").Names(n::kFileTimestamp).Opt("--FILE-TIMESTAMP", O::kName).Label("File Timestamp").Debug("File Timestamp");
  // The only date row with an option, and that option is read as a plain integer; enabled only
  // while File Timestamp is codes::kCustomTime.
  t.Add("Custom Timestamp", Kind::kDate, &S::custom_timestamp, kDefaultNow).Opt("--FILE-TIMESTAMP-CUSTOM", O::kInteger).Label("Custom Timestamp").When(&S::file_timestamp, {codes::kCustomTime}).Debug("Custom Timestamp");
  t.Add("Out Folders History", Kind::kFlag, &S::out_folders_history, "1").Names(n::kFoldersHistory).Label("Out Folders History");
  // A code with a range and no names, so ControlOf gives it a slider bounded 1 to 50.
  t.Add("Out Folders Number", Kind::kCode, &S::out_folders_number, "5").Label("Out Folders Number").Within(1, 50);
  // For a flag option ApplyOption stores the row's flag value without reading the text, so any
  // text given with --NO-SUBFOLDERS is ignored.
  t.Add("Keep Subfolders", Kind::kFlag, &S::keep_subfolders, "1").Opt("--NO-SUBFOLDERS", O::kFlag).Sets(0).Label("Keep Subfolders").Debug("Keep Subfolders");

  t.Group("File");
  t.Add("Recent Out Folders", Kind::kText, &S::recent_out_folders, "");
  t.Add("Recent Files", Kind::kText, &S::recent_files, "");

  t.Group("Privacy");
  t.Add("Clean Recent Files", Kind::kFlag, &S::clean_recent_files, "0");
  // clang-format on
  return t.Take();
}

bool EqualNoCase(std::string_view a, std::string_view b) {
  // Compares lengths first, so a prefix never matches: "Image" against "Images" fails.
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::toupper(static_cast<unsigned char>(x))
                  == std::toupper(static_cast<unsigned char>(y));
         });
}

std::string_view TrimBlanks(std::string_view text) {
  const auto blank = [](char c) {
    // Only spaces and tabs are trimmed; any other blank, such as a carriage return, stays and
    // makes a name fail to match.
    return c == ' ' || c == '\t';
  };
  while (!text.empty() && blank(text.front()))
    text.remove_prefix(1);
  while (!text.empty() && blank(text.back()))
    text.remove_suffix(1);
  return text;
}

float ReadConfigFloat(std::string_view text) {
  auto [i, negative] = SkipBlanksAndSign(text);
  // The sign is put back as a leading '-', so "-.5" builds "-.5" and strtof returns -0.5.
  std::string number = negative ? "-" : "";
  while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])))
    number += text[i++];
  if (i < text.size() && text[i] == '.') {
    number += text[i++];
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])))
      number += text[i++];
  }
  return std::strtof(number.c_str(), nullptr);
}

}  // namespace

std::span<const SettingRow> SettingRows() {
  // C++ initialises this local static once, on the first call; the vector is never changed
  // afterwards, so the span and every row pointer the lookups return stay valid.
  static const std::vector<SettingRow> rows = BuildRows();
  return rows;
}

const SettingRow* FindSetting(std::string_view group, std::string_view key) {
  for (const SettingRow& row : SettingRows())
    if (EqualNoCase(row.group, group) && EqualNoCase(row.key, key))
      return &row;
  return nullptr;
}

const SettingRow* FindOption(std::string_view upper_name, bool in_profile) {
  if (upper_name.empty())
    return nullptr;
  for (const SettingRow& row : SettingRows()) {
    // Inside a profile a row's profile key replaces its option name when it has one; the
    // comparison is exact, so callers must pass the name already upper-cased.
    const std::string_view name =
        in_profile && !row.profile_key.empty() ? row.profile_key : row.option;
    if (!name.empty() && name == upper_name)
      return &row;
  }
  return nullptr;
}

const SettingRow* FindRow(const Field& field) {
  for (const SettingRow& row : SettingRows())
    if (row.field == field)
      return &row;
  return nullptr;
}

const SettingRow* BitDepthRow(std::string_view extension) {
  // "tiff" has catalogue index 9 and so finds the "TIFF BPP" row; "tif", only an input alias,
  // finds none.
  const std::optional<std::size_t> format = OutputCatalogueIndex(extension);
  return format ? FindRow(FormatBitDepth{*format}) : nullptr;
}

std::vector<const SettingRow*> FormatRows(std::string_view group, std::string_view extension) {
  std::vector<const SettingRow*> rows;
  for (const SettingRow& row : SettingRows())
    if (row.group == group && !row.format.empty() && row.format == extension)
      rows.push_back(&row);
  return rows;
}

bool ConditionHolds(const Condition& when, const Settings& s) {
  if (!when.field)
    return true;
  // A switch with no row reads as 0 and so counts as off.
  const SettingRow* on = FindRow(*when.field);
  const std::int64_t value = on ? NumericValue(s, *on) : 0;
  if (when.codes == 0)
    return value != 0;
  // With codes set, `codes` is a bit mask of accepted values: a mask of 6, bits 1 and 2, passes
  // for values 1 and 2, and a value below 0 or from 32 up never passes. Without codes, any nonzero
  // value passes.
  return value >= 0 && value < 32 && (when.codes >> value & 1u) != 0;
}

bool SwitchedOn(const SettingRow& row, const Settings& s) {
  // Walks from the row to its switch, then to that switch's own switch, until a row without one or
  // without a row; unlike IsEnabled it also requires derived switches, so brightness is on only
  // while "Do Image Color Correction" is nonzero.
  for (const SettingRow* r = &row; r; r = r->when.field ? FindRow(*r->when.field) : nullptr)
    if (!ConditionHolds(r->when, s))
      return false;
  return true;
}

bool PassesCheck(const SettingRow& row, const Settings& s) {
  switch (row.check) {
    case Check::kInRange:
      // Written so that NaN fails too; floats compare as floats, so that the
      // bounds are those of the stored type.
      return !row.range || VisitField(s, row.field, [&](const auto& value) {
        using T = std::remove_cvref_t<decltype(value)>;
        if constexpr (std::is_same_v<T, std::string>)
          return true;
        else if constexpr (std::is_same_v<T, float>)
          return value >= static_cast<float>(row.range->low)
                 && value <= static_cast<float>(row.range->high);
        else
          return value >= row.range->low && value <= row.range->high;
      });
    case Check::kNotZero:
      // An Image Width or Image Height of 0 fails.
      return NumericValue(s, row) != 0;
    case Check::kBitDepth:
      // row.format is the catalogue extension the bit depth row was made for; 0 always passes, and
      // for dds, pcx and psd, outside the map, 0 is the only depth that passes.
      return IsValidBitDepth(row.format, static_cast<int>(NumericValue(s, row)));
    case Check::kNone:
    case Check::kWatermarkFont:
    case Check::kWatermarkImage:
      // These kinds are not judged from the record here and pass.
      break;
  }
  return true;
}

// Reads optional blanks and sign, then decimal digits up to the first non-digit: "-12px" gives
// -12, and text without digits gives 0.
std::int64_t ReadConfigNumber(std::string_view text) {
  auto [i, negative] = SkipBlanksAndSign(text);
  std::uint64_t value = 0;
  for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i)
    value = value * 10 + static_cast<unsigned>(text[i] - '0');  // wraps like the 32-bit store
  const auto magnitude = static_cast<std::int64_t>(value);
  return negative ? -magnitude : magnitude;
}

std::string DefaultText(const SettingRow& row, std::string_view text, const ResetContext& c) {
  (void)row;
  // A placeholder is replaced only when the reset text equals it as a whole; any other text is
  // returned as written.
  if (text == kDefaultNow)
    return std::to_string(c.now);
  if (text == kDefaultFirstInput)
    return c.first_input_extension;
  if (text == kDefaultFirstOutput)
    return c.first_output_extension;
  // The mapping is inverted: a true keep_proportions gives "0" and a false one gives "1".
  if (text == kDefaultKeepAspect)
    return c.keep_proportions ? "0" : "1";
  if (text == kDefaultCentreX)
    return std::to_string(510 < c.desktop_width ? (c.desktop_width - 510) / 2 : 100);
  if (text == kDefaultCentreY)
    return std::to_string(330 < c.desktop_height ? (c.desktop_height - 330) / 2 : 100);
  return std::string(text);
}

void StoreText(Settings& s, const SettingRow& row, std::string_view text) {
  VisitField(s, row.field, [&](auto& value) {
    using T = std::remove_reference_t<decltype(value)>;
    // Strings are copied, the float goes through ReadConfigFloat and every integer through
    // ReadConfigNumber; "300" stored in an int8 member becomes 44.
    if constexpr (std::is_same_v<T, std::string>)
      value = std::string(text);
    else if constexpr (std::is_same_v<T, float>)
      value = ReadConfigFloat(text);
    else
      value = static_cast<T>(ReadConfigNumber(text));  // int8 keeps the low 8 bits
  });
}

std::string FieldText(const Settings& s, const SettingRow& row) {
  return VisitField(s, row.field, [](const auto& value) -> std::string {
    using T = std::remove_cvref_t<decltype(value)>;
    if constexpr (std::is_same_v<T, std::string>) {
      return value;
    } else if constexpr (std::is_same_v<T, float>) {
      char buffer[64];
      // "%.6f" always prints six decimals, so 2.5 is written as "2.500000" and StoreText reads it
      // back unchanged.
      std::snprintf(buffer, sizeof buffer, "%.6f", static_cast<double>(value));
      return buffer;
    } else {
      // Widened to int64 so a single to_string overload serves every integer width, int8 included.
      return std::to_string(static_cast<std::int64_t>(value));
    }
  });
}

std::int64_t NumericValue(const Settings& s, const SettingRow& row) {
  return VisitField(s, row.field, [](const auto& value) -> std::int64_t {
    // A string member reads as 0, so a text row used as a switch is always off and never passes
    // kNotZero.
    if constexpr (std::is_same_v<std::remove_cvref_t<decltype(value)>, std::string>)
      return 0;
    else
      return static_cast<std::int64_t>(value);
  });
}

void ResetSettings(Settings& s, const ResetContext& context) {
  // Every row, bit depth rows included, in table order: placeholders are resolved first, then the
  // text is parsed exactly as a configuration value would be.
  for (const SettingRow& row : SettingRows())
    StoreText(s, row, DefaultText(row, row.reset_default, context));
}

Settings DefaultSettings(const ResetContext& context) {
  // Value-initialised first, so any member that no row covers is zero or empty rather than
  // indeterminate.
  Settings s{};
  ResetSettings(s, context);
  return s;
}

int NameToCode(std::span<const ValueName> names, std::string_view text) {
  // Trims only spaces and tabs, compares without case and skips entries with empty names; the
  // first match wins, and text matching no entry yields 0.
  text = TrimBlanks(text);
  for (const ValueName& name : names)
    if (!name.name.empty() && EqualNoCase(name.name, text))
      return name.code;
  return 0;
}

std::string CodeToName(std::span<const ValueName> names, int code) {
  // Returns the first entry with the code, lower-cased, which NameToCode still matches since it
  // ignores case; a code with no entry gives an empty string.
  for (const ValueName& name : names) {
    if (name.code == code) {
      std::string lower(name.name);
      for (char& c : lower)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      return lower;
    }
  }
  return {};
}
