#pragma once

#include <array>
#include <string_view>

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

enum class IconTable { kLarge, kMenu, kToolbar };

/// The slot of an icon name in one table, or -1 when the table has no such name.
int IconSlot(IconTable table, std::string_view name);

/// Number of slots across all three tables.
int IconSlotCount();
