// The About and custom converter windows, with the desktop's opener replaced
// by a log of what it was handed.

#include <wx/button.h>
#include <wx/hyperlink.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

#include "gui/about_window.h"
#include "gui/commands.h"
#include "gui/converter_finder.h"
#include "gui/testing/gui_testing.h"
#include "platform/whole_file.h"

namespace {

// Fixture whose desktop opener, told by MARLENTA_SHELL_OPEN_LOG, writes each address it is handed
// as a line in opened_log_; Opened reads that log back.
class DialogsTest : public WindowTest {
 protected:
  // Reads at most 4096 bytes; a missing log reads as the empty string.
  std::string Opened() { return ReadWholeFile(opened_log_, 4096).value_or(""); }

  // Sends menu command `number` to the main window, as picking it from the menu would.
  void Command(int number) {
    wxCommandEvent event(wxEVT_MENU, CommandId(number));
    window->ProcessWindowEvent(event);
  }

  std::string opened_log_ = scratch.Path("opened.txt");
  // Declared after opened_log_, so the path is built before the variable is set from it.
  ScopedEnv shell_open_{"MARLENTA_SHELL_OPEN_LOG", opened_log_};
};

template <class T>
std::vector<T*> ChildrenOf(wxWindow* parent) {
  std::vector<T*> found;
  for (wxWindow* child : parent->GetChildren()) {
    if (auto* t = dynamic_cast<T*>(child))
      found.push_back(t);
    for (T* inner : ChildrenOf<T>(child))
      found.push_back(inner);
  }
  return found;
}

TEST_F(DialogsTest, AboutShowsTheProgramAndOpensItsLinks) {
  std::vector<std::string> labels;
  bool modal_over_main_window = false;
  WhileModal<AboutWindow>([&] { Command(24); },
                          [&](AboutWindow& about) {
                            modal_over_main_window = about.GetParent() == window;
                            for (wxStaticText* text : ChildrenOf<wxStaticText>(&about))
                              labels.push_back(text->GetLabel().utf8_string());
                            for (auto* link : ChildrenOf<wxGenericHyperlinkCtrl>(&about)) {
                              EXPECT_EQ(wxColour(0, 0, 255), link->GetNormalColour());
                              // Processing the hyperlink event makes the link open its URL as a
                              // click would, so the log gains one line per link, in order.
                              wxHyperlinkEvent click(link, link->GetId(), link->GetURL());
                              link->ProcessWindowEvent(click);
                            }
                            Click(about.FindWindow(wxID_OK));
                            return true;
                          });
  // Modal over the main window: GTK holds back its input until About closes.
  EXPECT_TRUE(modal_over_main_window);
  EXPECT_NE(labels.end(), std::find(labels.begin(), labels.end(), "Marlenta 3.2"));
  EXPECT_NE(labels.end(), std::find(labels.begin(), labels.end(), "Web:"));
  EXPECT_NE(labels.end(), std::find(labels.begin(), labels.end(), "E-mail:"));
  // The web link and then the mail link, each line ending in a newline.
  EXPECT_EQ("https://www.quillorb.example/\nmailto:support@quillorb.example\n", Opened());
}

TEST_F(DialogsTest, TheConverterFinderOpensTheFindPageForThePair) {
  struct Case {
    const char* from;
    const char* to;
    std::string opened;  // "" when it warns and stays open
  };

  // Spaces, dots, case and the "!" are dropped in the first pair; the second cuts a 20-letter
  // extension to 12; the third leaves From empty, so it warns.
  const Case cases[] = {
      {" .PCD ", "Jpg!", "https://www.quillorb.example/find/pcd-jpg/\n"},
      {"ABCDEFGHIJKLMNOPQRST", "tiff", "https://www.quillorb.example/find/abcdefghijkl-tiff/\n"},
      {"...", "jpg", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.from);
    // Clears the log so each case sees only its own opening.
    std::remove(opened_log_.c_str());
    boxes.clear();
    bool still_open = false;
    WhileModal<ConverterFinder>([&] { Command(16); },
                                [&](ConverterFinder& finder) {
                                  EXPECT_EQ(finder.from_field(), wxWindow::FindFocus());
                                  finder.from_field()->ChangeValue(c.from);
                                  finder.to_field()->ChangeValue(c.to);
                                  Click(finder.FindWindow(wxID_FIND));
                                  // Still modal after Search means the warning branch ran, so the
                                  // test closes the dialog itself.
                                  still_open = finder.IsModal();
                                  if (still_open)
                                    finder.EndModal(wxID_CANCEL);
                                  return true;
                                });
    EXPECT_EQ(c.opened, Opened());
    EXPECT_EQ(c.opened.empty(), still_open);
    if (c.opened.empty()) {
      ASSERT_EQ(1u, boxes.size());
      EXPECT_EQ(MessageBoxRequest::kWarning, boxes[0].kind);
      EXPECT_EQ("Please, fill all required fields and try again!", boxes[0].text);
    } else {
      EXPECT_TRUE(boxes.empty());
    }
  }
}

TEST_F(DialogsTest, EnterInTheConverterFinderSearchesAndEscapeCloses) {
  // Return searches with pcd and png; Escape closes the dialog without opening anything.
  for (const auto& [key, opened] :
       {std::pair(WXK_RETURN, "https://www.quillorb.example/find/pcd-png/\n"),
        std::pair(WXK_ESCAPE, "")}) {
    SCOPED_TRACE(opened);
    std::remove(opened_log_.c_str());
    bool typed = false;
    int polls_after = 0;
    WhileModal<ConverterFinder>([&] { Command(16); },
                                [&](ConverterFinder& finder) {
                                  // Types only once focus has reached the From field, so the
                                  // simulated key lands in the dialog.
                                  if (!typed && wxWindow::FindFocus() == finder.from_field()) {
                                    finder.from_field()->ChangeValue("pcd");
                                    finder.to_field()->ChangeValue("png");
                                    wxUIActionSimulator().Char(key);
                                    typed = true;
                                  } else if (typed && ++polls_after > 500) {
                                    finder.EndModal(wxID_CANCEL);  // the key never came
                                    ADD_FAILURE() << "still open";
                                    return true;
                                  }
                                  return false;
                                });
    EXPECT_EQ(opened, Opened());
  }
}

}  // namespace
