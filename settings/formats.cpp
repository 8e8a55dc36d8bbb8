/*
 * Keeps the format catalogue in two constant arrays and answers lookups on it. Input rows map each
 * extension to a canonical format and a description. Output rows carry a FreeImage id, a
 * comma-separated list of bit depths and save flags. The output array serves two views: its
 * leading rows with a non-negative id form the map that saving and depth checks use, and the whole
 * array, including trailing settings-only rows, is the catalogue whose order indexes per-format
 * settings. Input acceptance and output validity are judged against the extension lists of
 * settings/extensions.h rather than the whole catalogue. Keys are compared exactly everywhere
 * except IsAcceptedInput, which lower-cases first.
 */
#include "settings/formats.h"

#include <algorithm>
#include <charconv>

#include "platform/text_case.h"

namespace {

// Descriptions used by more than one row are named once, so every alias of a format prints the
// same text: jpg, jpeg, jpe and jif all give kJpeg.
constexpr std::string_view kBitmap = "Windows or OS/2 Bitmap";
constexpr std::string_view kMetafile = "Enhanced Metafile Format";
constexpr std::string_view kRadiance = "High Dynamic Range File";
constexpr std::string_view kJpeg = "JPEG File";
constexpr std::string_view kPhotoCd = "Kodak PhotoCD File";
constexpr std::string_view kPict = "Macintosh PICT";
constexpr std::string_view kTarga = "Truevision Targa";
constexpr std::string_view kTiff = "Tagged Image File Format";
constexpr std::string_view kWindowsMetafile = "Windows Metafile Format";
constexpr std::string_view kRaw = "Camera RAW Image";
constexpr std::string_view kSony = "Sony Camera RAW Image";
constexpr std::string_view kPhaseOne = "Phase One Camera RAW Image";
constexpr std::string_view kCanon = "Canon Camera RAW Image";
constexpr std::string_view kKodak = "Kodak Camera RAW Image";
constexpr std::string_view kSinar = "Sinar RAW Image";
constexpr std::string_view kMinolta = "Minolta Camera RAW Image";
constexpr std::string_view kMamiya = "Mamiya Camera RAW Image";
constexpr std::string_view kNikon = "Nikon Camera RAW Image";
constexpr std::string_view kPentax = "Pentax Camera RAW Image";

// clang-format off
constexpr InputFormat kInputFormats[] = {
    {"bmp",   "bmp",  kBitmap},
    {"rle",   "bmp",  kBitmap},
    {"dib",   "bmp",  kBitmap},
    {"dds",   "dds",  "DirectDraw Surface File"},
    {"emf",   "emf",  kMetafile},
    {"emz",   "emf",  kMetafile},
    {"gif",   "gif",  "GIF File"},
    {"hdr",   "hdr",  kRadiance},
    {"hdri",  "hdr",  kRadiance},
    {"ico",   "ico",  "Windows Icon"},
    {"jpg",   "jpg",  kJpeg},
    {"jpeg",  "jpg",  kJpeg},
    {"jpe",   "jpg",  kJpeg},
    {"jif",   "jpg",  kJpeg},
    {"pcd",   "pcd",  kPhotoCd},
    {"pcd1",  "pcd",  kPhotoCd},
    {"pcds",  "pcd",  kPhotoCd},
    {"ppcd",  "pcd",  kPhotoCd},
    {"pcx",   "pcx",  "ZSoft Paintbrush File"},
    {"pic",   "pic",  kPict},
    {"pict",  "pic",  kPict},
    {"pct",   "pic",  kPict},
    {"png",   "png",  "Portable Network Graphics"},
    {"psd",   "psd",  "Adobe Photoshop File"},
    {"tga",   "tga",  kTarga},
    {"targa", "tga",  kTarga},
    {"tiff",  "tiff", kTiff},
    {"tif",   "tiff", kTiff},
    {"wmf",   "wmf",  kWindowsMetafile},
    {"wmz",   "wmf",  kWindowsMetafile},
    {"apm",   "wmf",  "Aldus Placeable Metafile"},
    {"raw",   "raw",  kRaw},
    {"raw1",  "raw",  kRaw},
    {"raw2",  "raw",  kRaw},
    {"3fr",   "raw",  "Hasselblad Camera RAW Image"},
    {"arw",   "raw",  kSony},
    {"sr2",   "raw",  kSony},
    {"srf",   "raw",  kSony},
    {"bay",   "raw",  "Casio Camera RAW Image"},
    {"bmq",   "raw",  "NuCore RAW Image"},
    {"cap",   "raw",  kPhaseOne},
    {"iiq",   "raw",  kPhaseOne},
    {"eip",   "raw",  kPhaseOne},
    {"cine",  "raw",  "Phantom RAW Image"},
    {"cr2",   "raw",  kCanon},
    {"crw",   "raw",  kCanon},
    {"cs1",   "raw",  "Capture Shop RAW Image"},
    {"dc2",   "raw",  kKodak},
    {"dcr",   "raw",  kKodak},
    {"drf",   "raw",  kKodak},
    {"dsc",   "raw",  kKodak},
    {"k25",   "raw",  kKodak},
    {"kc2",   "raw",  kKodak},
    {"kdc",   "raw",  kKodak},
    {"dcs",   "raw",  kKodak},
    {"dng",   "raw",  "Adobe Digital Negative Image"},
    {"erf",   "raw",  "Epson Camera RAW Image"},
    {"fff",   "raw",  "Imacon Camera RAW Image"},
    {"ia",    "raw",  kSinar},
    {"sti",   "raw",  kSinar},
    {"mdc",   "raw",  kMinolta},
    {"mrw",   "raw",  kMinolta},
    {"mef",   "raw",  kMamiya},
    {"mos",   "raw",  kMamiya},
    {"nef",   "raw",  kNikon},
    {"nrw",   "raw",  kNikon},
    {"orf",   "raw",  "Olympus Camera RAW Image"},
    {"pef",   "raw",  kPentax},
    {"ptx",   "raw",  kPentax},
    {"pxn",   "raw",  "Logitech Camera RAW Image"},
    {"qtk",   "raw",  "Apple Quicktake Camera RAW Image"},
    {"raf",   "raw",  "Fuji Camera RAW Image"},
    {"rdc",   "raw",  "Digital Foto Maker RAW Image"},
    {"rw2",   "raw",  "Panasonic Camera RAW Image"},
    {"rwz",   "raw",  "Rawzor Camera RAW Image"},
    {"x3f",   "raw",  "Sigma Camera RAW Image"},
    {"ari",   "raw",  "ARRI RAW Image"},
    {"r3d",   "raw",  "RED RAW Image"},
    {"rwl",   "raw",  "Leica Camera RAW Image"},
};

// Row order is the catalogue order that Settings::bpp and the generated `... BPP` rows follow, so
// inserting or reordering rows moves settings onto other formats, and the static_assert below only
// notices a change in count. Rows with id -1 must stay after all others, because the map is only
// the leading run of rows that have an id.
constexpr OutputFormat kOutputFormats[] = {
    {"bmp",   0, "Windows or OS/2 Bitmap",      "1,4,8,16,24,32"},
    {"ico",   1, "Windows Icon",                "1,4,8,16,24,32"},
    {"jpg",   2, "JPEG File Format",            "8,24"},
    {"jng",   3, "JPEG Network Graphics",       "24,32"},
    {"pbm",   7, "Portable Bitmap",             "1"},
    {"pgm",  11, "Portable Greymap",            "8"},
    {"png",  13, "Portable Network Graphics",   "1,4,8,24,32,48"},
    {"ppm",  14, "Portable Pixelmap",           "24,48"},
    {"tga",  17, "Truevision Targa",            "8,16,24,32"},
    {"tiff", 18, "Tagged Image File Format",    "1,4,8,24,32,48,96"},
    {"wbmp", 19, "Wireless Bitmap",             "1"},
    {"xpm",  23, "X11 Pixmap Format",           "24"},
    {"gif",  25, "Graphics Interchange Format", "8"},
    {"hdr",  26, "High Dynamic Range Image",    "96"},
    {"exr",  29, "ILM OpenEXR",                 "96"},
    {"j2k",  30, "JPEG-2000 Codestream",        "8,24,32,48"},
    {"jp2",  31, "JPEG-2000 File Format",       "8,24,32,48"},
    {"pfm",  32, "Portable Floatmap",           "96"},
    {"webp", 35, "Google WebP Image Format",    "24,32"},
    {"jxr",  36, "JPEG XR Image Format",        "1,8,16,24,32,48,96", 100},  // JXR_LOSSLESS
    // Settings only; nothing below this line is part of the output map.
    {"dds",  -1, "DirectDraw Surface",          ""},
    {"pcx",  -1, "ZSoft Paintbrush",            ""},
    {"psd",  -1, "Adobe Photoshop",             ""},
};

// clang-format on

static_assert(std::size(kOutputFormats) == kOutputCatalogueSize);

// The map is every row before the first one without a FreeImage id.
constexpr std::size_t kOutputMapSize = [] {
  // Counts leading rows with an id of 0 or more and stops at the first -1: as written that is the
  // 20 rows from bmp to jxr, leaving dds, pcx and psd outside the map.
  std::size_t n = 0;
  while (n < std::size(kOutputFormats) && kOutputFormats[n].freeimage_id >= 0)
    ++n;
  return n;
}();

// Only the map: the rows that carry settings alone have no id, depths or label.
const OutputFormat* FindOutput(std::string_view extension) {
  // Searching only the map means dds, pcx and psd find nothing here, so they get no FreeImage id,
  // no allowed depths and no description in a label.
  const std::span<const OutputFormat> map = OutputFormats();
  const auto it = std::find_if(map.begin(), map.end(),
                               [&](const OutputFormat& f) { return f.extension == extension; });
  return it == map.end() ? nullptr : &*it;
}

}  // namespace

std::span<const InputFormat> InputFormats() {
  return kInputFormats;
}

std::span<const OutputFormat> OutputFormats() {
  return std::span<const OutputFormat>(kOutputFormats).first(kOutputMapSize);
}

std::span<const OutputFormat> OutputCatalogue() {
  return kOutputFormats;
}

// Exact, case-sensitive search over every input row, not only the accepted ones: "JPG" finds
// nothing, "tif" finds the tiff alias. The returned pointer refers into the static array and stays
// valid for the program's life.
const InputFormat* FindInputFormat(std::string_view extension) {
  const auto* it = std::find_if(std::begin(kInputFormats), std::end(kInputFormats),
                                [&](const InputFormat& f) { return f.extension == extension; });
  return it == std::end(kInputFormats) ? nullptr : it;
}

// Scans the full catalogue, settings-only rows included, so "dds" gives 20 while
// OutputFormatId("dds") is -1; this is the position Settings::bpp and the bit depth rows use.
std::optional<std::size_t> OutputCatalogueIndex(std::string_view extension) {
  for (std::size_t i = 0; i < std::size(kOutputFormats); ++i)
    if (kOutputFormats[i].extension == extension)
      return i;
  return std::nullopt;
}

// Matches on the canonical column, so asking for "pcd" yields pcd, pcd1, pcds and ppcd; a wanted
// name that no row has as canonical adds nothing, and a name listed twice adds its aliases twice.
std::vector<std::string_view> AcceptedInputExtensions(
    std::span<const std::string_view> input_extensions) {
  std::vector<std::string_view> accepted;
  for (std::string_view wanted : input_extensions) {
    for (const InputFormat& f : kInputFormats) {
      if (f.canonical == wanted)
        accepted.push_back(f.extension);
    }
  }
  return accepted;
}

bool IsAcceptedInput(std::string_view extension) {
  // Built from the default list on the first call and reused afterwards, so a different list
  // passed to AcceptedInputExtensions elsewhere never changes this answer.
  static const std::vector<std::string_view> accepted = AcceptedInputExtensions();
  return std::find(accepted.begin(), accepted.end(), ToLower(extension)) != accepted.end();
}

bool IsValidOutput(std::string_view extension) {
  // The list from settings/extensions.h can be narrower than the map, so an extension with a
  // FreeImage id can still be rejected here.
  return std::find(kOutputExtensions.begin(), kOutputExtensions.end(), extension)
         != kOutputExtensions.end();
}

int OutputFormatId(std::string_view extension) {
  const OutputFormat* f = FindOutput(extension);
  return f ? f->freeimage_id : -1;
}

std::vector<int> AllowedBitDepths(std::string_view extension) {
  std::vector<int> depths;
  const OutputFormat* f = FindOutput(extension);
  if (!f)
    return depths;
  const std::string_view list = f->bit_depths;
  // Parses in place: for "8,24" from_chars reads 8 and stops at the comma, offset 1, so pos jumps
  // to 2; then it reads 24 ending at 4, pos becomes 5 and the loop ends. A piece that does not
  // start with a digit yields no value, since end then equals its start, and pos still moves on by
  // one.
  for (std::size_t pos = 0; pos < list.size();) {
    int depth = 0;
    const auto [end, error] = std::from_chars(list.data() + pos, list.data() + list.size(), depth);
    if (error == std::errc())
      depths.push_back(depth);
    pos = static_cast<std::size_t>(end - list.data()) + 1;  // past the comma
  }
  return depths;
}

bool IsValidBitDepth(std::string_view extension, int depth) {
  const std::vector<int> allowed = AllowedBitDepths(extension);
  // Depth 0 passes before the list is consulted, so it is valid even for an extension with no row
  // and an empty list.
  return depth == 0 || std::find(allowed.begin(), allowed.end(), depth) != allowed.end();
}

int NearestBitDepth(std::string_view extension, int depth) {
  const std::vector<int> allowed = AllowedBitDepths(extension);
  if (allowed.empty())
    return depth;
  // lower_bound relies on the ascending order of bit_depths; with tiff's "1,4,8,24,32,48,96", 16
  // gives 24, 33 gives 48, and 128 runs past the end and falls back to 96.
  const auto it = std::lower_bound(allowed.begin(), allowed.end(), depth);
  return it == allowed.end() ? allowed.back() : *it;
}

std::string OutputFormatLabel(std::string_view extension, bool with_description) {
  // The extension is upper-cased whether or not the map has it, so "nope" yields "NOPE" and never
  // gains a description.
  std::string label = ToUpper(extension);
  const OutputFormat* f = FindOutput(extension);
  if (with_description && f)
    label.append(" (").append(f->description).append(")");
  return label;
}
