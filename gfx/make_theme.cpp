// Builds the program's own theme archive, "handdrawn", from the pictures of
// services/drawn_icons: the large icons as whole file names in [Buttons],
// every menu and toolbar icon as a stem in [Icons] with one picture for each
// toolbar size. Usage: make_theme OUTPUT.zip
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "app/program.h"
#include "services/drawn_icons.h"
#include "services/icon_picture.h"
#include "services/themes.h"
#include "services/zip_archive.h"

namespace {

std::string Lower(std::string_view name) {
  std::string out(name);
  for (char& c : out)
    if (c >= 'A' && c <= 'Z')
      c = static_cast<char>(c - 'A' + 'a');
  return out;
}

int LargeSize(std::string_view name) {
  return name == "Convert" ? 64 : 48;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_theme OUTPUT.zip\n");
    return 2;
  }
  // theme.cfg is read by CR LF lines, and a last line without one is not read.
  std::string config = "[Theme]\r\nName=Hand-drawn\r\n\r\n[Buttons]\r\n";
  std::vector<std::pair<std::string, std::string>> entries;
  for (std::string_view name : kLargeIconNames) {
    const std::string file = Lower(name) + "_large.png";
    config += std::string(name) + "=" + file + "\r\n";
    entries.emplace_back(file, EncodePng(DrawIcon(name, LargeSize(name))));
  }
  config += "\r\n[Icons]\r\n";
  for (std::string_view name : kMenuIconNames) {
    config += std::string(name) + "=" + Lower(name) + "\r\n";
    for (int ui_size = 0; ui_size < 5; ++ui_size) {
      const int size = ToolbarIconSize(ui_size);
      entries.emplace_back(Lower(name) + "_" + std::to_string(size) + ".png",
                           EncodePng(DrawIcon(name, size)));
    }
  }
  entries.insert(entries.begin(), {"theme.cfg", config});
  for (const auto& [file, bytes] : entries) {
    if (bytes.empty()) {
      std::fprintf(stderr, "make_theme: could not draw %s\n", file.c_str());
      return 1;
    }
  }
  if (!WriteZip(argv[1], entries)) {
    std::fprintf(stderr, "make_theme: could not write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
