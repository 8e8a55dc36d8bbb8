// The Preferences window over a real main window: opening, the pages of
// program settings, and what OK, Defaults and the ways of cancelling store.
#include "gui/preferences_window.h"

#include <tiffio.h>

#include <filesystem>

#include <wx/bmpcbox.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/menu.h>
#include <wx/slider.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/toolbar.h>
#include <wx/treectrl.h>
#include <wx/uiaction.h>

#include "gui/accessible.h"
#include "gui/commands.h"
#include "gui/convert_dialog.h"
#include "gui/preference_pages.h"
#include "gui/testing/gui_testing.h"
#include "platform/fake_process_runner.h"
#include "platform/whole_file.h"
#include "services/zip_archive.h"
#include "tests/helpers/marked_png.h"

namespace {

namespace fs = std::filesystem;

constexpr int kGeneral = 0, kInterface = 1, kInput = 2, kOutput = 3, kAdvanced = 8;

class PreferencesTest : public WindowTest {
 protected:
  void Command(int number) {
    wxCommandEvent event(wxEVT_MENU, CommandId(number));
    window->ProcessWindowEvent(event);
  }

  /// Opens the window with `command` and runs `act` on it once it shows;
  /// `act` must close it.
  void WithPreferences(const std::function<void(PreferencesWindow&)>& act, int command = 17) {
    bool acted = false;
    WhileModal<PreferencesWindow>([&] { Command(command); },
                                  [&](PreferencesWindow& prefs) {
                                    if (!prefs.IsShownOnScreen())
                                      return false;
                                    acted = true;
                                    act(prefs);
                                    return true;
                                  });
    EXPECT_TRUE(acted);
  }

  static SettingControl* Control(PreferencesWindow& prefs, int page, const Field& field) {
    SettingControl* control = prefs.page(page)->controls().Find(field);
    EXPECT_NE(nullptr, control);
    return control;
  }

  template <class W>
  static W* Part(PreferencesWindow& prefs, int page, const Field& field, int part = 0) {
    auto* window = dynamic_cast<W*>(Control(prefs, page, field)->windows().at(part).window);
    EXPECT_NE(nullptr, window);
    return window;
  }

  /// Selects a list item as a click does.
  static void Pick(wxChoice* list, int item) {
    list->SetSelection(item);
    wxCommandEvent event(wxEVT_CHOICE, list->GetId());
    event.SetEventObject(list);
    event.SetInt(item);
    list->ProcessWindowEvent(event);
  }

  std::string Config() { return ReadWholeFile(session.config_path, 1 << 20).value_or(""); }
};

TEST_F(PreferencesTest, OpensAtTheStartPageWithThePagesInPlace) {
  // The format-options button opens the Output page; the menu afterwards General.
  WithPreferences(
      [&](PreferencesWindow& prefs) {
        EXPECT_EQ(kOutput, prefs.current_page());
        EXPECT_EQ("Output", prefs.header_title()->GetLabel());
        EXPECT_EQ(prefs.page_list(), wxWindow::FindFocus());
        EXPECT_EQ(wxSize(600, 350), prefs.GetClientSize());
        EXPECT_EQ(wxRect(10, 10, 120, 295), prefs.page_list()->GetRect());
        EXPECT_EQ(wxRect(420, 315, 80, 25), prefs.FindWindow(wxID_OK)->GetRect());
        EXPECT_EQ(wxRect(510, 315, 80, 25), prefs.FindWindow(wxID_CANCEL)->GetRect());
        const char* titles[] = {"General",    "Interface", "Input",     "Output",  "Transform",
                                "Adjustment", "Frame",     "Watermark", "Advanced"};
        for (int i = 0; i < 9; ++i) {
          SCOPED_TRACE(titles[i]);
          prefs.ShowPage(i);
          Pump(10);
          EXPECT_EQ(titles[i], prefs.header_title()->GetLabel());
          EXPECT_TRUE(prefs.page(i)->IsShown());
          const wxPoint at = prefs.ScreenToClient(prefs.page(i)->GetScreenPosition());
          EXPECT_EQ(wxRect(140, 50, 450, 255), wxRect(at, prefs.page(i)->GetSize()));
        }
        // The row grid: the label of row 2 and its control.
        SettingControl* mask = Control(prefs, kAdvanced, &Settings::filename_mask);
        SettingControl* keep = Control(prefs, kAdvanced, &Settings::keep_subfolders);
        EXPECT_EQ(wxRect(10, 13, 160, 20), mask->label()->GetRect());
        EXPECT_EQ(wxRect(170, 10, 240, 20), mask->main_window()->GetRect());
        EXPECT_EQ(wxRect(10, 163, 160, 20), keep->label()->GetRect());
        EXPECT_EQ(wxPoint(170, 160), keep->main_window()->GetPosition());
        EXPECT_EQ("Keep Subfolders:", AccessibleName(keep->main_window()));
        prefs.EndModal(wxID_CANCEL);
      },
      8);
  EXPECT_EQ(0, session.job.preferences_start_page);
  WithPreferences([&](PreferencesWindow& prefs) {
    EXPECT_EQ(kGeneral, prefs.current_page());
    EXPECT_EQ("General", prefs.header_title()->GetLabel());
    prefs.EndModal(wxID_CANCEL);
  });
}

}  // namespace
