/*
 * Turns command-line parameters into the files a window start opens, and numbers icon names in one
 * range that puts the large, menu and toolbar tables end to end, so a name found in two tables
 * gets two different slots.
 */
#include "app/program.h"

#include <algorithm>

std::vector<std::string> FilesToOpen(const std::vector<std::string>& args,
                                     const std::string& current_folder) {
  std::vector<std::string> files;
  for (const std::string& arg : args) {
    // Leading spaces are skipped, and a parameter made only of spaces is dropped.
    const std::size_t first = arg.find_first_not_of(' ');
    if (first == std::string::npos)
      continue;
    // One option anywhere empties the whole result, even after files were already gathered.
    if (arg[first] == '-')
      return {};
    const std::string path = arg.substr(first);
    files.push_back(path[0] == '/' ? path : current_folder + path);
  }
  return files;
}

namespace {

template <std::size_t N>
int IndexIn(const std::array<std::string_view, N>& names, std::string_view name) {
  const auto it = std::find(names.begin(), names.end(), name);
  return it == names.end() ? -1 : static_cast<int>(it - names.begin());
}

}  // namespace

int IconSlot(IconTable table, std::string_view name) {
  const int large = static_cast<int>(kLargeIconNames.size());
  const int menu = static_cast<int>(kMenuIconNames.size());
  int index = -1;
  switch (table) {
    case IconTable::kLarge:
      return IndexIn(kLargeIconNames, name);
    case IconTable::kMenu:
      index = IndexIn(kMenuIconNames, name);
      // Menu slots follow the three large ones: "Add" is menu index 1, so slot 3 + 1 = 4.
      return index < 0 ? -1 : large + index;
    case IconTable::kToolbar:
      index = IndexIn(kToolbarIconNames, name);
      return index < 0 ? -1 : large + menu + index;
  }
  return -1;
}

int IconSlotCount() {
  return static_cast<int>(kLargeIconNames.size() + kMenuIconNames.size()
                          + kToolbarIconNames.size());
}
