/*
 * Builds and runs the main frame. The constructor settles the theme folder and loads icons_ before
 * the menus, toolbar, status bar and panel are built, because all of them take their bitmaps from
 * icons_. Menus and the toolbar are generated from the command and layout tables, and each
 * control's id is its command's id. The panel sets the input list and Convert button over two
 * caption/field/button rows in a two-column grid. Field changes write straight into the session's
 * job and settings. Closing stores the placement and settings when a config path exists.
 */
#include "gui/main_window.h"

#include <tuple>

#include <wx/bmpbuttn.h>
#include <wx/bmpcbox.h>
#include <wx/menu.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/statusbr.h>
#include <wx/toolbar.h>
#include <wx/utils.h>

#include "app/program.h"
#include "gui/accessible.h"
#include "gui/commands.h"
#include "gui/drop_target.h"
#include "gui/format_list.h"
#include "gui/icon_choice.h"
#include "gui/icons.h"
#include "gui/input_list.h"
#include "persist/config.h"
#include "persist/text_table.h"
#include "platform/files.h"
#include "services/main_layout.h"
#include "services/recent_folders.h"
#include "services/themes.h"
#include "services/update_check.h"
#include "settings/extensions.h"
#include "settings/formats.h"

using namespace main_layout;

namespace {

// Every text passed to wx goes through this helper, which reads it as UTF-8.
wxString Wx(const std::string& text) {
  return wxString::FromUTF8(text);
}

wxString MenuText(std::string_view key) {
  return Wx(Text("Menu", key));
}

// The item text, a tab and the shortcut as the menu shows it.
wxString ItemLabel(const Command& command) {
  wxString label = MenuText(command.text_key);
  // A shortcut is appended only when one exists. For example, text "New" with shortcut "Ctrl+N"
  // gives "New\tCtrl+N".
  if (!command.shortcut.empty())
    label += "\t" + wxString(command.shortcut.data(), command.shortcut.size());
  return label;
}

// A borderless 24 x 24 button with a 16-pixel icon, sending a command.
wxBitmapButton* SmallButton(wxWindow* parent, int number, const IconSlots& icons) {
  // The number must be in the command table, because the result is dereferenced directly below.
  const Command* command = FindCommand(number);
  auto* button =
      new wxBitmapButton(parent, CommandId(number), icons.Get(IconTable::kMenu, command->icon),
                         wxDefaultPosition, wxSize(kSmallButton, kSmallButton), wxBORDER_NONE);
  button->SetToolTip(MenuText(command->text_key));
  SetAccessibleName(button, MenuText(command->text_key));
  return button;
}

wxBitmapComboBox* OutputField(wxWindow* parent, const wxString& name) {
  auto* field = new IconChoice(parent);
  SetAccessibleName(field, name);
  return field;
}

wxStaticText* Caption(wxWindow* parent, const wxString& text) {
  // The fixed kCaptionWidth and wxST_NO_AUTORESIZE keep a caption's text from resizing it, so both
  // rows line up.
  auto* caption = new wxStaticText(parent, wxID_ANY, text, wxDefaultPosition,
                                   wxSize(kCaptionWidth, -1), wxST_NO_AUTORESIZE);
  SetAccessibleName(caption, text);
  return caption;
}

}  // namespace

// The frame opens at the position and size stored in the settings.
MainWindow::MainWindow(WindowSession& session)
    : wxFrame(nullptr, wxID_ANY, Wx(ProgramTitle()),
              wxPoint(session.settings.x, session.settings.y),
              wxSize(session.settings.width, session.settings.height)),
      session_(session) {
  SetMinSize(wxSize(kMinWidth, kMinHeight));
  SetAccessibleName(this, Wx(ProgramTitle()));
  // An empty theme folder becomes the one under the program folder. It is stored back into the
  // session for later theme loads.
  if (session_.theme_folder.empty())
    session_.theme_folder = ThemeFolder(ProgramFolder());
  themes_ = ScanThemes(session_.theme_folder);
  // The icons must be loaded before the menus, toolbar and panel are built, since those read their
  // bitmaps from icons_.
  LoadIcons(kAllIconTables);
  BuildMenus();
  BuildToolbar();
  CreateStatusBar(1);
  BuildPanel();
  FillOutputFormats();
  BindCommands();
  SetDropTarget(
      new PathDropTarget([this](const std::vector<std::string>& paths) { DropPaths(paths); }));
  Bind(wxEVT_CLOSE_WINDOW, &MainWindow::OnClose, this);
  // Each tick of update_poll_ checks whether the update check has a result.
  update_poll_.Bind(wxEVT_TIMER, [this](wxTimerEvent&) { PollUpdateCheck(); });
}

// The update check's thread, if still waiting, is told to stop and left to
// end on its own.
MainWindow::~MainWindow() = default;

wxMenu* MainWindow::BuildMenu(std::span<const int> items) {
  auto* menu = new wxMenu;
  for (const int number : items) {
    // kSeparator entries in a layout become separators. Every other number becomes an item whose
    // id is CommandId(number).
    if (number == kSeparator) {
      menu->AppendSeparator();
      continue;
    }
    const Command* command = FindCommand(number);
    auto* item = new wxMenuItem(menu, CommandId(number), ItemLabel(*command));
    item->SetBitmap(icons_.Get(IconTable::kMenu, command->icon));
    menu->Append(item);
  }
  return menu;
}

void MainWindow::BuildMenus() {
  auto* bar = new wxMenuBar;
  for (const MenuLayout& layout : MenuBarLayout())
    bar->Append(BuildMenu(layout.items), MenuText(layout.text_key));
  // The previous bar is deleted only after the new one is set, so a rebuild swaps the menus
  // without leaving the frame with no bar.
  wxMenuBar* old = GetMenuBar();
  SetMenuBar(bar);
  delete old;
}

void MainWindow::BuildToolbar() {
  // Any existing toolbar is deleted and detached before CreateToolBar, so a rebuild starts from an
  // empty toolbar.
  delete GetToolBar();
  SetToolBar(nullptr);
  wxToolBar* toolbar = CreateToolBar(wxTB_HORIZONTAL | wxTB_FLAT | wxNO_BORDER);
  // The bitmap size follows the `UI Size` setting. The tests expect 2 to give 32 and 4 to give 64.
  const int size = ToolbarIconSize(session_.settings.ui_size);
  toolbar->SetToolBitmapSize(wxSize(size, size));
  for (const int number : ToolbarLayout()) {
    if (number == kSeparator) {
      toolbar->AddSeparator();
      continue;
    }
    const Command* command = FindCommand(number);
    // The label is not shown (icons only) but names the button for screen readers.
    const wxString tip = MenuText(command->text_key);
    toolbar->AddTool(CommandId(number), tip, icons_.Get(IconTable::kToolbar, command->icon), tip);
  }
  // Realize must come after the last AddTool, or the added tools are not laid out.
  toolbar->Realize();
  SetAccessibleName(toolbar, "Toolbar");
}

void MainWindow::BuildPanel() {
  panel_ = new wxPanel(this);
  input_list_ = new InputList(panel_, session_.list);
  const wxString convert = Wx(Text("General", "Convert"));
  // The Convert button sends command 14, with a large icon from the theme.
  convert_button_ =
      new wxBitmapButton(panel_, CommandId(14), icons_.Get(IconTable::kLarge, "Convert"),
                         wxDefaultPosition, wxSize(kConvertSize, kConvertSize));
  convert_button_->SetToolTip(convert);
  SetAccessibleName(convert_button_, convert);
  const wxString folder = Wx(Text("General", "Output Folder"));
  folder_caption_ = Caption(panel_, folder);
  folder_field_ = OutputField(panel_, folder);
  folder_button_ = SmallButton(panel_, 7, icons_);
  const wxString format = Wx(Text("General", "Output Format"));
  format_caption_ = Caption(panel_, format);
  format_list_ = OutputField(panel_, format);
  format_button_ = SmallButton(panel_, 8, icons_);

  // Two columns: the list and the fields grow with the window; the Convert
  // button and the small buttons keep their size at the right.
  auto* grid = new wxFlexGridSizer(2, 0, 0);
  grid->AddGrowableCol(0);
  // Only row 0 and column 0 grow, so extra height goes to the list and extra width to the list and
  // fields.
  grid->AddGrowableRow(0);
  // The minimum size keeps the list from collapsing when the window is small.
  input_list_->SetMinSize(wxSize(kMargin, 3 * kMargin));
  grid->Add(input_list_, wxSizerFlags().Expand().Border(wxLEFT | wxTOP, kMargin));
  grid->Add(convert_button_, wxSizerFlags().Border(wxLEFT | wxTOP | wxRIGHT, kMargin));
  const auto field = wxSizerFlags().Expand().Border(wxLEFT, kMargin);
  const auto button = wxSizerFlags().Border(wxLEFT, kButtonGap).CenterVertical();
  for (auto [caption, list, small] : {std::tuple(folder_caption_, folder_field_, folder_button_),
                                      std::tuple(format_caption_, format_list_, format_button_)}) {
    auto* above = new wxBoxSizer(wxVERTICAL);
    above->AddSpacer(kCaptionGap);
    above->Add(caption, wxSizerFlags().Border(wxLEFT, kMargin));
    grid->Add(above);
    grid->AddSpacer(0);
    grid->Add(list, field);
    grid->Add(small, button);
  }
  auto* outer = new wxBoxSizer(wxVERTICAL);
  outer->Add(grid, wxSizerFlags(1).Expand().Border(wxBOTTOM, kBottomMargin));
  panel_->SetSizer(outer);

  // The chooser opens once the click is over: a modal window inside the
  // list's own mouse handling would leave it waiting for the button's release.
  input_list_->RowsWindow()->Bind(wxEVT_LEFT_DCLICK, [this](wxMouseEvent& event) {
    CallAfter([this] { ChooseInput(); });
    // Skip lets the list still handle the double click itself.
    event.Skip();
  });
  input_list_->Bind(wxEVT_CONTEXT_MENU, &MainWindow::OnListContextMenu, this);
  folder_field_->Bind(wxEVT_COMBOBOX,
                      [this](wxCommandEvent&) { session_.job.output_folder = FolderFieldText(); });
  format_list_->Bind(wxEVT_COMBOBOX, [this](wxCommandEvent&) {
    // An empty extension is ignored, so the settings keep the last valid format.
    if (const std::string extension = SelectedOutputExtension(); !extension.empty())
      session_.settings.output_format = extension;
  });
}

void MainWindow::FillOutputFormats() {
  FillOutputFormatList(format_list_, icons_, true);
  // After filling the list, the stored `[Output] Format` is selected.
  SelectOutputFormat();
}

void MainWindow::SelectOutputFormat() {
  SelectFormat(format_list_, kOutputExtensions, session_.settings.output_format);
}

void MainWindow::RefreshOutputFolders(bool at_start) {
  const std::optional<FolderChoices> choices =
      RecentFolderChoices(session_.settings, session_.job.output_folder);
  // Without choices the field keeps its items. Only the first filling gives an empty field one
  // empty item.
  if (!choices) {
    if (at_start && folder_field_->IsListEmpty())
      folder_field_->Append("", icons_.Get(IconTable::kMenu, "FavFolder"));
    return;
  }
  folder_field_->Clear();
  const wxBitmap& icon = icons_.Get(IconTable::kMenu, "FavFolder");
  for (const std::string& folder : choices->items)
    folder_field_->Append(Wx(folder), icon);
  // A selection is made only when there are items, so `selected` is never applied to an empty
  // field.
  if (!choices->items.empty())
    folder_field_->SetSelection(choices->selected);
}

std::string MainWindow::SelectedOutputExtension() const {
  return SelectedFormat(format_list_, kOutputExtensions);
}

std::string MainWindow::FolderFieldText() const {
  const int selected = folder_field_->GetSelection();
  // Only a selected item counts. With no selection, the result is an empty string.
  return selected == wxNOT_FOUND ? std::string() : folder_field_->GetString(selected).utf8_string();
}

void MainWindow::SetStatus(const std::string& text) {
  SetStatusText(Wx(text));
}

WindowPlacement MainWindow::Placement() const {
  WindowPlacement placement;
  // The position and size are the outer frame's, not the client area's, so they match what the
  // constructor passes to wxFrame.
  placement.maximized = IsMaximized();
  placement.minimized = IsIconized();
  const wxPoint position = GetPosition();
  const wxSize size = GetSize();
  placement.x = position.x;
  placement.y = position.y;
  placement.width = size.GetWidth();
  placement.height = size.GetHeight();
  return placement;
}

void MainWindow::OnClose(wxCloseEvent&) {
  // A session without a configuration file (the screenshot mode) stores nothing.
  if (!session_.config_path.empty()) {
    KeepWindowState(session_.settings, Placement());
    SaveConfig(session_.config_path, session_.settings);
  }
  // The event is not skipped, so Destroy is what actually closes the window.
  Destroy();
}
