#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "settings/extensions.h"

// The format catalogue shared by the whole converter family. It describes
// every format any member reads or writes; a member reaches only the rows
// named by its own extension lists (settings/extensions.h). Extensions are
// lower-case and without the dot; keys are compared exactly.

struct InputFormat {
  std::string_view extension;
  std::string_view canonical;  // the format this extension is an alias of
  std::string_view description;
};

struct OutputFormat {
  std::string_view extension;
  int freeimage_id;  // FREE_IMAGE_FORMAT, as FreeImage_Save takes it; -1 when it cannot be saved
  std::string_view description;
  std::string_view bit_depths;  // ascending, comma-separated: "1,4,8,24"
  std::int32_t save_flags = 0;  // handed to every save of the format, whatever its settings
};

/// The output catalogue: the formats the saver writes, then dds, pcx and psd,
/// which carry output settings (a bit depth) that no member can ever write.
/// Its order indexes the per-format setting arrays (Settings::bpp).
inline constexpr std::size_t kOutputCatalogueSize = 23;

std::span<const InputFormat> InputFormats();

/// The output map: the first rows of the catalogue, those the saver writes.
std::span<const OutputFormat> OutputFormats();

/// The catalogue row of an input extension (exact key), or null.
const InputFormat* FindInputFormat(std::string_view extension);

/// Every row of the output catalogue, map first.
std::span<const OutputFormat> OutputCatalogue();

/// The position of an extension (exact) in OutputCatalogue(), or nothing.
std::optional<std::size_t> OutputCatalogueIndex(std::string_view extension);

/// Every input key whose canonical format is on `input_extensions`, in the
/// order of that list, aliases in catalogue order.
std::vector<std::string_view> AcceptedInputExtensions(
    std::span<const std::string_view> input_extensions = kInputExtensions);

/// True when the file extension, lower-cased, is an accepted input extension.
bool IsAcceptedInput(std::string_view extension);

/// True when `extension` is exactly (case included) on the output list.
bool IsValidOutput(std::string_view extension);

/// The FreeImage format id of an output extension, or -1 (FIF_UNKNOWN).
int OutputFormatId(std::string_view extension);

/// The bit depths the output format allows, ascending; empty when unknown.
std::vector<int> AllowedBitDepths(std::string_view extension);

/// 0 (keep the picture's own depth) is always valid; any other depth must be
/// on the format's list.
bool IsValidBitDepth(std::string_view extension, int depth);

/// The first allowed depth not below `depth`, else the largest allowed one;
/// `depth` itself when the format is unknown.
int NearestBitDepth(std::string_view extension, int depth);

/// "TIFF", or with the description "TIFF (Tagged Image File Format)".
std::string OutputFormatLabel(std::string_view extension, bool with_description);
