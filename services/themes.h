#pragma once

#include <optional>
#include <string>
#include <vector>

#include "services/icon_picture.h"

// Interface themes: ZIP archives in the theme folder, each holding theme.cfg
// and PNG pictures that replace the built-in pictures of the icon slots
// (app/program.h numbers the slots). Nothing here is ever reported: a missing
// folder, archive, entry or picture leaves the slot's picture as it was.

struct ThemeEntry {
  std::string key;           // the archive's file name without ".zip"
  std::string display_name;  // may be empty: the preferences list skips those
};

/// The theme table, in the order the scan added the themes (by file name);
/// the last entry is the fallback when `UI Theme` names no archive.
using ThemeTable = std::vector<ThemeEntry>;

/// The theme folder, with a trailing '/': gfx/ in `program_folder` when it
/// exists (a build folder), else share/marlenta/gfx/ of the prefix the
/// program sits in, else of the configured install prefix.
std::string ThemeFolder(const std::string& program_folder);

/// Every file "<key>.zip" directly in `theme_folder`, sorted by name, with its
/// display name. Empty when the folder does not exist.
ThemeTable ScanThemes(const std::string& theme_folder);

/// The Name value of section Theme within the first 255 bytes of the
/// archive's theme.cfg (as UTF-8; empty when there is no such value or no
/// theme.cfg), or `key` itself when the archive is missing, empty or does not
/// open as a ZIP archive.
std::string ThemeDisplayName(const std::string& theme_folder, const std::string& key);

/// The Interface page's theme list: the themes sorted by key without regard
/// to case, those with an empty display name left out. Each item keeps its
/// key, so the chosen item maps back to its own theme even when a theme before
/// it was left out (choosing by position among all sorted keys would then
/// store the key of its neighbour).
std::vector<ThemeEntry> ThemeListItems(const ThemeTable& themes);

/// The toolbar icon size of `UI Size`: 16, 24, 32, 48, 64 for 0 to 4, else 16.
int ToolbarIconSize(int ui_size);

/// Which slot tables a load replaces.
struct IconTables {
  bool large = true;
  bool menu = true;
  bool toolbar = true;
};

inline constexpr IconTables kAllIconTables{true, true, true};
inline constexpr IconTables kToolbarIconsOnly{false, false, true};

struct ThemePictures {
  /// `UI Theme` after the fallback: the given key, or the last theme of the
  /// table when no archive of the given key exists. Store it in the settings.
  std::string key;
  /// One element per icon slot (IconSlotCount()); empty where the slot keeps
  /// the picture it has.
  std::vector<std::optional<IconPicture>> slots;
};

/// Loads the pictures of the chosen tables from the theme `ui_theme`. An entry
/// of [Buttons] (large icons) or [Icons] (menu and toolbar icons) names either
/// a whole file name holding ".png" (any case), used as it is, or a stem to
/// which "_<size>.png" is added: 16 for large and menu icons, the
/// ToolbarIconSize of `ui_size` for toolbar icons. Archive names match exactly.
ThemePictures LoadThemePictures(const std::string& theme_folder, const ThemeTable& themes,
                                const std::string& ui_theme, int ui_size, IconTables tables);
