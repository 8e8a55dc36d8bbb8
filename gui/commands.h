#pragma once

#include <span>
#include <string_view>

class MainWindow;

/// One command of the window: menu items, toolbar buttons, the small buttons
/// and keyboard shortcuts all send its number. Menus, toolbar and shortcuts
/// are built by loops over this table.
struct Command {
  int number;
  std::string_view text_key;  // group "Menu": the item text and the tooltip
  std::string_view shortcut;  // as the menu shows it ("Ctrl+N"); "" for none
  std::string_view icon;      // the menu and toolbar icon slot
  void (MainWindow::*run)();
};

std::span<const Command> Commands();

/// The command of a number, or null.
const Command* FindCommand(int number);

/// The window id a command's number is sent as.
int CommandId(int number);

/// Marks a separator in the layouts below.
inline constexpr int kSeparator = -1;

/// A menu of the menu bar: its text key (group "Menu") and its items.
struct MenuLayout {
  std::string_view text_key;
  std::span<const int> items;
};

std::span<const MenuLayout> MenuBarLayout();

/// The input list's context menu.
std::span<const int> ContextMenuLayout();

/// The main toolbar's buttons.
std::span<const int> ToolbarLayout();
