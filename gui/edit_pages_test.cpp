// The Preferences window's pages of image edits over a real main window:
// the slider pairs, the derived colour correction, the rows and panels that
// switches enable or show, and the font, colour and picture choosers.
#include "gui/edit_pages.h"

#include <wx/bmpcbox.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/slider.h>
#include <wx/spinctrl.h>
#include <wx/textctrl.h>

#include "gui/colour_list_control.h"
#include "gui/commands.h"
#include "gui/font_chooser.h"
#include "gui/font_list_control.h"
#include "gui/preferences_window.h"
#include "gui/testing/gui_testing.h"
#include "gui/watermark_image_control.h"
#include "persist/format_texts.h"

namespace {

// Page numbers, used both as the preferences start page and as the index into page().
constexpr int kTransform = 4, kAdjustment = 5, kFrame = 6, kWatermark = 7;

// Fixture that opens Preferences through menu command 17 and finds each control by the Settings
// field it edits; Pick, Tick and Slide set a control and then send the event a user's change
// would, so the page's own handlers run.
class EditPagesTest : public WindowTest {
 protected:
  void TearDown() override {
    // Clears the font chooser hook so one test's hook does not reach the next.
    SetFontChooserHook({});
    WindowTest::TearDown();
  }

  /// Opens the window at `page` and runs `act` on it once it shows; `act`
  /// closes it with OK (true) or Cancel (false).
  template <class Page>
  void WithPage(int page, const std::function<bool(Page&)>& act) {
    // The start page is read when the window opens, so it is set before the command.
    session.job.preferences_start_page = page;
    bool acted = false;
    WhileModal<PreferencesWindow>(
        [&] {
          wxCommandEvent event(wxEVT_MENU, CommandId(17));
          window->ProcessWindowEvent(event);
        },
        [&](PreferencesWindow& prefs) {
          // Waits for the window to be on screen before acting, since sizes and shown panels are
          // checked only then.
          if (!prefs.IsShownOnScreen())
            return false;
          acted = true;
          auto* shown = dynamic_cast<Page*>(prefs.page(page));
          // A page of the wrong type is closed with Cancel, and act is not run.
          const bool ok = shown && act(*shown);
          Click(prefs.FindWindow(ok ? wxID_OK : wxID_CANCEL));
          return true;
        });
    EXPECT_TRUE(acted);
  }

  template <class W>
  static W* Part(PreferencesPage& page, const Field& field, int part = 0) {
    // Finds a field's control and takes its window number `part`; in a slider pair, part 0 is the
    // slider and part 1 the number box. Either miss records a failure and returns null.
    SettingControl* control = page.controls().Find(field);
    EXPECT_NE(nullptr, control);
    auto* window = control ? dynamic_cast<W*>(control->windows().at(part).window) : nullptr;
    EXPECT_NE(nullptr, window);
    return window;
  }

  static void Pick(wxChoice* list, int item) {
    list->SetSelection(item);
    wxCommandEvent event(wxEVT_CHOICE, list->GetId());
    event.SetEventObject(list);
    event.SetInt(item);
    list->ProcessWindowEvent(event);
  }

  static void Tick(wxCheckBox* box, bool on) {
    box->SetValue(on);
    wxCommandEvent event(wxEVT_CHECKBOX, box->GetId());
    event.SetEventObject(box);
    event.SetInt(on);
    box->ProcessWindowEvent(event);
  }

  static void Slide(wxSlider* slider, int position) {
    slider->SetValue(position);
    wxCommandEvent event(wxEVT_SLIDER, slider->GetId());
    event.SetEventObject(slider);
    event.SetInt(position);
    slider->ProcessWindowEvent(event);
  }

  /// Types into a pair's number box as the keyboard does.
  static void Type(wxSpinCtrlDouble* box, const char* text) {
    box->SetValue(text);
    wxCommandEvent event(wxEVT_TEXT, box->GetId());
    event.SetEventObject(box);
    event.SetString(text);
    box->ProcessWindowEvent(event);
    Pump(20);  // the box rewrites a number outside its range afterwards
  }
};

TEST_F(EditPagesTest, OffsetAndGammaPairsFollowEachOther) {
  session.settings.image_brightness = -40;
  session.settings.image_gamma = 1.0f;
  WithPage<AdjustmentPage>(kAdjustment, [&](AdjustmentPage& page) {
    auto* slider = Part<wxSlider>(page, &Settings::image_brightness);
    auto* box = Part<wxSpinCtrlDouble>(page, &Settings::image_brightness, 1);
    // Brightness -40 shows as slider 60: the slider sits 100 above the value, so sliding to 150
    // gives 50.
    EXPECT_EQ(60, slider->GetValue());
    EXPECT_EQ(-40, box->GetValue());
    Slide(slider, 150);
    EXPECT_EQ(50, box->GetValue());

    auto* gamma_slider = Part<wxSlider>(page, &Settings::image_gamma);
    auto* gamma_box = Part<wxSpinCtrlDouble>(page, &Settings::image_gamma, 1);
    // Gamma 1.0 is slider 100: the slider holds gamma times 100, and the box shows two decimals.
    EXPECT_EQ(100, gamma_slider->GetValue());
    EXPECT_EQ("1.00", gamma_box->GetTextValue());
    struct Case {
      const char* typed;
      int slider;
    };
    // Typed values are clamped to the slider's range: 12 gives 999, 0 gives 1, and 0.456 rounds to
    // 46; the box then reads slider/100.
    for (const Case& c : {Case{"2.5", 250}, Case{"12", 999}, Case{"0", 1}, Case{"0.456", 46}}) {
      SCOPED_TRACE(c.typed);
      Type(gamma_box, c.typed);
      EXPECT_EQ(c.slider, gamma_slider->GetValue());
      EXPECT_NEAR(c.slider / 100.0, gamma_box->GetValue(), 1e-9);
    }
    Slide(gamma_slider, 220);
    EXPECT_EQ("2.20", gamma_box->GetTextValue());
    return true;
  });
  // OK copies the last positions into the settings: brightness 50 and gamma 2.2.
  EXPECT_EQ(50, session.settings.image_brightness);
  EXPECT_FLOAT_EQ(2.2f, session.settings.image_gamma);
}

TEST_F(EditPagesTest, OkDerivesTheColourCorrection) {
  struct Case {
    const char* what;
    std::function<void(Settings&)> change;
    int expected;
  };

  // The first case switches correction on with every edit neutral, and OK turns it off; each other
  // case moves one edit off neutral and expects it on.
  const Case cases[] = {
      {"all neutral", [](Settings& s) { s.do_image_color_correction = 1; }, 0},
      {"brightness", [](Settings& s) { s.image_brightness = 5; }, 1},
      {"contrast", [](Settings& s) { s.image_contrast = -1; }, 1},
      {"gamma", [](Settings& s) { s.image_gamma = 1.5f; }, 1},
      {"inversion", [](Settings& s) { s.image_invert = 1; }, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case starts from reset settings, so only its own change differs.
    ResetSettings(session.settings, {});
    c.change(session.settings);
    WithPage<AdjustmentPage>(kAdjustment, [](AdjustmentPage&) { return true; });
    EXPECT_EQ(c.expected, session.settings.do_image_color_correction);
  }
}

TEST_F(EditPagesTest, ResizeOffDisablesItsRowsButOkStillCopiesThem) {
  Settings& s = session.settings;
  // With resize off, the five size rows are disabled, yet their values stay in the controls and
  // are copied on OK.
  s.do_image_resize = 0;
  s.image_width = 640;
  s.image_height_unit = codes::kPercent;
  s.image_resize_algorithm = 5;
  const Field rows[] = {&Settings::image_width, &Settings::image_height,
                        &Settings::keep_aspect_ratio, &Settings::image_resize_type,
                        &Settings::image_resize_algorithm};
  WithPage<TransformPage>(kTransform, [&](TransformPage& page) {
    auto enabled = [&](const Field& field) {
      return page.controls().Find(field)->active();
    };
    for (const Field& row : rows)
      EXPECT_FALSE(enabled(row));
    EXPECT_FALSE(Part<wxTextCtrl>(page, &Settings::image_width)->IsEnabled());
    EXPECT_EQ(1, Part<wxChoice>(page, &Settings::image_height, 1)->GetSelection());
    auto* resize = Part<wxCheckBox>(page, &Settings::do_image_resize);
    Tick(resize, true);
    for (const Field& row : rows)
      EXPECT_TRUE(enabled(row));
    // A width typed while the rows are enabled is still copied after they are disabled again: 800
    // reaches the settings.
    Part<wxTextCtrl>(page, &Settings::image_width)->ChangeValue("800");
    Tick(resize, false);
    EXPECT_FALSE(enabled(&Settings::image_width));
    // The flipping rows do not follow the resize switch.
    EXPECT_TRUE(enabled(&Settings::do_image_flip_vertical));
    return true;
  });
  EXPECT_EQ(0, s.do_image_resize);
  EXPECT_EQ(800, s.image_width);
  EXPECT_EQ(codes::kPercent, s.image_height_unit);
  EXPECT_EQ(5, s.image_resize_algorithm);
}

TEST_F(EditPagesTest, PanelsShowForTheKindSelected) {
  session.settings.solid_left = 7;
  WithPage<FramePage>(kFrame, [&](FramePage& page) {
    auto* kind = Part<wxChoice>(page, &Settings::do_frame);
    EXPECT_FALSE(page.solid_panel()->IsShown());
    Pick(kind, codes::kSolidFrame);
    EXPECT_TRUE(page.solid_panel()->IsShown());
    // The panel sits 40 pixels down the page and is 450 by 215 pixels.
    EXPECT_EQ(wxRect(0, 40, 450, 215), page.solid_panel()->GetRect());
    Pick(kind, codes::kNoFrame);
    EXPECT_FALSE(page.solid_panel()->IsShown());
    return true;
  });
  EXPECT_EQ(7, session.settings.solid_left);  // hidden, and still copied

  session.settings.text_scale = 33;
  WithPage<WatermarkPage>(kWatermark, [&](WatermarkPage& page) {
    auto* kind = Part<wxChoice>(page, &Settings::do_watermark);
    struct Case {
      int kind;
      bool text, image;
    };
    // Text and picture kinds each show only their own panel, "no watermark" shows neither, and a
    // shown panel takes the solid frame panel's rectangle.
    for (const Case& c :
         {Case{codes::kTextWatermark, true, false}, Case{codes::kImageWatermark, false, true},
          Case{codes::kNoWatermark, false, false}}) {
      SCOPED_TRACE(c.kind);
      Pick(kind, c.kind);
      EXPECT_EQ(c.text, page.text_panel()->IsShown());
      EXPECT_EQ(c.image, page.image_panel()->IsShown());
      if (c.text || c.image) {
        EXPECT_EQ(wxRect(0, 40, 450, 215),
                  (c.text ? page.text_panel() : page.image_panel())->GetRect());
      }
    }
    Pick(kind, codes::kTextWatermark);
    // "Fixed" is the only size, so the scale rows never show.
    EXPECT_EQ(1u, Part<wxChoice>(page, &Settings::text_size)->GetCount());
    EXPECT_FALSE(Part<wxSlider>(page, &Settings::text_scale)->IsShown());
    return true;
  });
  // The scale row, never shown, still copies 33 on OK.
  EXPECT_EQ(33, session.settings.text_scale);
}

TEST_F(EditPagesTest, ColourChooserAddsToTheLiveListAtOnce) {
  // The starting list, to compare against the list as it grows.
  const std::string default_list = session.settings.font_colors;
  WithPage<WatermarkPage>(kWatermark, [&](WatermarkPage& page) {
    wxBitmapComboBox* list = page.font_colours()->list();
    EXPECT_EQ("White", list->GetStringSelection());  // `Font Color` FFFFFF
    // Two chooser answers are queued: the first click takes 123456, the second ff0000.
    chosen = {{"123456"}, {"ff0000"}};
    Click(page.font_colours()->button());
    // The chooser is asked to start at the selected colour's code.
    EXPECT_EQ("FFFFFF", choosers.at(0).name);  // starts at the selected colour
    // Nine listed colours plus the new one; the session's list is written at once, not on OK.
    EXPECT_EQ(10u, list->GetCount());
    EXPECT_EQ("Color #123456", list->GetStringSelection());
    EXPECT_EQ(default_list + ",123456", session.settings.font_colors);
    Click(page.font_colours()->button());  // a colour already listed is only selected
    EXPECT_EQ("Red", list->GetStringSelection());
    EXPECT_EQ(10u, list->GetCount());
    // Cancel keeps the list change, but font_color keeps its old value.
    return false;
  });
  EXPECT_EQ(default_list + ",123456", session.settings.font_colors);
  EXPECT_EQ("FFFFFF", session.settings.font_color);

  // The next OK keeps the colour; a cancelled chooser changes nothing; a
  // code that is not six digits long reads as black.
  session.settings.back_color = "12";
  WithPage<WatermarkPage>(kWatermark, [&](WatermarkPage& page) {
    EXPECT_EQ(10u, page.font_colours()->list()->GetCount());
    // The two-character back_color "12" reads as black.
    EXPECT_EQ("Black", page.back_colours()->list()->GetStringSelection());
    page.font_colours()->list()->SetSelection(9);
    // With no answers left, the chooser returns as cancelled, so the list keeps its nine entries.
    Click(page.back_colours()->button());  // the chooser list is used up: cancelled
    EXPECT_EQ(9u, page.back_colours()->list()->GetCount());
    return true;
  });
  EXPECT_EQ(default_list + ",123456", session.settings.font_colors);
  EXPECT_EQ(default_list, session.settings.back_colors);
  // OK copies item 9, the colour added in the first window.
  EXPECT_EQ("123456", session.settings.font_color);
  // The unreadable code is saved as 000000.
  EXPECT_EQ("000000", session.settings.back_color);
}

TEST_F(EditPagesTest, FontChooserAddsTheFaceAndShowsItsSizeAndStyle) {
  std::vector<FontRequest> requests;
  std::vector<FontChoice> answers = {{"Liberation Sans, Narrow", 22, true, true},
                                     {"Tahoma", 9, false, true}};
  // Each chooser opening takes the next queued answer; an empty queue counts as a cancel.
  SetFontChooserHook([&](const FontRequest& request) -> std::optional<FontChoice> {
    requests.push_back(request);
    if (answers.empty())
      return std::nullopt;
    FontChoice answer = answers.front();
    answers.erase(answers.begin());
    return answer;
  });
  WithPage<WatermarkPage>(kWatermark, [&](WatermarkPage& page) {
    wxChoice* faces = page.font_list()->list();
    EXPECT_EQ("Arial", faces->GetStringSelection());
    Click(page.font_list()->button());
    EXPECT_EQ("Arial", requests.at(0).face);
    // The request starts at the current face and size, Arial 14.
    EXPECT_EQ(14, requests.at(0).size);
    // The face's comma is dropped when it is listed: "Liberation Sans, Narrow" joins as a fourth
    // entry, "Liberation Sans Narrow".
    EXPECT_EQ("Liberation Sans Narrow", faces->GetStringSelection());
    EXPECT_EQ(4u, faces->GetCount());
    // The chosen size and bold italic style fill the size field and style list straight away.
    EXPECT_EQ("22", Part<wxTextCtrl>(page, &Settings::font_size)->GetValue());
    EXPECT_EQ(codes::kBoldItalic, Part<wxChoice>(page, &Settings::font_style)->GetSelection());
    Click(page.font_list()->button());  // a listed face is only selected
    EXPECT_EQ("Tahoma", faces->GetStringSelection());
    EXPECT_EQ(4u, faces->GetCount());
    // Tahoma, not bold but italic, gives the italic style.
    EXPECT_EQ(codes::kItalic, Part<wxChoice>(page, &Settings::font_style)->GetSelection());
    Click(page.font_list()->button());  // cancelled
    EXPECT_EQ("Tahoma", faces->GetStringSelection());
    // Cancel keeps the face added to the session's list, but the face and size stay as they were.
    return false;
  });
  EXPECT_EQ("Arial,Tahoma,Verdana,Liberation Sans Narrow", session.settings.fonts);
  EXPECT_EQ("Arial", session.settings.font);
  EXPECT_EQ(14, session.settings.font_size);
}

TEST_F(EditPagesTest, FontListComesFromFontsOrTheFont) {
  // An empty list becomes the font at once, Cancel or not.
  session.settings.fonts = "";
  session.settings.font = "DejaVu Sans";
  WithPage<WatermarkPage>(kWatermark, [](WatermarkPage&) { return false; });
  EXPECT_EQ("DejaVu Sans", session.settings.fonts);

  // A font the list lacks is shown and kept, without joining the list.
  session.settings.fonts = " Arial , Verdana";
  session.settings.font = "Tahoma";
  WithPage<WatermarkPage>(kWatermark, [](WatermarkPage& page) {
    wxChoice* faces = page.font_list()->list();
    // Entries are shown trimmed, while the stored string keeps its spaces.
    EXPECT_EQ("Arial", faces->GetString(0));
    EXPECT_EQ("Tahoma", faces->GetStringSelection());
    return true;
  });
  EXPECT_EQ("Tahoma", session.settings.font);
  EXPECT_EQ(" Arial , Verdana", session.settings.fonts);
}

TEST_F(EditPagesTest, ImageChooserStartsAtTheShownPathAndFillsIt) {
  session.settings.image = "/pictures/logo.png";
  WithPage<WatermarkPage>(kWatermark, [&](WatermarkPage& page) {
    // Spaces around the typed path are dropped before it is split into the chooser's folder and
    // name.
    page.image_field()->field()->ChangeValue("  /pictures/logo.png ");
    chosen = {{"/marks/new mark.jpg"}};
    Click(page.image_field()->button());
    const ChooserRequest& request = choosers.at(0);
    EXPECT_EQ(ChooserRequest::kOpenFile, request.kind);
    EXPECT_EQ("Select Watermark Image", request.title);
    // The folder keeps its trailing slash.
    EXPECT_EQ("/pictures/", request.folder);
    EXPECT_EQ("logo.png", request.name);
    EXPECT_EQ(WatermarkImageFilter(), request.filter);
    EXPECT_EQ("/marks/new mark.jpg", page.image_field()->field()->GetValue());
    return true;
  });
  EXPECT_EQ("/marks/new mark.jpg", session.settings.image);
}

}  // namespace
