// The main window's icons: loaded at the start and again when the
// Preferences window changes the theme or the toolbar's icon size.
#include <wx/bmpbuttn.h>
#include <wx/bmpcbox.h>

#include "gui/commands.h"
#include "gui/main_window.h"

void MainWindow::LoadIcons(IconTables tables) {
  Settings& s = session_.settings;
  // Load returns the theme it actually used, and that replaces the setting; a missing theme can
  // fall back to another one.
  s.ui_theme = icons_.Load(session_.theme_folder, themes_, s.ui_theme, s.ui_size, tables);
  wxIcon icon;
  // The window icon is copied from the large Convert picture, so it follows the theme.
  icon.CopyFromBitmap(icons_.Get(IconTable::kLarge, "Convert"));
  SetIcon(icon);
}

void MainWindow::ShowIcons() {
  convert_button_->SetBitmap(icons_.Get(IconTable::kLarge, "Convert"));
  for (wxBitmapButton* button : {folder_button_, format_button_}) {
    // Button ids are CommandId of the command number, so subtracting CommandId(0) recovers that
    // number for FindCommand.
    const Command* command = FindCommand(button->GetId() - CommandId(0));
    button->SetBitmap(icons_.Get(IconTable::kMenu, command->icon));
  }
  const wxBitmap& folder = icons_.Get(IconTable::kMenu, "FavFolder");
  for (unsigned item = 0; item < folder_field_->GetCount(); ++item)
    folder_field_->SetItemBitmap(item, folder);
  const wxBitmap& format = icons_.Get(IconTable::kMenu, "New");
  for (unsigned item = 0; item < format_list_->GetCount(); ++item)
    format_list_->SetItemBitmap(item, format);
}

void MainWindow::ApplyInterfaceChanges(Rebuild rebuild) {
  // An icon size change reloads only the toolbar icons and rebuilds only the toolbar. A theme
  // change reloads every table and rebuilds the menus, the toolbar and the pictures on the buttons
  // and lists.
  if (rebuild == Rebuild::kIconSize) {
    LoadIcons(kToolbarIconsOnly);
    BuildToolbar();
  } else if (rebuild == Rebuild::kTheme) {
    LoadIcons(kAllIconTables);
    BuildMenus();
    BuildToolbar();
    ShowIcons();
  }
  if (rebuild != Rebuild::kNothing)
    SendSizeEvent();
  // These steps run for every rebuild value, including kNothing.
  SelectOutputFormat();
  // The folder field is refilled only when its item count differs from the configured number of
  // output folders.
  if (static_cast<int>(folder_field_->GetCount()) != session_.settings.out_folders_number)
    RefreshOutputFolders();
}
