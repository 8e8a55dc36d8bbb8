/*
 * Expands file-name masks using a fixed table that pairs each placeholder with a function giving
 * its text and a description for the manual. ExpandMask lower-cases the mask, falls back to a
 * default and replaces every table placeholder in table order. OutputPath then prefixes the
 * subfolder and rejects names that climb above the output folder. Matching ignores ASCII case, and
 * a value is built only when its placeholder occurs.
 */
#include "engine/naming.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>

#include "platform/clock.h"
#include "platform/text_case.h"

namespace {

std::string TitleCase(std::string_view text) {
  if (text.empty())
    return {};
  // The first character may be several bytes long; find where it ends.
  std::size_t first = 1;
  // UTF-8 continuation bytes carry the top bits 10, so this skips them. For "élan" first becomes
  // 2, so the two-byte é is upper-cased and "lan" lower-cased.
  while (first < text.size() && (static_cast<unsigned char>(text[first]) & 0xC0) == 0x80)
    ++first;
  return ToUpper(text.substr(0, first)) + ToLower(text.substr(first));
}

std::string TwoDigits(int value) {
  char buffer[16];
  // %02d pads to at least two digits, so 7 becomes 07.
  std::snprintf(buffer, sizeof buffer, "%02d", value);
  return buffer;
}

std::string FiveDigits(std::int64_t value) {
  std::string text = std::to_string(value);
  if (text.size() < 5)
    text.insert(0, 5 - text.size(), '0');
  // Zero-padded and cut to five characters: 42 becomes 00042, and 123456 keeps its first five
  // digits, 12345.
  return text.substr(0, 5);
}

LocalTime Clock(const PlaceholderValues& v) {
  // Falls back to the system clock when no clock function is given; each date placeholder calls
  // this anew.
  return ToLocalTime(v.now ? v.now() : SystemClock().Now());
}

struct Placeholder {
  std::string_view name;
  std::string (*value)(const PlaceholderValues&);
  std::string_view meaning;  // for the manual
};

// clang-format off
constexpr std::array<Placeholder, 19> kPlaceholders = {{
    {"%filename%",    [](const PlaceholderValues& v) { return NameWithoutExtension(v.input_path); },
     "the input file's name without its folder and extension"},
    {"%filename[u]%", [](const PlaceholderValues& v) { return ToUpper(NameWithoutExtension(v.input_path)); },
     "the same in upper case"},
    {"%filename[l]%", [](const PlaceholderValues& v) { return ToLower(NameWithoutExtension(v.input_path)); },
     "the same in lower case"},
    {"%filename[t]%", [](const PlaceholderValues& v) { return TitleCase(NameWithoutExtension(v.input_path)); },
     "the same with the first letter of each word in upper case"},
    {"%ext%",         [](const PlaceholderValues& v) { return v.output_extension; },
     "the output extension (tiff)"},
    {"%ext[u]%",      [](const PlaceholderValues& v) { return ToUpper(v.output_extension); },
     "the output extension in upper case (TIFF)"},
    {"%ext[t]%",      [](const PlaceholderValues& v) { return TitleCase(v.output_extension); },
     "the output extension with a capital (Tiff)"},
    {"%yyyy%",        [](const PlaceholderValues& v) { return std::to_string(Clock(v).year); },
     "the year of the conversion, four digits"},
    {"%mm%",          [](const PlaceholderValues& v) { return TwoDigits(Clock(v).month); },
     "its month, two digits"},
    {"%dd%",          [](const PlaceholderValues& v) { return TwoDigits(Clock(v).day); },
     "its day, two digits"},
    {"%hh%",          [](const PlaceholderValues& v) { return TwoDigits(Clock(v).hour); },
     "its hour, two digits"},
    {"%ii%",          [](const PlaceholderValues& v) { return TwoDigits(Clock(v).minute); },
     "its minute, two digits"},
    {"%ss%",          [](const PlaceholderValues& v) { return TwoDigits(Clock(v).second); },
     "its second, two digits"},
    {"%bpp%",         [](const PlaceholderValues& v) { return std::to_string(v.bit_depth); },
     "the bit depth written"},
    {"%width%",       [](const PlaceholderValues& v) { return std::to_string(v.width); },
     "the picture's width in pixels, after rotation and resizing"},
    {"%height%",      [](const PlaceholderValues& v) { return std::to_string(v.height); },
     "its height in pixels"},
    {"%frame%",       [](const PlaceholderValues& v) { return std::to_string(v.frame); },
     "the frame number (1 for Photo CD files)"},
    {"%rnd%",         [](const PlaceholderValues& v) { return FiveDigits(v.random_number); },
     "a random number, five digits, new for each file"},
    {"%n%",           [](const PlaceholderValues& v) { return FiveDigits(v.file_counter); },
     "a counter, five digits, from 00001 for the first file converted"},
}};

// clang-format on

// Placeholders are ASCII, so an ASCII fold finds them in any UTF-8 text.
std::size_t FindNoCase(const std::string& text, std::string_view word, std::size_t from) {
  if (word.empty() || text.size() < word.size())
    return std::string::npos;
  // Tries each start from `from` and compares byte by byte after ASCII lower-casing; the first
  // start where every byte matches is returned.
  for (std::size_t i = from; i + word.size() <= text.size(); ++i) {
    std::size_t k = 0;
    while (k < word.size()
           && std::tolower(static_cast<unsigned char>(text[i + k]))
                  == std::tolower(static_cast<unsigned char>(word[k])))
      ++k;
    if (k == word.size())
      return i;
  }
  return std::string::npos;
}

// The value is made only when the placeholder is there: date placeholders
// read the clock and the others build texts.
std::string ReplaceEvery(std::string text, const Placeholder& p, const PlaceholderValues& values) {
  std::size_t at = FindNoCase(text, p.name, 0);
  if (at == std::string::npos)
    return text;
  const std::string value = p.value(values);
  while (at != std::string::npos) {
    text.replace(at, p.name.size(), value);
    // The search resumes after the inserted value, so a value that itself contains the placeholder
    // is not expanded again.
    at = FindNoCase(text, p.name, at + value.size());
  }
  return text;
}

}  // namespace

std::vector<PlaceholderDoc> PlaceholderDocs() {
  std::vector<PlaceholderDoc> docs;
  for (const Placeholder& p : kPlaceholders)
    docs.push_back({p.name, p.meaning});
  return docs;
}

std::string NameWithoutExtension(std::string_view path) {
  // Only '/' separates folders here; a backslash is an ordinary character of
  // a Linux file name.
  const std::size_t slash = path.rfind('/');
  std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
  // Only the last dot ends the name: a.b.pcd gives a.b, and a name with no dot is kept whole.
  const std::size_t dot = name.rfind('.');
  return std::string(dot == std::string_view::npos ? name : name.substr(0, dot));
}

std::string ReplacePlaceholder(std::string text, std::string_view placeholder,
                               const PlaceholderValues& values) {
  // Matches the given placeholder only as a whole, ignoring case: the lengths must agree and the
  // table name must be found at position 0. An unknown placeholder leaves the text unchanged.
  for (const Placeholder& p : kPlaceholders)
    if (p.name.size() == placeholder.size() && FindNoCase(std::string(placeholder), p.name, 0) == 0)
      return ReplaceEvery(std::move(text), p, values);
  return text;
}

std::string ReplacePlaceholders(std::string text, const PlaceholderValues& values) {
  for (const Placeholder& p : kPlaceholders)
    text = ReplaceEvery(std::move(text), p, values);
  return text;
}

std::string ExpandMask(std::string_view mask, const PlaceholderValues& values) {
  // The whole mask is lower-cased, literal text included. An empty mask becomes the input name
  // followed by the output extension.
  std::string text = ToLower(mask);
  if (text.empty())
    text = "%filename%.%ext%";
  return ReplacePlaceholders(std::move(text), values);
}

bool StaysInside(std::string_view name) {
  if (name.starts_with('/'))
    return false;
  // Walks the components and keeps a depth: a real name goes one down, ".." one up, and an empty
  // component or "." changes nothing. The name fails once the depth drops below zero, so a/../b
  // passes and a/../../b fails.
  int depth = 0;
  while (!name.empty()) {
    const std::size_t slash = std::min(name.find('/'), name.size());
    const std::string_view component = name.substr(0, slash);
    if (component == "..") {
      if (--depth < 0)
        return false;
    } else if (!component.empty() && component != ".") {
      ++depth;
    }
    // Drops the component and its slash; at the end of the name, min keeps the drop within the
    // size.
    name.remove_prefix(std::min(slash + 1, name.size()));
  }
  return true;
}

std::optional<std::string> OutputPath(const std::string& output_folder,
                                      const std::string& subfolder, bool keep_subfolders,
                                      std::string_view mask, const PlaceholderValues& values,
                                      std::string* err) {
  // The subfolder is joined before the check, so StaysInside judges subfolder and expanded mask
  // together; with keep_subfolders off only the mask is checked.
  const std::string name = (keep_subfolders ? subfolder : std::string()) + ExpandMask(mask, values);
  if (!StaysInside(name)) {
    *err = "the output name " + name + " lies outside the output folder";
    return std::nullopt;
  }
  return output_folder + name;
}
