/*
 * Formats a three-digit version number as dotted digits and joins it, after one space, to the
 * product name.
 */
#include "settings/product.h"

#include <algorithm>

std::string VersionText(int version_number) {
  std::string text = std::to_string(version_number);
  if (text.size() >= 1)
    text.insert(1, ".");
  if (text.size() >= 3)
    text.insert(3, ".");
  // 320 first becomes "3.2.0", and the trailing 0 is then cut back to "3.2".
  if (!text.empty() && text.back() == '0')
    text.resize(std::min<std::size_t>(3, text.size()));
  return text;
}

std::string ProgramTitle(std::string_view product, int version) {
  return std::string(product) + " " + VersionText(version);
}
