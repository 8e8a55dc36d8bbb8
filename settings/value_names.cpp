/*
 * Holds the fixed lists that give each enumerated setting's code the name used by options and
 * profiles, the label key shown in the window and, for output settings, a save flag. Each entry
 * reads code, name, label, flag, and entries that give fewer values leave the rest at the member
 * defaults. The lists stay in an unnamed namespace and reach other files only as the spans of
 * namespace names, which NameToCode and CodeToName search. In every list but kCompression the
 * codes run 0, 1, 2 and so on in order, as the table test requires of the labeled entries.
 */
#include "settings/value_names.h"

namespace {
// Labels are keys of the text table's "Preferences" group; the flags are
// FreeImage's save flags for the output settings.
// clang-format off
constexpr ValueName kDdsLoadAs[] = {{0, "AUTO", "Auto"}, {1, "BGRA", "BGRA"}, {2, "RGBA", "RGBA"}};
// Names differ from labels: the text FIRST selects code 1, while First Frame is only what the
// window shows.
constexpr ValueName kFrameLoading[] = {{0, "ALL", "All Frames"}, {1, "FIRST", "First Frame"}, {2, "MIDDLE", "Middle Frame"},
                                       {3, "LAST", "Last Frame"}, {4, "RANDOM", "Random Frame"}};
constexpr ValueName kColorMode[] = {{0, "RGB", "RGB"}, {1, "CMYK", "CMYK"}, {2, "LAB", "LAB"}};
// The names here are digits, so the text 16 selects code 2 (RGB16), not a code of 16.
constexpr ValueName kRawLoadAs[] = {{0, "AUTO", "Auto"}, {1, "8", "RGB8"}, {2, "16", "RGB16"},
                                    {3, "24", "RGB24"}, {4, "48HS", "RGB48HS"}, {5, "48", "RGB48"}};
// The table test's raw_load_as of 40 falls past kRawLoadAs, which ends at 5, and leaves this
// tone-mapping row switched off.
constexpr ValueName kRawToneMapping[] = {{0, "NONE", "None"}, {1, "LINEAR", "Linear"},
                                         {2, "AL", "Adaptive Logarithmic"}, {3, "DRR", "DR Reduction"},
                                         {4, "GD", "Gradient Domain"}};
// RLE, ZIP, ZLIB1 and CCITTFAX3 all give 1, because each format numbers its own list. A code
// therefore cannot lead back to one name here, and code-to-name goes through the per-format lists
// below.
constexpr ValueName kCompression[] = {
    {0, "NONE"}, {1, "RLE"}, {1, "ZIP"}, {2, "PIZ"}, {3, "PXR24"}, {4, "B44"}, {1, "ZLIB1"}, {2, "ZLIB6"},
    {3, "ZLIB9"}, {1, "CCITTFAX3"}, {2, "CCITTFAX4"}, {3, "PACKBITS"}, {4, "DEFLATE"}, {5, "ADOBEDEFLATE"},
    {6, "LZW"}, {7, "JPEG"}, {8, "LOGLUV"}};
// NONE gives no fourth value and keeps the member's default flag.
constexpr ValueName kBmpCompression[] = {{0, "NONE", "None"}, {1, "RLE", "RLE", 0x0001}};  // BMP_SAVE_RLE
constexpr ValueName kExrCompression[] = {{0, "NONE", "None", 0x0002}, {1, "ZIP", "ZIP", 0x0004},
                                         {2, "PIZ", "PIZ", 0x0008}, {3, "PXR24", "PXR24", 0x0010},
                                         {4, "B44", "B44", 0x0020}};
// Unlike the BMP and TGA lists, code 0 here carries a flag of its own.
constexpr ValueName kPngCompression[] = {{0, "NONE", "None", 0x0100}, {1, "ZLIB1", "ZLIB1", 1},
                                         {2, "ZLIB6", "ZLIB6", 6}, {3, "ZLIB9", "ZLIB9", 9}};
constexpr ValueName kTgaCompression[] = {{0, "NONE", "None"}, {1, "RLE", "RLE", 0x0002}};  // TARGA_SAVE_RLE
// Codes 0 to 8 give the lower-case names CodeToName returns, so 6 gives lzw and 9, past the end,
// gives an empty string.
constexpr ValueName kTiffCompression[] = {
    {0, "NONE", "None", 0x0800}, {1, "CCITTFAX3", "CCITTFAX3", 0x1000}, {2, "CCITTFAX4", "CCITTFAX4", 0x2000},
    {3, "PACKBITS", "PACKBITS", 0x0100}, {4, "DEFLATE", "DEFLATE", 0x0200},
    {5, "ADOBEDEFLATE", "ADOBEDEFLATE", 0x0400}, {6, "LZW", "LZW", 0x4000}, {7, "JPEG", "JPEG", 0x8000},
    {8, "LOGLUV", "LOGLUV", 0x10000}};
// The same names as kColorMode; the window offers no LAB for TIFF (it saves as RGB).
constexpr ValueName kTiffColorMode[] = {{0, "RGB", "RGB"}, {1, "CMYK", "CMYK", 0x0001}, {2, "LAB"}};
constexpr ValueName kBmpColorTable[] = {{0, "AUTO", "Auto"}, {1, "EXACT", "Exact"}};
constexpr ValueName kJpgChroma[] = {{0, "NONE", "None", 0x10000}, {1, "LOW", "Low", 0x8000},
                                    {2, "MEDIUM", "Medium", 0x4000}, {3, "HIGH", "High", 0x1000}};
// Baseline Standard keeps the default flag, and each of the other save modes adds its own.
constexpr ValueName kJpgSaveAs[] = {{0, "STANDARD", "Baseline Standard"}, {1, "SIMPLE", "Baseline Simple", 0x40000},
                                    {2, "OPTIMIZED", "Baseline Optimized", 0x20000},
                                    {3, "PROGRESSIVE", "Progressive", 0x2000}};
constexpr ValueName kRotationType[] = {{0, "SIMPLE", "Simple Rotation"}, {1, "ADVANCED", "Advanced Rotation"}};
constexpr ValueName kUnit[] = {{0, "PIXELS", "Pixels"}, {1, "PERCENT", "Percent"}};
constexpr ValueName kResizeType[] = {{0, "ALLIMAGES", "All Images"}, {1, "LARGEIMAGES", "Large Images"}};
// Code 3, BICUBIC, is the reset default of image_resize_algorithm, printed as bicubic by the
// console's debug lines.
constexpr ValueName kResizeAlgorithm[] = {{0, "BOX", "Box"}, {1, "BILINEAR", "Bilinear"}, {2, "BSPLINE", "Bspline"},
                                          {3, "BICUBIC", "Bicubic"}, {4, "CATMULLROM", "Catmullrom"},
                                          {5, "LANCZOS", "Lanczos"}};
constexpr ValueName kDitherAlgorithm[] = {
    {0, "FS", "FS"}, {1, "BAYER4", "Bayer4"}, {2, "BAYER8", "Bayer8"}, {3, "BAYER16", "Bayer16"},
    {4, "CLUSTER6", "Cluster6"}, {5, "CLUSTER8", "Cluster8"}, {6, "CLUSTER16", "Cluster16"}};
constexpr ValueName kFrame[] = {{0, "NONE", "None"}, {1, "SOLID", "Frame Solid"}};
// Code 1 switches on the text rows such as Font, and code 2 switches them off.
constexpr ValueName kWatermark[] = {{0, "NONE", "None"}, {1, "TEXT", "Watermark Text"}, {2, "IMAGE", "Watermark Image"}};
constexpr ValueName kFontStyle[] = {{0, "REGULAR", "Regular"}, {1, "BOLD", "Bold"}, {2, "ITALIC", "Italic"},
                                    {3, "BOLDITALIC", "Bold Italic"}};
constexpr ValueName kFontEffect[] = {{0, "NONE", "None"}, {1, "UNDERLINE", "Underline"},
                                     {2, "STRIKETHROUGHT", "Strikeout"}};
constexpr ValueName kTextAlignment[] = {{0, "LEFT", "Align Left"}, {1, "CENTER", "Align Center"},
                                        {2, "RIGHT", "Align Right"}};
constexpr ValueName kBoundary[] = {{0, "IMAGE", "Bound Image"}, {1, "FRAME", "Bound Frame"}};
// Positions run row by row from top-left, so code = 3 × row + column. BOTTOMRIGHT is 3 × 2 + 2 =
// 8, the reset default of text_position.
constexpr ValueName kPosition[] = {
    {0, "TOPLEFT", "Top-Left"}, {1, "TOPCENTER", "Top-Center"}, {2, "TOPRIGHT", "Top-Right"},
    {3, "MIDDLELEFT", "Middle-Left"}, {4, "MIDDLECENTER", "Middle-Center"}, {5, "MIDDLERIGHT", "Middle-Right"},
    {6, "BOTTOMLEFT", "Bottom-Left"}, {7, "BOTTOMCENTER", "Bottom-Center"}, {8, "BOTTOMRIGHT", "Bottom-Right"}};
constexpr ValueName kSize[] = {{0, "FIXED", "Fixed"}};
// The console tests select code 2 with --file-timestamp=custom, after which the custom timestamp
// is used.
constexpr ValueName kFileTimestamp[] = {{0, "CURRENT", "Current"}, {1, "ORIGINAL", "Original"}, {2, "CUSTOM", "Custom"}};

// Lists of the window only: no option or profile key names these codes.
constexpr ValueName kUpdateRange[] = {{0, {}, "Every day"}, {1, {}, "Every week"}, {2, {}, "Every month"},
                                      {3, {}, "Every 3 months"}, {4, {}, "Every 6 months"}, {5, {}, "Never"}};
constexpr ValueName kIconSize[] = {{0, {}, "Small"}, {1, {}, "Medium"}, {2, {}, "Large"},
                                   {3, {}, "Extra Large"}, {4, {}, "Huge"}};
constexpr ValueName kFoldersHistory[] = {{0, {}, "Clean On Exit"}, {1, {}, "Keep Folders"}};
// clang-format on
}  // namespace

namespace names {
// Each span covers a whole array, so its size is the entry count. Built from constexpr arrays, the
// spans are constant-initialized, so other files can read them during their own static
// initialization.
const std::span<const ValueName> kDdsLoadAs = ::kDdsLoadAs;
const std::span<const ValueName> kFrameLoading = ::kFrameLoading;
const std::span<const ValueName> kColorMode = ::kColorMode;
const std::span<const ValueName> kRawLoadAs = ::kRawLoadAs;
const std::span<const ValueName> kRawToneMapping = ::kRawToneMapping;
const std::span<const ValueName> kCompression = ::kCompression;
const std::span<const ValueName> kBmpCompression = ::kBmpCompression;
const std::span<const ValueName> kExrCompression = ::kExrCompression;
const std::span<const ValueName> kPngCompression = ::kPngCompression;
const std::span<const ValueName> kTgaCompression = ::kTgaCompression;
const std::span<const ValueName> kTiffCompression = ::kTiffCompression;
const std::span<const ValueName> kTiffColorMode = ::kTiffColorMode;
const std::span<const ValueName> kBmpColorTable = ::kBmpColorTable;
const std::span<const ValueName> kJpgChroma = ::kJpgChroma;
const std::span<const ValueName> kJpgSaveAs = ::kJpgSaveAs;
const std::span<const ValueName> kRotationType = ::kRotationType;
const std::span<const ValueName> kUnit = ::kUnit;
const std::span<const ValueName> kResizeType = ::kResizeType;
const std::span<const ValueName> kResizeAlgorithm = ::kResizeAlgorithm;
const std::span<const ValueName> kDitherAlgorithm = ::kDitherAlgorithm;
const std::span<const ValueName> kFrame = ::kFrame;
const std::span<const ValueName> kWatermark = ::kWatermark;
const std::span<const ValueName> kFontStyle = ::kFontStyle;
const std::span<const ValueName> kFontEffect = ::kFontEffect;
const std::span<const ValueName> kTextAlignment = ::kTextAlignment;
const std::span<const ValueName> kBoundary = ::kBoundary;
const std::span<const ValueName> kPosition = ::kPosition;
const std::span<const ValueName> kSize = ::kSize;
const std::span<const ValueName> kFileTimestamp = ::kFileTimestamp;
const std::span<const ValueName> kUpdateRange = ::kUpdateRange;
const std::span<const ValueName> kIconSize = ::kIconSize;
const std::span<const ValueName> kFoldersHistory = ::kFoldersHistory;
}  // namespace names
