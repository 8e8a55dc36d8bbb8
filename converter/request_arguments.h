#pragma once

// The argument vector that asks an external converter for one resolution
// level of a Photo CD file as a TGA, in ImageMagick's syntax: what the engine
// runs for every decode attempt and what marlenta-pcd reads (ParseArguments).
// Header-only, so the engine and the converter's tests build it alike
// without linking each other.
//
// The `pcd:` and `tga:` prefixes keep ImageMagick to its Photo CD reader and
// TGA writer whatever the file's bytes say; `-orient TopLeft` makes its TGA
// header tell the truth about the row order.

#include <string>
#include <string_view>
#include <vector>

namespace pcd {

inline std::vector<std::string> RequestArguments(std::string_view converter, std::string_view input,
                                                 int level, std::string_view tga) {
  return {std::string(converter),
          "-quiet",
          "-colorspace",
          "sRGB",
          "-orient",
          "TopLeft",
          "pcd:" + std::string(input) + "[" + std::to_string(level) + "]",
          "tga:" + std::string(tga)};
}

}  // namespace pcd
