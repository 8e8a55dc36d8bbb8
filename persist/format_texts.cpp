/*
 * Builds the display lists that pair the format catalogue with words from the text table:
 * bit-depth choice strings, the input file dialog's filter and the watermark chooser's filter.
 * Both filters are "label|patterns" pairs joined by '|', opened by an all-supported entry that
 * lists every pattern and closed by an all-files entry.
 */
#include "persist/format_texts.h"

#include <algorithm>

#include "persist/text_table.h"

std::vector<std::string> BitDepthChoices(std::string_view extension) {
  // "Auto" always comes first, so index 0 is never a depth; depths follow in the order
  // AllowedBitDepths returns them.
  std::vector<std::string> choices = {Text("Preferences", "Auto")};
  for (int depth : AllowedBitDepths(extension))
    choices.push_back(std::to_string(depth));
  return choices;
}

std::string InputDialogFilter(std::span<const std::string_view> accepted) {
  struct Entry {
    std::string_view description;
    std::string patterns;
  };

  std::vector<Entry> entries;
  std::string all;
  for (std::string_view extension : accepted) {
    const std::string pattern = "*." + std::string(extension);
    // The ';' goes only between patterns, so "pcd" then "pcd1" gives "*.pcd;*.pcd1" with no
    // leading separator.
    all += (all.empty() ? "" : ";") + pattern;
    const InputFormat* f = FindInputFormat(extension);
    // An extension the catalogue does not know uses itself as its description, so it gets an entry
    // of its own.
    const std::string_view description = f ? f->description : extension;
    // Extensions that share a description merge into one entry; the entries keep the order in
    // which each description was first seen.
    auto it = std::find_if(entries.begin(), entries.end(),
                           [&](const Entry& e) { return e.description == description; });
    if (it == entries.end())
      entries.push_back({description, pattern});
    else  // the newest pattern goes first, as the window has always listed them
      it->patterns = pattern + ";" + it->patterns;
  }
  // The all-supported entry lists patterns in accepted order, unlike the merged entries, which
  // list them newest first.
  std::string filter = Text("Dialog", "All Supported Files") + "|" + all;
  for (const Entry& e : entries)
    filter.append("|").append(e.description).append("|").append(e.patterns);
  return filter + "|" + Text("Dialog", "All Files") + " (*.*)|*.*";
}

std::string WatermarkImageFilter() {
  struct Kind {
    std::string_view label;
    std::string_view patterns;
  };

  constexpr Kind kKinds[] = {
      {"Portable Network Graphics", "*.png"},
      {"Windows or OS/2 Bitmap", "*.bmp;*.rle;*.dib"},
      {"JPEG File", "*.jpg;*.jpeg;*.jpe;*.jif"},
  };
  std::string all, kinds;
  for (const Kind& kind : kKinds) {
    all.append(all.empty() ? "" : ";").append(kind.patterns);
    kinds.append("|").append(kind.label).append("|").append(kind.patterns);
  }
  return Text("Dialog", "All Supported Files") + "|" + all + kinds + "|"
         + Text("Dialog", "All Files") + " (*.*)|*.*";
}
