#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "settings/product.h"

// Named picture slots of the interface; each name has its own slot, distinct
// across the three tables (the toolbar repeats the menu names).
inline constexpr std::array<std::string_view, 3> kLargeIconNames = {"Convert", "InFiles",
                                                                    "InFolder"};
inline constexpr std::array<std::string_view, 22> kMenuIconNames = {"New",
                                                                    "Add",
                                                                    "InFiles",
                                                                    "InFolder",
                                                                    "OutFolder",
                                                                    "OutFormat",
                                                                    "FavFolder",
                                                                    "ImportFiles",
                                                                    "ExportFiles",
                                                                    "Exit",
                                                                    "Copy",
                                                                    "Delete",
                                                                    "SelectAll",
                                                                    "Convert",
                                                                    "Error",
                                                                    "Preferences",
                                                                    "CustomConverter",
                                                                    "Help",
                                                                    "Email",
                                                                    "Web",
                                                                    "Updates",
                                                                    "About"};
inline constexpr std::array<std::string_view, 22> kToolbarIconNames = kMenuIconNames;

/// The files a window start opens with ("Open with" in a file manager runs
/// `marlenta FILE...`): every parameter, made absolute against
/// `current_folder` (ending in '/'), when none of them names an option;
/// otherwise none.
std::vector<std::string> FilesToOpen(const std::vector<std::string>& args,
                                     const std::string& current_folder);

enum class IconTable { kLarge, kMenu, kToolbar };

/// The slot of an icon name in one table, or -1 when the table has no such name.
int IconSlot(IconTable table, std::string_view name);

/// Number of slots across all three tables.
int IconSlotCount();
