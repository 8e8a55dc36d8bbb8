// The update check as the window runs it, against a server on 127.0.0.1.

#include "gui/testing/gui_testing.h"
#include "platform/clock.h"
#include "platform/whole_file.h"
#include "services/addresses.h"
#include "tests/helpers/http_test_server.h"

namespace {

std::string Reply(const std::string& body) {
  return "HTTP/1.0 200 OK\r\n\r\n" + body;
}

class UpdateWindowTest : public WindowTest {
 protected:
  // Reads what shell opens were logged during the test, up to 4096 bytes. A missing log reads as
  // "", which means nothing was opened.
  std::string Opened() { return ReadWholeFile(opened_log_, 4096).value_or(""); }

  bool WaitForBoxes(std::size_t count) {
    // Pumps events for up to 15000 ms until at least `count` boxes have been recorded. It returns
    // false on a timeout, and the callers assert on that result.
    return PumpUntil([&] { return boxes.size() >= count; }, 15000);
  }

  std::string opened_log_ = scratch.Path("opened.txt");
  // While the fixture lives, this variable sends every shell open to `opened_log_` instead of the
  // desktop.
  ScopedEnv shell_open_{"MARLENTA_SHELL_OPEN_LOG", opened_log_};
};

TEST_F(UpdateWindowTest, ShowsTheBoxForWhatTheServerSays) {
  struct Case {
    const char* what;
    std::string reply;
    MessageBoxRequest::Kind kind;
    std::string title;
    std::string text_start;
  };

  // One reply per box kind. The "newer" case asks a question, the "same" case informs, and an
  // unparsable body is reported as an error.
  const Case cases[] = {
      {"newer", Reply("321\r\n"), MessageBoxRequest::kQuestion, "New Update",
       "A new version of Marlenta is available!"},
      {"same", Reply("320"), MessageBoxRequest::kInformation, "No Update",
       "There is no update of Marlenta yet."},
      {"garbage", Reply("what?"), MessageBoxRequest::kError, "Error",
       "Internet connection problems!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case gets its own server and update address, so no reply leaks into the next case.
    HttpTestServer server({{c.reply}});
    ScopedEnv url("MARLENTA_UPDATE_URL", server.Url());
    boxes.clear();
    window->CheckForNewVersion();
    ASSERT_TRUE(WaitForBoxes(1));
    EXPECT_EQ(c.kind, boxes[0].kind);
    EXPECT_EQ(c.title, boxes[0].title);
    // Only the start of the text is compared, by checking that it is found at position 0.
    EXPECT_EQ(0u, boxes[0].text.find(c.text_start)) << boxes[0].text;
    // Once its box has been shown, the check no longer counts as running.
    EXPECT_FALSE(window->UpdateCheckRunning());
    // The request must be a plain HTTP/1.0 GET for the update data file.
    EXPECT_NE(std::string::npos, server.Request().find("GET /files/marlenta.dat HTTP/1.0\r\n"));
  }
  // Only the question about a newer version opens anything, and only on Yes.
  EXPECT_EQ("", Opened());
}

TEST_F(UpdateWindowTest, YesToANewerVersionOpensTheProductPage) {
  HttpTestServer server({{Reply("400")}});
  ScopedEnv url("MARLENTA_UPDATE_URL", server.Url());
  answer_yes = true;
  window->CheckForNewVersion();
  ASSERT_TRUE(WaitForBoxes(1));
  EXPECT_EQ(std::string(kProductPage) + "\n", Opened());
}

TEST_F(UpdateWindowTest, TheWindowKeepsAnsweringWhileTheServerIsSilent) {
  // This server never answers, so the check stays waiting for the whole test.
  HttpTestServer silent({{}, 0, true});
  ScopedEnv url("MARLENTA_UPDATE_URL", silent.Url());
  window->CheckForNewVersion();
  window->CheckForNewVersion();  // a second request while one waits is ignored
  bool answered = false;
  // A call queued on the window must run within 1000 ms. That proves the event loop is not blocked
  // by the waiting check.
  window->CallAfter([&] { answered = true; });
  EXPECT_TRUE(PumpUntil([&] { return answered; }, 1000));
  EXPECT_TRUE(window->UpdateCheckRunning());
  EXPECT_TRUE(boxes.empty());
  // Closing the window now must not wait for the server (TearDown does it).
}

TEST_F(UpdateWindowTest, AScheduledCheckAsksWhenDueAndAlwaysMovesTheDate) {
  HttpTestServer server({{Reply("320")}});
  ScopedEnv url("MARLENTA_UPDATE_URL", server.Url());
  Settings& s = session.settings;
  s.update_range = 1;  // every week
  const std::int64_t day = 86400;

  // Six days into a weekly range means nothing is due: no box is shown and the date stays as it
  // was.
  s.update_date = WallClockNow() - 6 * day;
  const std::int64_t six_days_ago = s.update_date;
  window->ScheduledUpdateCheck();
  EXPECT_TRUE(boxes.empty());
  EXPECT_EQ(six_days_ago, s.update_date);

  // Eight days back makes a check due. With the default No answer, only the question box appears
  // and no check starts.
  s.update_date = WallClockNow() - 8 * day;
  const std::int64_t before = WallClockNow();
  window->ScheduledUpdateCheck();  // answered No
  ASSERT_EQ(1u, boxes.size());
  EXPECT_EQ("Check for Updates", boxes[0].title);
  EXPECT_EQ("Do you want to check for updates?", boxes[0].text);
  EXPECT_FALSE(window->UpdateCheckRunning());
  EXPECT_GE(s.update_date, before);

  s.update_date = WallClockNow() - 8 * day;
  answer_yes = true;
  window->ScheduledUpdateCheck();
  // Three boxes by now: the earlier question, this question answered Yes, and the check's own
  // result at index 2.
  ASSERT_TRUE(WaitForBoxes(3));
  EXPECT_EQ("No Update", boxes[2].title);
  EXPECT_GE(s.update_date, before);
}

}  // namespace
