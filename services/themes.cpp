/*
 * Finds theme archives, names them and loads their icons. ScanThemes lists the .zip files in the
 * theme folder and names each one from the Name entry under [Theme] in its theme.cfg;
 * ThemeListItems then sorts them for display. LoadThemePictures reads theme.cfg first and turns
 * its [Buttons] and [Icons] entries into archive entry names, one per icon slot. It then asks
 * ReadZip for just those entries and places each decoded picture in its slot.
 */
#include "services/themes.h"

#include <algorithm>
#include <set>
#include <string_view>

#include "app/program.h"
#include "persist/ini.h"
#include "platform/files.h"
#include "platform/install_paths.h"
#include "platform/text_case.h"
#include "services/theme_config.h"
#include "services/zip_archive.h"

namespace {

constexpr std::string_view kConfigEntry = "theme.cfg";
// Only this many bytes of theme.cfg are searched for the display name.
constexpr std::size_t kDisplayNameBytes = 255;
// Far above any real theme.cfg or icon, low enough that a hostile archive
// cannot exhaust memory.
constexpr std::size_t kMaxConfigBytes = 1 << 20;
constexpr std::size_t kMaxPictureBytes = 8 << 20;

std::string ArchivePath(const std::string& theme_folder, const std::string& key) {
  return theme_folder + key + ".zip";
}

bool HoldsPngNoCase(std::string_view value) {
  // ".png" anywhere in the value counts, not only at its end, in any letter case.
  for (std::size_t i = 0; i + 4 <= value.size(); ++i) {
    const std::string_view part = value.substr(i, 4);
    if (std::equal(part.begin(), part.end(), ".png",
                   [](char a, char b) { return (a >= 'A' && a <= 'Z' ? a - 'A' + 'a' : a) == b; }))
      return true;
  }
  return false;
}

// The archive entry a theme.cfg value names for pictures of `size` pixels.
std::string PictureEntry(const std::string& value, int size) {
  if (value.empty() || HoldsPngNoCase(value))
    return value;
  // A value "new" for 24-pixel pictures becomes "new_24.png"; an empty value stays empty and is
  // skipped by Request.
  return value + "_" + std::to_string(size) + ".png";
}

struct SlotRequest {
  int slot;
  std::string entry;
};

template <typename Names>
void Request(const Names& names, IconTable table, std::string_view section, int size,
             const std::string& config, std::vector<SlotRequest>& out) {
  for (std::string_view name : names) {
    const std::string entry = PictureEntry(ThemeConfigValue(config, section, name), size);
    if (!entry.empty())
      out.push_back({IconSlot(table, name), entry});
  }
}

std::vector<SlotRequest> RequestsFor(const std::string& config, int ui_size, IconTables tables) {
  std::vector<SlotRequest> requests;
  if (tables.large)
    Request(kLargeIconNames, IconTable::kLarge, "Buttons", 16, config, requests);
  if (tables.menu)
    Request(kMenuIconNames, IconTable::kMenu, "Icons", 16, config, requests);
  if (tables.toolbar)
    Request(kToolbarIconNames, IconTable::kToolbar, "Icons", ToolbarIconSize(ui_size), config,
            requests);
  return requests;
}

}  // namespace

std::string ThemeFolder(const std::string& program_folder) {
  std::string found =
      FindProgramData(program_folder, "gfx/", "share/marlenta/gfx/", ConfiguredInstallPrefix());
  if (found.empty())
    return program_folder + "gfx/";  // nowhere: the scan finds nothing there
  if (found.back() != '/')
    found += '/';
  return found;
}

ThemeTable ScanThemes(const std::string& theme_folder) {
  ThemeTable table;
  for (const std::string& name : ListFiles(theme_folder)) {
    // A file named only ".zip" would give an empty key, so it is skipped.
    if (name.size() <= 4 || !name.ends_with(".zip"))
      continue;
    const std::string key = name.substr(0, name.size() - 4);
    table.push_back({key, ThemeDisplayName(theme_folder, key)});
  }
  return table;
}

std::string ThemeDisplayName(const std::string& theme_folder, const std::string& key) {
  const std::string config_name(kConfigEntry);
  const auto zip = ReadZip(ArchivePath(theme_folder, key), {config_name}, kMaxConfigBytes);
  if (!zip)
    return key;
  const auto config = zip->find(config_name);
  // An archive that opens but lacks theme.cfg gives an empty name, which ThemeListItems leaves
  // out; an archive that cannot be read still shows its key.
  if (config == zip->end())
    return "";
  const std::string head = config->second.substr(0, kDisplayNameBytes);
  return DecodeIniText(ThemeConfigValue(head, "Theme", "Name"));
}

std::vector<ThemeEntry> ThemeListItems(const ThemeTable& themes) {
  std::vector<std::pair<std::string, ThemeEntry>> keyed;
  for (const ThemeEntry& theme : themes) {
    if (!theme.display_name.empty())
      keyed.emplace_back(ToLower(theme.key), theme);
  }
  // Keys are compared lower-cased, and stable_sort keeps scan order for keys that fold to the same
  // text.
  std::stable_sort(keyed.begin(), keyed.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<ThemeEntry> items;
  for (auto& [folded, theme] : keyed)
    items.push_back(std::move(theme));
  return items;
}

int ToolbarIconSize(int ui_size) {
  constexpr int kSizes[] = {16, 24, 32, 48, 64};
  // A ui_size of 2 gives 32; any value outside 0 to 4 gives 16.
  return ui_size >= 0 && ui_size < 5 ? kSizes[ui_size] : 16;
}

ThemePictures LoadThemePictures(const std::string& theme_folder, const ThemeTable& themes,
                                const std::string& ui_theme, int ui_size, IconTables tables) {
  ThemePictures result{ui_theme, std::vector<std::optional<IconPicture>>(IconSlotCount())};
  // A requested theme with no archive falls back to the last scanned theme; with no themes the
  // requested key is kept.
  if (FileSize(ArchivePath(theme_folder, result.key)) < 0 && !themes.empty())
    result.key = themes.back().key;
  const std::string path = ArchivePath(theme_folder, result.key);
  const std::string config_name(kConfigEntry);
  // Reading theme.cfg alone first, with the smaller limit, decides which picture entries the
  // second read needs.
  const auto head = ReadZip(path, {config_name}, kMaxConfigBytes);
  if (!head || !head->count(config_name))
    return result;
  const std::vector<SlotRequest> requests = RequestsFor(head->at(config_name), ui_size, tables);
  // A set, so that an entry named by several slots is read only once.
  std::set<std::string> wanted;
  for (const SlotRequest& r : requests)
    wanted.insert(r.entry);
  const auto pictures = ReadZip(path, wanted, kMaxPictureBytes);
  if (!pictures)
    return result;
  for (const SlotRequest& r : requests) {
    const auto bytes = pictures->find(r.entry);
    // A slot whose entry is missing or empty keeps no picture.
    if (bytes != pictures->end() && !bytes->second.empty())
      result.slots[r.slot] = DecodePng(bytes->second);
  }
  return result;
}
