/*
 * Derives a job's FreeImage save flags and output bit depth from the settings, then converts a
 * picture to that depth. PrepareOutput fills the job's format id, depth, flags and automatic flag,
 * and must run before ConvertToOutputDepth. That function settles an automatic depth from the
 * source depth and converts only when the picture's depth differs. Save flags start from the
 * format catalogue's flags and OR in each output row's part, chosen by the row's SaveRule.
 */
#include "engine/output_depth.h"

#include <algorithm>
#include <optional>

#include "engine/job.h"
#include "settings/formats.h"
#include "settings/settings_table.h"

namespace {

// ---- Save flags: each output setting adds its part by its row's rule.

std::int32_t SaveFlagsOf(const SettingRow& row, const Settings& s) {
  // The setting is truncated to a 32-bit integer before any rule looks at it.
  const auto value = static_cast<std::int32_t>(NumericValue(s, row));
  switch (row.saves) {
    case SaveRule::kNameFlag:
      // kNameFlag gives the flag of the named value whose code matches; a code with no name, such
      // as tiff compression 42, adds nothing.
      for (const ValueName& name : row.names)
        if (name.code == value)
          return name.save_flag;
      return 0;
    case SaveRule::kFlagWhenOn:
      return value != 0 ? row.save_flag : 0;
    case SaveRule::kNumber:
      return value;
    case SaveRule::kNumberButFlagAtTop:
      // With a range whose top is 100, a value of 100 gives the row's flag instead, while 75 gives
      // 75 itself.
      return row.range && value == row.range->high ? row.save_flag : value;
    case SaveRule::kNone:
      break;
  }
  return 0;
}

// ---- Bit-depth conversion, by target depth.

bool Is(std::string_view extension, std::initializer_list<std::string_view> list) {
  return std::find(list.begin(), list.end(), extension) != list.end();
}

// A picture already at 24 bits is handed back unchanged; otherwise the source is released when
// `pic` goes out of scope.
Picture To24(Picture pic) {
  return FreeImage_GetBPP(pic.get()) == 24 ? std::move(pic)
                                           : Adopt(FreeImage_ConvertTo24Bits(pic.get()));
}

// j2k, jp2, jpg and jxr take FreeImage's direct 8-bit conversion; every other format gets a
// quantised 256-colour palette.
Picture ToPalette8(Picture pic, std::string_view extension) {
  if (Is(extension, {"j2k", "jp2", "jpg", "jxr"}))
    return Adopt(FreeImage_ConvertTo8Bits(pic.get()));
  // The quantiser works from 24 bits; a failed conversion returns empty here rather than being
  // handed on.
  pic = To24(std::move(pic));
  if (!pic)
    return pic;
  // Wu quantisation to 256 colours with no reserved palette entries.
  return Adopt(FreeImage_ColorQuantizeEx(pic.get(), FIQ_WUQUANT, 256, 0, nullptr));
}

Picture To16(Picture pic, std::string_view extension) {
  // Deeper pictures (48 and 96 bits) pass through 24 bits first.
  if (FreeImage_GetBPP(pic.get()) > 32)
    pic = Adopt(FreeImage_ConvertTo24Bits(pic.get()));
  if (!pic)
    return pic;
  // ico and tga get the 5-5-5 layout; all other formats get 5-6-5.
  return Adopt(Is(extension, {"ico", "tga"}) ? FreeImage_ConvertTo16Bits555(pic.get())
                                             : FreeImage_ConvertTo16Bits565(pic.get()));
}

Picture ToDepth(Picture pic, int depth, std::string_view extension) {
  switch (depth) {
    case 1:
      // One bit uses Floyd–Steinberg dithering, so shading survives as dot density.
      return Adopt(FreeImage_Dither(pic.get(), FID_FS));
    case 4:
      return Adopt(FreeImage_ConvertTo4Bits(pic.get()));
    case 8:
      return ToPalette8(std::move(pic), extension);
    case 16:
      return To16(std::move(pic), extension);
    case 24:
      return Adopt(FreeImage_ConvertTo24Bits(pic.get()));
    case 32:
      return Adopt(FreeImage_ConvertTo32Bits(pic.get()));
    case 48:
      return Adopt(FreeImage_ConvertToRGB16(pic.get()));
    case 96:
      return Adopt(FreeImage_ConvertToRGBF(pic.get()));
    // Any other depth gives an empty Picture, which is how depth 7 fails in the tests.
    default:
      return Picture();
  }
}

}  // namespace

std::int32_t SaveFlags(std::string_view output_extension, const Settings& s) {
  const std::optional<std::size_t> format = OutputCatalogueIndex(output_extension);
  std::int32_t flags = format ? OutputCatalogue()[*format].save_flags : 0;
  // Each row's part is ORed in; for jpg, quality 80, chroma 0x4000 and save-as 0x2000 combine into
  // one word.
  for (const SettingRow* row : FormatRows(kOutputGroup, output_extension))
    flags |= SaveFlagsOf(*row, s);
  return flags;
}

int BitDepthSetting(std::string_view output_extension, const Settings& s) {
  const SettingRow* row = BitDepthRow(output_extension);
  return row ? static_cast<int>(NumericValue(s, *row)) : 0;
}

// A depth setting of 0 marks the depth as automatic, to be settled later from the source.
void PrepareOutput(JobState& job, const Settings& s) {
  job.output_format_id = OutputFormatId(job.output_extension);
  job.output_bit_depth = BitDepthSetting(job.output_extension, s);
  job.save_flags = SaveFlags(job.output_extension, s);
  job.automatic_depth = job.output_bit_depth == 0;
}

Picture ConvertToOutputDepth(Picture pic, JobState& job) {
  // A depth of 0 can never be written: it stands for automatic, flag or not.
  if (job.output_bit_depth == 0)
    job.automatic_depth = true;
  // An automatic depth is settled again on each call from the source depth: for tiff, 16 becomes
  // 24 and 64 becomes 96.
  if (job.automatic_depth)
    job.output_bit_depth = NearestBitDepth(job.output_extension, job.source_bit_depth);
  // An empty picture, or one already at the target depth, is returned as it is, as the very same
  // FIBITMAP.
  if (!pic || static_cast<int>(FreeImage_GetBPP(pic.get())) == job.output_bit_depth)
    return pic;
  // Each intermediate goes as soon as the next one exists.
  return ToDepth(std::move(pic), job.output_bit_depth, job.output_extension);
}
