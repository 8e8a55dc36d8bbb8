// Writes the man page and the HTML manual from the program's own tables.
// Usage: marlenta-docs MAN_PAGE HTML_PAGE
#include <cstdio>
#include <fstream>

#include "doc/manual.h"
#include "doc/render.h"

namespace {

bool WriteFile(const char* path, const std::string& text) {
  std::ofstream out(path, std::ios::binary);
  out << text;
  out.close();
  return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s MAN_PAGE HTML_PAGE\n", argv[0]);
    return 2;
  }
  const Document manual = BuildManual();
  if (!WriteFile(argv[1], RenderRoff(manual, 1)) || !WriteFile(argv[2], RenderHtml(manual))) {
    std::fprintf(stderr, "%s: could not write %s or %s\n", argv[0], argv[1], argv[2]);
    return 1;
  }
  return 0;
}
