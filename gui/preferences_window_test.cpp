// The Preferences window over a real main window: opening, the pages of
// program settings, and what OK, Defaults and the ways of cancelling store.
#include "gui/preferences_window.h"

#include <tiffio.h>

#include <filesystem>
#include <tuple>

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
#include "persist/config.h"
#include "platform/fake_process_runner.h"
#include "platform/files.h"
#include "platform/whole_file.h"
#include "services/zip_archive.h"
#include "tests/helpers/marked_png.h"

namespace {

namespace fs = std::filesystem;

// Indexes in the nine-page list; pages 4 to 7 are placeholders with no controls to look up.
constexpr int kGeneral = 0, kInterface = 1, kInput = 2, kOutput = 3, kAdvanced = 8;

// EXPECT_NE records a missing field without stopping the test, and the null is returned as it is.
SettingControl* Control(PreferencesWindow& prefs, int page, const Field& field) {
  SettingControl* control = prefs.page(page)->controls().Find(field);
  EXPECT_NE(nullptr, control);
  return control;
}

// Takes the part-th window of a control and casts it to W, where 0 is the main window and 1, for
// the JPEG quality pair, its typed box; a wrong type gives null and a failure.
template <class W>
W* Part(PreferencesWindow& prefs, int page, const Field& field, int part = 0) {
  auto* window = dynamic_cast<W*>(Control(prefs, page, field)->windows().at(part).window);
  EXPECT_NE(nullptr, window);
  return window;
}

/// Selects a list item as a click does.
void Pick(wxChoice* list, int item) {
  list->SetSelection(item);
  // SetSelection sends no event, so the choice event a click would send is built by hand, with its
  // item and its source.
  wxCommandEvent event(wxEVT_CHOICE, list->GetId());
  event.SetEventObject(list);
  event.SetInt(item);
  list->ProcessWindowEvent(event);
}

class PreferencesTest : public WindowTest {
 protected:
  void Command(int number) {
    // Sends the menu event for a command number to the main window, as choosing it from the menu
    // does.
    wxCommandEvent event(wxEVT_MENU, CommandId(number));
    window->ProcessWindowEvent(event);
  }

  /// Opens the window with `command` and runs `act` on it once it shows;
  /// `act` must close it.
  void WithPreferences(const std::function<void(PreferencesWindow&)>& act, int command = 17) {
    // acted catches a window that never showed, because act runs only once the dialog is on
    // screen.
    bool acted = false;
    WhileModal<PreferencesWindow>([&] { Command(command); },
                                  [&](PreferencesWindow& prefs) {
                                    // The dialog can be modal before it is shown; returning false
                                    // keeps waiting.
                                    if (!prefs.IsShownOnScreen())
                                      return false;
                                    acted = true;
                                    act(prefs);
                                    return true;
                                  });
    EXPECT_TRUE(acted);
  }

  // The saved config's text, read up to 1 MiB, or empty when it cannot be read, as when no file
  // was written.
  std::string Config() { return ReadWholeFile(session.config_path, 1 << 20).value_or(""); }
};

TEST_F(PreferencesTest, OpensAtTheStartPageWithThePagesInPlace) {
  // The format-options button opens the Output page; the menu afterwards General.
  WithPreferences(
      [&](PreferencesWindow& prefs) {
        // The start page passed in is honoured, and the focus starts on the page list.
        EXPECT_EQ(kOutput, prefs.current_page());
        EXPECT_EQ("Output", prefs.header_title()->GetLabel());
        EXPECT_EQ(prefs.page_list(), wxWindow::FindFocus());
        EXPECT_EQ(wxSize(600, 350), prefs.GetClientSize());
        EXPECT_EQ(wxRect(10, 10, 120, 295), prefs.page_list()->GetRect());
        // OK's left edge is 600 - 10 - 80 - 10 - 80 = 420, Cancel's 510, and both stand at 350 -
        // 10 - 25 = 315.
        EXPECT_EQ(wxRect(420, 315, 80, 25), prefs.FindWindow(wxID_OK)->GetRect());
        EXPECT_EQ(wxRect(510, 315, 80, 25), prefs.FindWindow(wxID_CANCEL)->GetRect());
        const char* titles[] = {"General",    "Interface", "Input",     "Output",  "Transform",
                                "Adjustment", "Frame",     "Watermark", "Advanced"};
        // Every page, placeholders included, must fill the same area at (140, 50): 10 + 120 + 10
        // across and 10 + 30 + 10 down.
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
        // Rows start 10 pixels in, each label sits 3 pixels below its control's top (13 against
        // 10, 163 against 160), and the 160-wide label column puts the controls at 170.
        EXPECT_EQ(wxRect(10, 13, 160, 20), mask->label()->GetRect());
        EXPECT_EQ(wxRect(170, 10, 240, 20), mask->main_window()->GetRect());
        EXPECT_EQ(wxRect(10, 163, 160, 20), keep->label()->GetRect());
        EXPECT_EQ(wxPoint(170, 160), keep->main_window()->GetPosition());
        // The control's accessible name is its label's text.
        EXPECT_EQ("Keep Subfolders:", AccessibleName(keep->main_window()));
        prefs.EndModal(wxID_CANCEL);
      },
      8);
  // That opening leaves the session's start page at 0, so the next opening from the menu lands on
  // General.
  EXPECT_EQ(0, session.job.preferences_start_page);
  WithPreferences([&](PreferencesWindow& prefs) {
    EXPECT_EQ(kGeneral, prefs.current_page());
    EXPECT_EQ("General", prefs.header_title()->GetLabel());
    prefs.EndModal(wxID_CANCEL);
  });
}

// What the user changes in every test of the buttons: a list, a free text, a
// bit depth, a slider pair's typed text and a field on a hidden panel.
void ChangeSome(PreferencesWindow& prefs) {
  auto* compression = Part<wxChoice>(prefs, kOutput, &Settings::tiff_compression);
  Pick(compression, compression->FindString("LZW"));
  auto* mask = Part<wxTextCtrl>(prefs, kAdvanced, &Settings::filename_mask);
  // A leading space and a trailing tab, which must be trimmed away by the time the mask is stored.
  mask->ChangeValue(" %filename%_%n%.%ext%\t");
  // The bit-depth row of format 0 starts at the 24 that each case sets in bpp[0] before opening.
  auto* depth = Part<wxChoice>(prefs, kOutput, FormatBitDepth{0});
  EXPECT_EQ("24", depth->GetStringSelection());
  Pick(depth, depth->FindString("Auto"));
  auto* quality = Part<wxSpinCtrlDouble>(prefs, kOutput, &Settings::jpg_quality, 1);
  // A typed 150 is out of range; the text event lets the pair clamp it, so the slider and the box
  // both read 100.
  quality->SetValue("150");
  wxCommandEvent typed(wxEVT_TEXT, quality->GetId());
  quality->ProcessWindowEvent(typed);
  Pump(20);
  EXPECT_EQ(100, Part<wxSlider>(prefs, kOutput, &Settings::jpg_quality)->GetValue());
  EXPECT_EQ("100", quality->GetTextValue());
  // ChangeValue sends no event, and the raw panel is hidden, so only the read-back on OK can carry
  // this value.
  Part<wxTextCtrl>(prefs, kInput, &Settings::raw_header_size)->ChangeValue("1234");
}

TEST_F(PreferencesTest, OkStoresEveryChangeAndTheOtherWaysOutStoreNothing) {
  struct Case {
    const char* way;
    std::function<void(PreferencesWindow&)> close;
    bool stores;
  };

  const Case cases[] = {
      {"OK", [](PreferencesWindow& prefs) { Click(prefs.FindWindow(wxID_OK)); }, true},
      {"Cancel", [](PreferencesWindow& prefs) { Click(prefs.FindWindow(wxID_CANCEL)); }, false},
      {"Esc", [](PreferencesWindow&) { wxUIActionSimulator().Char(WXK_ESCAPE); }, false},
      {"close box", [](PreferencesWindow& prefs) { prefs.Close(); }, false},
  };
  // Each case starts without a config file and from reset settings, so nothing a case stores leaks
  // into the next.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.way);
    std::remove(session.config_path.c_str());
    ResetSettings(session.settings, {});
    session.settings.bpp[0] = 24;  // TIFF BPP
    const Settings before = session.settings;
    WithPreferences([&](PreferencesWindow& prefs) {
      ChangeSome(prefs);
      c.close(prefs);
      // Esc comes through simulated input, so the test pumps until the window is no longer modal.
      PumpUntil([&] { return !prefs.IsModal(); }, 2000);
    });
    const Settings& after = session.settings;
    // The ways out that store nothing leave no config file, and the settings match before,
    // compared as config text with the raw header size checked on its own.
    if (!c.stores) {
      EXPECT_FALSE(fs::exists(session.config_path));
      EXPECT_EQ(ConfigText(before), ConfigText(after));
      EXPECT_EQ(before.raw_header_size, after.raw_header_size);
      continue;
    }
    // The changes arrive trimmed and clamped, Auto as bit depth 0, and the config file holds the
    // same values with CR LF line ends.
    EXPECT_EQ(6, after.tiff_compression);
    EXPECT_EQ("%filename%_%n%.%ext%", after.filename_mask);
    EXPECT_EQ(0, after.bpp[0]);
    EXPECT_EQ(100, after.jpg_quality);
    EXPECT_EQ(1234, after.raw_header_size);
    const std::string config = Config();
    for (const char* line : {"TIFF Compression = 6\r\n", "TIFF BPP = 0\r\n",
                             "Filename Mask = %filename%_%n%.%ext%\r\n"})
      EXPECT_NE(std::string::npos, config.find(line)) << line;
    // Nothing else changed.
    Settings expected = before;
    expected.tiff_compression = 6;
    expected.filename_mask = after.filename_mask;
    expected.bpp[0] = 0;
    expected.jpg_quality = 100;
    expected.raw_header_size = 1234;
    if (window->themes().empty())
      expected.ui_theme = "";  // the list offered only "None"
    // Comparing whole config texts shows that no other setting moved.
    EXPECT_EQ(ConfigText(expected), ConfigText(after));
  }
}

TEST_F(PreferencesTest, DefaultsResetsOnlyAfterYes) {
  // Both values differ from the defaults, which set keep_aspect_ratio to 1 and the mask to
  // %filename%.%ext%.
  session.settings.keep_aspect_ratio = 0;
  session.settings.filename_mask = "%n%";
  for (const bool yes : {false, true}) {
    SCOPED_TRACE(yes);
    // The fixture's answer_yes decides the reply to the question, and boxes records the request,
    // checked below.
    answer_yes = yes;
    boxes.clear();
    bool still_open = false;
    WithPreferences([&](PreferencesWindow& prefs) {
      Click(prefs.defaults_button());
      // After No the window is still modal and must be closed here; after Yes, Defaults has
      // already ended it.
      still_open = prefs.IsModal();
      if (still_open)
        prefs.EndModal(wxID_CANCEL);
    });
    ASSERT_EQ(1u, boxes.size());
    EXPECT_EQ("Reset to Defaults", boxes[0].title);
    EXPECT_EQ("Are you sure you want to reset all your settings to the default values?",
              boxes[0].text);
    EXPECT_TRUE(boxes[0].question_icon);
    EXPECT_EQ(!yes, still_open);
    EXPECT_EQ(yes ? 1 : 0, session.settings.keep_aspect_ratio);
    EXPECT_EQ(yes ? "%filename%.%ext%" : "%n%", session.settings.filename_mask);
    // Only Yes writes a config file, holding the default aspect setting.
    EXPECT_EQ(yes, Config().find("Keep Aspect Ratio = 1\r\n") != std::string::npos);
  }
}

TEST_F(PreferencesTest, SwitchesEnableTheirRowsAsTheyChange) {
  WithPreferences([&](PreferencesWindow& prefs) {
    auto* stamp = Part<wxChoice>(prefs, kAdvanced, &Settings::file_timestamp);
    SettingControl* custom = Control(prefs, kAdvanced, &Settings::custom_timestamp);
    // Custom enables both the label and the control of the custom timestamp row, and Current
    // disables both.
    for (const auto& [item, enabled] : {std::pair("Custom", true), std::pair("Current", false)}) {
      Pick(stamp, stamp->FindString(item));
      EXPECT_EQ(enabled, custom->main_window()->IsEnabled()) << item;
      EXPECT_EQ(enabled, custom->label()->IsEnabled()) << item;
    }
    // On the raw panel, hidden in this build: 8- and 16-bit loads take the
    // size rows, 48-bit ones the tone mapping.
    auto* load_as = Part<wxChoice>(prefs, kInput, &Settings::raw_load_as);
    SettingControl* width = Control(prefs, kInput, &Settings::raw_image_width);
    SettingControl* tone = Control(prefs, kInput, &Settings::raw_tone_mapping);
    // 8-bit loads enable only the size rows, 48-bit loads only tone mapping, and 24-bit loads
    // neither.
    for (const auto& [item, sizes, tones] :
         {std::tuple("RGB 8-bit", true, false), std::tuple("RGB 48-bit", false, true),
          std::tuple("RGB 24-bit", false, false)}) {
      Pick(load_as, load_as->FindString(item));
      EXPECT_EQ(sizes, width->main_window()->IsEnabled()) << item;
      EXPECT_EQ(tones, tone->main_window()->IsEnabled()) << item;
    }
    // Every input panel is hidden, yet the picks above still switched rows on them.
    for (const auto& [format, panel] : dynamic_cast<InputPage*>(prefs.page(kInput))->panels())
      EXPECT_FALSE(panel->IsShown()) << format;
    const auto& output_panels = dynamic_cast<OutputPage*>(prefs.page(kOutput))->panels();
    // Of the output panels, only the tiff panel is expected to show.
    for (const auto& [format, panel] : output_panels)
      EXPECT_EQ(format == "tiff", panel->IsShown()) << format;
    prefs.EndModal(wxID_CANCEL);
  });
}

TEST_F(PreferencesTest, ACompressionChosenHereReachesTheNextRun) {
  FakeProcessRunner runner;
  runner.levels[6] = FakeProcessRunner::Writes(96, 64);
  FakeClock clock;
  UseFakeEngine(runner, clock);
  // Only the compression list changes before OK; the point is that the saved choice reaches the
  // converter.
  WithPreferences([&](PreferencesWindow& prefs) {
    auto* compression = Part<wxChoice>(prefs, kOutput, &Settings::tiff_compression);
    Pick(compression, compression->FindString("LZW"));
    Click(prefs.FindWindow(wxID_OK));
  });
  window->AddInputFiles({MakeFile("in/a.pcd")});
  fs::create_directories(scratch.Path("out"));
  chosen = {{scratch.Path("out")}};
  window->ChooseOutputFolder();
  // The convert dialog is confirmed only once its view reports the run finished.
  WhileModal<ConvertDialog>([&] { window->Convert(); },
                            [&](ConvertDialog& dialog) {
                              if (!dialog.view().finished())
                                return false;
                              Click(dialog.FindWindow(wxID_OK));
                              return true;
                            });
  TIFF* tiff = TIFFOpen(scratch.Path("out/a.tiff").c_str(), "r");
  ASSERT_NE(nullptr, tiff);
  // Stays 0 when the file has no compression tag, which fails the check below.
  uint16_t compression = 0;
  TIFFGetField(tiff, TIFFTAG_COMPRESSION, &compression);
  TIFFClose(tiff);
  EXPECT_EQ(COMPRESSION_LZW, compression);
}

class ThemedPreferencesTest : public PreferencesTest {
 protected:
  void MakeThemes(bool any) {
    // Themes are zip archives in a gfx folder, each holding a theme.cfg that names it and one
    // icon.
    const std::string gfx = scratch.Path("gfx/");
    ASSERT_TRUE(MakeFolder(gfx));
    if (any) {
      for (const char* name : {"bold", "calm"}) {
        const std::string cfg =
            std::string("[Theme]\r\nName=") + name + "\r\n[Icons]\r\nNew=n.png\r\n";
        ASSERT_TRUE(
            WriteZip(gfx + name + ".zip", std::vector<std::pair<std::string, std::string>>{
                                              {"theme.cfg", cfg}, {"n.png", MarkedPng(16, 40)}}));
      }
    }
    session.theme_folder = gfx;
    // The window opens with theme bold at size 2, so picking calm or Huge is a change.
    session.settings.ui_theme = "bold";
    session.settings.ui_size = 2;
    // Opened after the folder is set, since the themes are found when the window starts.
    OpenWindow();
  }

  /// Picks `item` in an Interface list, presses OK and tells whether the
  /// menus and the toolbar were made anew.
  std::pair<bool, bool> ChangeInterface(const Field& field, const char* item) {
    // A new bar may take the old one's address, so the old ones are marked.
    window->GetMenuBar()->SetName("old menus");
    window->GetToolBar()->SetName("old toolbar");
    WithPreferences([&](PreferencesWindow& prefs) {
      auto* list = Part<wxChoice>(prefs, kInterface, field);
      Pick(list, list->FindString(item));
      Click(prefs.FindWindow(wxID_OK));
    });
    // A bar whose name no longer reads as old was made anew.
    return {window->GetMenuBar()->GetName() != "old menus",
            window->GetToolBar()->GetName() != "old toolbar"};
  }
};

TEST_F(ThemedPreferencesTest, AnIconSizeRebuildsTheToolbarAndAThemeEverything) {
  MakeThemes(true);
  // A size change alone rebuilds only the toolbar; Huge stores 4 and gives 64-pixel tools.
  EXPECT_EQ(std::pair(false, true), ChangeInterface(&Settings::ui_size, "Huge"));
  EXPECT_EQ(4, session.settings.ui_size);
  EXPECT_EQ(wxSize(64, 64), window->GetToolBar()->GetToolBitmapSize());
  // A theme change rebuilds both menus and toolbar, and picking the same theme again rebuilds
  // neither.
  EXPECT_EQ(std::pair(true, true), ChangeInterface(&Settings::ui_theme, "calm"));
  EXPECT_EQ("calm", session.settings.ui_theme);
  EXPECT_EQ(std::pair(false, false), ChangeInterface(&Settings::ui_theme, "calm"));
}

TEST_F(ThemedPreferencesTest, WithoutThemesTheListOffersNoneAndStoresNoTheme) {
  // Without theme archives the list holds only None, and OK stores an empty theme although the
  // session started with bold.
  MakeThemes(false);
  WithPreferences([&](PreferencesWindow& prefs) {
    auto* list = Part<wxChoice>(prefs, kInterface, &Settings::ui_theme);
    ASSERT_EQ(1u, list->GetCount());
    EXPECT_EQ("None", list->GetString(0));
    Click(prefs.FindWindow(wxID_OK));
  });
  EXPECT_EQ("", session.settings.ui_theme);
}

}  // namespace
