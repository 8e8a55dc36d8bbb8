#include "services/recent_folders.h"

#include <algorithm>
#include <string_view>

#include "platform/text_case.h"

namespace {

// A hand-edited 0 would leave the field without the folder just chosen.
int FolderLimit(const Settings& s) {
  return std::max<int>(1, s.out_folders_number);
}

std::string TrimBlanks(std::string_view text) {
  const std::size_t begin = text.find_first_not_of(' ');
  if (begin == std::string_view::npos)
    return {};
  const std::size_t end = text.find_last_not_of(' ');
  return std::string(text.substr(begin, end - begin + 1));
}

// The first `limit` tab-separated fields, trimmed, empty ones included.
std::vector<std::string> Fields(const std::string& recent, int limit) {
  std::vector<std::string> fields;
  std::size_t start = 0;
  while (static_cast<int>(fields.size()) < limit && start <= recent.size()) {
    std::size_t tab = recent.find('\t', start);
    if (tab == std::string::npos)
      tab = recent.size();
    fields.push_back(TrimBlanks(std::string_view(recent).substr(start, tab - start)));
    start = tab + 1;
  }
  return fields;
}

}  // namespace

bool RememberOutputFolder(Settings& s, const std::string& folder) {
  if (folder.empty())
    return false;
  const int limit = FolderLimit(s);
  const std::string upper = ToUpper(folder);
  std::string recent = folder;
  int count = 1;
  for (const std::string& entry : Fields(s.recent_out_folders, limit)) {
    if (count >= limit)
      break;
    // Folders that differ only in letter case are one entry.
    if (entry.empty() || ToUpper(entry) == upper)
      continue;
    recent += '\t' + entry;
    ++count;
  }
  s.recent_out_folders = recent;
  return true;
}

std::optional<FolderChoices> RecentFolderChoices(const Settings& s,
                                                 const std::string& output_folder) {
  if (s.recent_out_folders.empty())
    return std::nullopt;
  FolderChoices choices;
  for (const std::string& entry : Fields(s.recent_out_folders, FolderLimit(s))) {
    if (entry.empty())
      continue;
    // The index among the items shown: counting the skipped empty entries
    // too would select a different folder than the one in use.
    if (entry == output_folder)
      choices.selected = static_cast<int>(choices.items.size());
    choices.items.push_back(entry);
  }
  return choices;
}
