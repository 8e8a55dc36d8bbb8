/*
 * Holds the command table and the layouts that arrange command numbers into the menu bar, the
 * context menu and the toolbar. Lookups go by number, not by position: the numbers have gaps, so
 * FindCommand scans the whole table. A separator is marked by kSeparator in a layout.
 */
#include "gui/commands.h"

#include <wx/defs.h>

#include "gui/main_window.h"

namespace {

using W = MainWindow;

// clang-format off
constexpr Command kCommands[] = {
    {0,  "New",                   "Ctrl+N",   "New",             &W::NewList},
    {3,  "Exit",                  "Alt+X",    "Exit",            &W::ExitProgram},
    {4,  "Select Input Files",    "",         "Add",             &W::ChooseInput},
    {7,  "Select Output Folder",  "",         "OutFolder",       &W::ChooseOutputFolder},
    {8,  "Output Format Options", "",         "OutFormat",       &W::OutputFormatOptions},
    {9,  "Import Input Files",    "",         "ImportFiles",     &W::ImportListFile},
    {10, "Export Input Files",    "",         "ExportFiles",     &W::ExportListFile},
    {11, "Copy",                  "Ctrl+C",   "Copy",            &W::CopyRows},
    {12, "Delete",                "Ctrl+Del", "Delete",          &W::DeleteRows},
    {13, "Select All",            "Ctrl+A",   "SelectAll",       &W::SelectAllRows},
    {14, "Convert",               "F5",       "Convert",         &W::Convert},
    {16, "Custom Converter",      "",         "CustomConverter", &W::OpenCustomConverter},
    {17, "Preferences",           "",         "Preferences",     &W::OpenPreferencesAtStartPage},
    {18, "Manual",                "F1",       "Help",            &W::OpenManual},
    {21, "Send Feedback",         "",         "Email",           &W::SendFeedback},
    {22, "Visit Homepage",        "",         "Web",             &W::VisitHomepage},
    {23, "Check For New Version", "",         "Updates",         &W::CheckForNewVersion},
    {24, "About",                 "",         "About",           &W::OpenAbout},
};
// clang-format on

constexpr int S = kSeparator;
// Each entry must be a number present in kCommands or S; FindCommand gives null for any other.
constexpr int kFileMenu[] = {0, S, 4, 7, S, 9, 10, S, 3};
constexpr int kEditMenu[] = {11, 12, S, 13};
constexpr int kConverterMenu[] = {14, S, 16, S, 17};
constexpr int kHelpMenu[] = {18, S, 21, 22, 23, S, 24};
constexpr MenuLayout kMenuBar[] = {
    {"File", kFileMenu},
    {"Edit", kEditMenu},
    {"Converter", kConverterMenu},
    {"Help", kHelpMenu},
};
// The toolbar leaves out Exit and the Edit menu's commands.
constexpr int kToolbar[] = {0, 4, 7, S, 17, S, 14, S, 18, 21, 22, 23};

}  // namespace

std::span<const Command> Commands() {
  return kCommands;
}

const Command* FindCommand(int number) {
  for (const Command& command : kCommands)
    if (command.number == number)
      return &command;
  return nullptr;
}

// Example: command 14 is sent as wxID_HIGHEST + 114, above wx's own ids; distinct numbers give
// distinct ids.
int CommandId(int number) {
  return wxID_HIGHEST + 100 + number;
}

std::span<const MenuLayout> MenuBarLayout() {
  return kMenuBar;
}

// The context menu reuses the Edit menu's layout, so the two always match.
std::span<const int> ContextMenuLayout() {
  return kEditMenu;
}

std::span<const int> ToolbarLayout() {
  return kToolbar;
}
