#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include <wx/frame.h>
#include <wx/timer.h>

#include "gui/icons.h"
#include "gui/session.h"
#include "services/themes.h"
#include "services/window_state.h"

class InputList;
class UpdateCheckRun;
class wxBusyCursor;
class wxBitmapButton;
class wxBitmapComboBox;
class wxMenu;
class wxStaticText;

/// The main window: menus, toolbar, the input list, the output-folder and
/// output-format fields with their small buttons, the Convert button and
/// the status bar. Each command of the command table (commands.h) is one
/// public method; the dialogs of later windows hook in through the methods
/// under "Other windows".
class MainWindow : public wxFrame {
 public:
  explicit MainWindow(WindowSession& session);
  ~MainWindow() override;

  // The command table's actions.
  void NewList();
  void ExitProgram();
  void ChooseInput();
  void ChooseOutputFolder();
  void OutputFormatOptions();
  void ImportListFile();
  void ExportListFile();
  void CopyRows();
  void DeleteRows();
  void SelectAllRows();
  void Convert();
  void OpenCustomConverter();
  void OpenPreferencesAtStartPage();
  void OpenManual();
  void SendFeedback();
  void VisitHomepage();
  void CheckForNewVersion();
  void OpenAbout();

  // Other windows (main_hooks.cpp).
  /// Opens the Preferences window at the job's preferences start page, then
  /// sets that back to 0.
  void OpenPreferences();
  /// After the Preferences window stored new settings (OK or Defaults).
  /// kIconSize reloads the toolbar icons at the new `UI Size` and rebuilds
  /// the toolbar only; kTheme reloads every icon from the new `UI Theme` and
  /// rebuilds the menus, the toolbar, the small buttons, the Convert picture
  /// and the list items' icons. Either way the output-format list then
  /// selects `[Output] Format`, and the output-folder field is refilled when
  /// its length is not `Out Folders Number`.
  enum class Rebuild { kNothing, kIconSize, kTheme };
  void ApplyInterfaceChanges(Rebuild rebuild);
  /// The update check of the window start (skipped in the screenshot mode):
  /// when `Update Range` says one is due, asks, checks on Yes, and sets
  /// `Update Date` to now whatever the answer.
  void ScheduledUpdateCheck();
  /// Whether a check started by command 23 or the schedule is still waiting
  /// for the server.
  bool UpdateCheckRunning() const;

  // Filling the input list.
  /// Offers each path to the list as the file chooser does.
  void AddInputFiles(const std::vector<std::string>& paths);
  /// Imports a folder tree with the progress window.
  void ImportFolder(const std::string& folder);
  /// Dropped paths (and the files of an "Open with" start): folders are
  /// imported with progress, files added, in the order given.
  void DropPaths(const std::vector<std::string>& paths);

  void SetStatus(const std::string& text);

  /// The window's place and state, as the exit stores it.
  WindowPlacement Placement() const;

  /// Rebuilds the output-folder field from the recent folders; `at_start`
  /// gives an empty field one empty item, as the first filling does.
  void RefreshOutputFolders(bool at_start = false);

  // Controls, for the dialogs and tests.
  WindowSession& session() { return session_; }

  /// The themes found at the window start, for the Interface page.
  const ThemeTable& themes() const { return themes_; }

  const IconSlots& icons() const { return icons_; }

  InputList* input_list() { return input_list_; }

  wxBitmapComboBox* folder_field() { return folder_field_; }

  wxBitmapComboBox* format_list() { return format_list_; }

  wxBitmapButton* convert_button() { return convert_button_; }

  wxWindow* layout_panel() { return panel_; }

 private:
  void BuildMenus();
  void BuildToolbar();
  wxMenu* BuildMenu(std::span<const int> items);
  void BuildPanel();
  void FillOutputFormats();
  void SelectOutputFormat();
  void BindCommands();
  /// Loads the icons of `tables` from the built-in pictures and `UI Theme`,
  /// which takes the theme actually used.
  void LoadIcons(IconTables tables);
  /// Puts the current icons on everything but the menus and the toolbar.
  void ShowIcons();

  bool ListHasFocus() const;
  /// Runs `work` on a worker under the import (or export) progress window
  /// and shows the outcome in the status bar; an import's work fills the
  /// list it is given, which then becomes the input list. Returns the count.
  int RunListTask(bool import, int maximum, std::function<void(JobList&, ProgressBlock&)> work);
  std::string SelectedOutputExtension() const;
  std::string FolderFieldText() const;
  /// After a file joined the list: an empty output-folder field takes the
  /// input folder, or the file's own folder.
  void AdoptOutputFolder(const std::string& added_file);
  void SyncList();

  void PollUpdateCheck();

  void OnClose(wxCloseEvent& event);
  void OnListContextMenu(wxContextMenuEvent& event);

  WindowSession& session_;
  ThemeTable themes_;
  IconSlots icons_;
  wxWindow* panel_ = nullptr;
  InputList* input_list_ = nullptr;
  wxStaticText* folder_caption_ = nullptr;
  wxBitmapComboBox* folder_field_ = nullptr;
  wxBitmapButton* folder_button_ = nullptr;
  wxStaticText* format_caption_ = nullptr;
  wxBitmapComboBox* format_list_ = nullptr;
  wxBitmapButton* format_button_ = nullptr;
  wxBitmapButton* convert_button_ = nullptr;
  /// The update check waiting for the server, polled by update_poll_; the
  /// busy cursor shows while it waits. Closing the window never waits for it.
  std::unique_ptr<UpdateCheckRun> update_check_;
  std::unique_ptr<wxBusyCursor> busy_;
  wxTimer update_poll_;
  /// Files added by the imports of one drop (or one chooser), for the status.
  int import_count_ = 0;
};
