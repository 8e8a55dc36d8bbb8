/*
 * Checks the main window against the layout table, its minimum size, screen-reader names, menus
 * and toolbar built from the command table, the two kinds of interface rebuild, and desktop
 * opening. Each test uses the fixture's window and session, and pumps events whenever a change
 * needs the sizers or the toolkit to catch up.
 */
#include "gui/main_window.h"

#include <wx/bmpbuttn.h>
#include <wx/bmpcbox.h>
#include <wx/clipbrd.h>
#include <wx/menu.h>
#include <wx/statusbr.h>
#include <wx/toolbar.h>
#include <wx/uiaction.h>

#include "gui/accessible.h"
#include "gui/commands.h"
#include "gui/input_list.h"
#include "gui/testing/gui_testing.h"
#include "persist/text_table.h"
#include "platform/whole_file.h"
#include "services/main_layout.h"

namespace {

// Turns a wx rectangle into the layout table's type, so the two can be compared field by field.
LayoutRect Rect(wxWindow* w) {
  const wxRect r = w->GetRect();
  return {r.x, r.y, r.width, r.height};
}

using MainWindowTest = WindowTest;

TEST_F(MainWindowTest, LaysOutTheControlsAsTheLayoutTableSays) {
  for (const wxSize client : {wxSize(810, 420), wxSize(1000, 640)}) {
    window->SetClientSize(client);
    // Waits for the resize to take effect, then pumps 50 ms more so the sizers can finish.
    PumpUntil([&] { return window->GetClientSize() == client; });
    Pump(50);
    const int w = window->layout_panel()->GetClientSize().GetWidth();
    // The height given to the table is the panel's height minus kMargin.
    const int c = window->layout_panel()->GetClientSize().GetHeight() - main_layout::kMargin;
    ASSERT_EQ(client.GetWidth(), w);
    const MainLayout expected = LayoutMainWindow(w, c);
    SCOPED_TRACE(w);

    // Across: every control exactly where the table puts it.
    const std::pair<wxWindow*, LayoutRect> across[] = {
        {window->input_list(), expected.input_list},
        {window->convert_button(), expected.convert_button},
        {window->folder_field(), expected.folder_field},
        {window->format_list(), expected.format_list},
        {window->FindWindow(CommandId(7)), expected.folder_button},
        {window->FindWindow(CommandId(8)), expected.format_button},
    };
    // Across, only x and width are compared, because the fields' heights are the toolkit's own.
    for (const auto& [control, rect] : across) {
      SCOPED_TRACE(control->GetName().utf8_string());
      EXPECT_EQ(rect.x, Rect(control).x);
      EXPECT_EQ(rect.width, Rect(control).width);
    }
    EXPECT_EQ(expected.list_column, window->input_list()->GetColumnWidth(0));

    // Down: the list and the Convert button start at the table's top; the
    // fields take the toolkit's own height, stacked without overlap below
    // the list and ending the table's gap above the panel's bottom.
    EXPECT_EQ(expected.input_list.y, Rect(window->input_list()).y);
    EXPECT_EQ(expected.convert_button, Rect(window->convert_button()));
    const LayoutRect list = Rect(window->input_list());
    const LayoutRect folder = Rect(window->folder_field());
    const LayoutRect format = Rect(window->format_list());
    EXPECT_LT(list.y + list.height, folder.y);
    EXPECT_LT(folder.y + folder.height, format.y);
    // c plus kMargin is the panel's height, so the format field must end kBottomMargin above the
    // panel's bottom.
    EXPECT_EQ(c + main_layout::kMargin - main_layout::kBottomMargin, format.y + format.height);
  }
}

TEST_F(MainWindowTest, RefusesToShrinkBelowItsMinimum) {
  // Asks for less than the minimum. SetMinSize in the constructor must keep the frame at or above
  // kMinWidth and kMinHeight.
  window->SetSize(300, 200);
  Pump(50);
  EXPECT_GE(window->GetSize().GetWidth(), main_layout::kMinWidth);
  EXPECT_GE(window->GetSize().GetHeight(), main_layout::kMinHeight);
}

TEST_F(MainWindowTest, EveryControlCarriesItsNameForScreenReaders) {
  std::vector<wxWindow*> unnamed;
  // Walks the panel's tree recursively. Only wxControl children must carry a name; plain windows
  // are skipped.
  std::function<void(wxWindow*)> walk = [&](wxWindow* w) {
    for (wxWindow* child : w->GetChildren()) {
      const bool control = child->IsKindOf(wxCLASSINFO(wxControl));
      if (control && AccessibleName(child).empty())
        unnamed.push_back(child);
      walk(child);
    }
  };
  walk(window->layout_panel());
  for (wxWindow* w : unnamed)
    ADD_FAILURE() << "no accessible name: " << w->GetClassInfo()->GetClassName();
  EXPECT_EQ("Output Folder:", AccessibleName(window->folder_field()));
  EXPECT_EQ("Convert", AccessibleName(window->convert_button()));
  EXPECT_EQ("Select Output Folder...", AccessibleName(window->FindWindow(CommandId(7))));
}

TEST_F(MainWindowTest, MenusAndToolbarComeFromTheCommandTable) {
  wxMenuBar* bar = window->GetMenuBar();
  ASSERT_EQ(4u, bar->GetMenuCount());
  EXPECT_EQ("Converter", bar->GetMenuLabelText(2));
  EXPECT_EQ("New\tCtrl+N", bar->FindItem(CommandId(0))->GetItemLabel());
  EXPECT_EQ("Add Input Files...", bar->FindItem(CommandId(4))->GetItemLabel());
  EXPECT_EQ("Delete\tCtrl+Del", bar->FindItem(CommandId(12))->GetItemLabel());
  EXPECT_EQ("Find a File Converter...", bar->FindItem(CommandId(16))->GetItemLabel());
  // Every command is reachable: from a menu, or (Options) from its small button.
  for (const Command& command : Commands())
    EXPECT_TRUE(bar->FindItem(CommandId(command.number))
                || window->FindWindow(CommandId(command.number)))
        << command.number;
  // Copy, Delete, separator, Select All.
  EXPECT_EQ(4u, bar->GetMenu(1)->GetMenuItemCount());

  wxToolBar* toolbar = window->GetToolBar();
  EXPECT_EQ(12u, toolbar->GetToolsCount());  // nine buttons, three separators
  EXPECT_EQ("Check For a New Version", toolbar->GetToolShortHelp(CommandId(23)));
  EXPECT_EQ(wxSize(32, 32), toolbar->GetToolBitmapSize());  // `UI Size` 2
  EXPECT_EQ("TIFF (Tagged Image File Format)", window->format_list()->GetStringSelection());
}

TEST_F(MainWindowTest, AnIconSizeRebuildsTheToolbarOnlyAThemeEverything) {
  wxMenuBar* menus = window->GetMenuBar();
  // `UI Size` 4 must give 64-pixel toolbar bitmaps. The unchanged menu-bar pointer shows that the
  // menus were not rebuilt.
  session.settings.ui_size = 4;
  window->ApplyInterfaceChanges(MainWindow::Rebuild::kIconSize);
  EXPECT_EQ(wxSize(64, 64), window->GetToolBar()->GetToolBitmapSize());
  EXPECT_EQ(menus, window->GetMenuBar());
  // The small buttons keep their 16-pixel pictures on 24-pixel buttons.
  auto* folder_button = static_cast<wxBitmapButton*>(window->FindWindow(CommandId(7)));
  EXPECT_EQ(wxSize(16, 16), folder_button->GetBitmap().GetSize());
  EXPECT_EQ(24, folder_button->GetSize().GetWidth());

  window->ApplyInterfaceChanges(MainWindow::Rebuild::kTheme);
  // A theme rebuild replaces the menu bar, so the pointer changes. The toolbar keeps the 64-pixel
  // size from the earlier setting.
  EXPECT_NE(menus, window->GetMenuBar());
  EXPECT_EQ(wxSize(64, 64), window->GetToolBar()->GetToolBitmapSize());
}

TEST_F(MainWindowTest, FeedbackAndHomepageGoToTheDesktop) {
  const std::string log = scratch.Path("opened.txt");
  // The logged opens must appear in call order, the feedback mail first and then the homepage.
  ScopedEnv opened("MARLENTA_SHELL_OPEN_LOG", log);
  window->SendFeedback();
  window->VisitHomepage();
  EXPECT_EQ(
      "mailto:support@quillorb.example?subject=Marlenta%203.2%20Feedback\n"
      "https://www.quillorb.example/marlenta/\n",
      ReadWholeFile(log, 1000));
}

}  // namespace
