// The main window dressed with interface themes, and rebuilt when the
// Preferences window changes the theme or the toolbar's icon size.
#include <wx/bmpbuttn.h>
#include <wx/bmpcbox.h>
#include <wx/menu.h>
#include <wx/toolbar.h>

#include "gui/commands.h"
#include "gui/testing/gui_testing.h"
#include "services/zip_archive.h"
#include "tests/helpers/marked_png.h"

namespace {

using Files = std::vector<std::pair<std::string, std::string>>;

struct Shown {
  int width = 0, height = 0, mark = -1;  // mark: the red value at the centre
  friend bool operator==(const Shown&, const Shown&) = default;
};

std::ostream& operator<<(std::ostream& out, const Shown& s) {
  return out << s.width << "x" << s.height << " mark " << s.mark;
}

Shown Look(const wxBitmap& bitmap) {
  if (!bitmap.IsOk())
    return {};
  const wxImage image = bitmap.ConvertToImage();
  return {image.GetWidth(), image.GetHeight(),
          image.GetRed(image.GetWidth() / 2, image.GetHeight() / 2)};
}

class ThemedWindowTest : public WindowTest {
 protected:
  // Two themes: "bold" gives the Convert button, New and Web; "calm" only New.
  void MakeThemes() {
    const std::string gfx = scratch.Path("gfx/");
    ASSERT_TRUE(MakeFolder(gfx));
    const Files bold = {
        {"theme.cfg",
         "[Theme]\r\nName=Bold\r\n[Buttons]\r\nConvert=big.PNG\r\n"
         "[Icons]\r\nnew=new\r\nWeb=web.png\r\n"},
        {"big.PNG", MarkedPng(10, 11)},  // any size: rescaled to the slot's 64
        {"new_16.png", MarkedPng(16, 21)},
        {"new_32.png", MarkedPng(32, 22)},
        {"new_64.png", MarkedPng(64, 23)},
        {"web.png", MarkedPng(20, 31)},  // one picture for every size
    };
    ASSERT_TRUE(WriteZip(gfx + "bold.zip", bold));
    const Files calm = {{"theme.cfg", "[Theme]\r\nName=Calm\r\n[Icons]\r\nNew=calm.png\r\n"},
                        {"calm.png", MarkedPng(16, 41)}};
    ASSERT_TRUE(WriteZip(gfx + "calm.zip", calm));
    session.theme_folder = gfx;
  }

  Shown MenuIcon(int command) {
    return Look(window->GetMenuBar()->FindItem(CommandId(command))->GetBitmap());
  }

  Shown ToolIcon(int command) {
    return Look(window->GetToolBar()->FindById(CommandId(command))->GetNormalBitmap());
  }

  Shown ConvertPicture() { return Look(window->convert_button()->GetBitmapLabel()); }
};

TEST_F(ThemedWindowTest, ShowsTheThemeOverTheBuiltInPictures) {
  MakeThemes();
  session.settings.ui_theme = "bold";
  session.settings.ui_size = 2;
  OpenWindow();

  EXPECT_EQ((Shown{64, 64, 11}), ConvertPicture());
  EXPECT_EQ((Shown{16, 16, 21}), MenuIcon(0));
  EXPECT_EQ((Shown{32, 32, 22}), ToolIcon(0));
  EXPECT_EQ((Shown{16, 16, 31}), MenuIcon(22));
  EXPECT_EQ((Shown{32, 32, 31}), ToolIcon(22));
  EXPECT_EQ((Shown{16, 16, 21}), Look(window->format_list()->GetItemBitmap(0)));
  // What the theme leaves out keeps a built-in picture at the slot's size.
  const Shown exit = MenuIcon(3);
  EXPECT_EQ(16, exit.width);
  EXPECT_EQ(16, exit.height);
  auto* options = static_cast<wxBitmapButton*>(window->FindWindow(CommandId(8)));
  EXPECT_EQ(16, Look(options->GetBitmapLabel()).width);
}

TEST_F(ThemedWindowTest, AMissingThemeFallsBackToTheLastOneFound) {
  MakeThemes();
  session.settings.ui_theme = "gone";
  OpenWindow();
  EXPECT_EQ("calm", session.settings.ui_theme);
  EXPECT_EQ(41, MenuIcon(0).mark);
  ASSERT_EQ(2u, window->themes().size());
  EXPECT_EQ("Bold", window->themes()[0].display_name);
}

TEST_F(ThemedWindowTest, AnIconSizeChangeRebuildsOnlyTheToolbar) {
  MakeThemes();
  session.settings.ui_theme = "bold";
  session.settings.ui_size = 2;
  OpenWindow();
  wxMenuBar* menus = window->GetMenuBar();
  // A new toolbar may take the old one's address, so the old one is marked.
  window->GetToolBar()->SetName("old toolbar");

  session.settings.ui_size = 4;
  window->ApplyInterfaceChanges(MainWindow::Rebuild::kIconSize);
  EXPECT_EQ(menus, window->GetMenuBar());
  EXPECT_NE("old toolbar", window->GetToolBar()->GetName());
  EXPECT_EQ(wxSize(64, 64), window->GetToolBar()->GetToolBitmapSize());
  EXPECT_EQ((Shown{64, 64, 23}), ToolIcon(0));
  EXPECT_EQ((Shown{64, 64, 31}), ToolIcon(22));
  const Shown help = ToolIcon(18);  // not in the theme: built in, at the new size
  EXPECT_EQ(64, help.width);
  EXPECT_EQ((Shown{16, 16, 21}), MenuIcon(0));
}

TEST_F(ThemedWindowTest, AThemeChangeRebuildsMenusToolbarAndPictures) {
  MakeThemes();
  session.settings.ui_theme = "bold";
  OpenWindow();
  wxMenuBar* menus = window->GetMenuBar();
  const Shown bold_convert = ConvertPicture();

  session.settings.ui_theme = "calm";
  window->ApplyInterfaceChanges(MainWindow::Rebuild::kTheme);
  EXPECT_NE(menus, window->GetMenuBar());
  EXPECT_EQ(41, MenuIcon(0).mark);
  EXPECT_EQ(41, ToolIcon(0).mark);
  EXPECT_EQ(41, Look(window->format_list()->GetItemBitmap(0)).mark);
  // Calm has no Convert or Web picture: the built-in ones come back, not Bold's.
  EXPECT_NE(bold_convert, ConvertPicture());
  EXPECT_EQ(64, ConvertPicture().width);
  EXPECT_NE(31, MenuIcon(22).mark);
}

}  // namespace
