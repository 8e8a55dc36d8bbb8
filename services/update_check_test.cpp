/*
 * Tests the update check against a local HttpTestServer, one per case, plus the pure helpers that
 * pick the message, the interval and whether a check is due. RequestTo fixes the own version at
 * 320, so each reply's number is judged against it. The environment test sets MARLENTA_UPDATE_URL
 * and removes it again before its expectations.
 */
#include "services/update_check.h"

#include <stdlib.h>

#include <chrono>
#include <thread>

#include <gtest/gtest.h>

#include "persist/text_table.h"
#include "tests/helpers/http_test_server.h"

namespace {

UpdateRequest RequestTo(const std::string& url) {
  return UpdateRequest{url, "Marlenta 3.2", 320, {5000, 2000}};
}

// A minimal HTTP/1.0 success reply: the status line, an empty header block, then `body`.
std::string Reply(const std::string& body) {
  return "HTTP/1.0 200 OK\r\n\r\n" + body;
}

}  // namespace

TEST(CheckForUpdates, ComparesTheServersVersionWithOurs) {
  struct Case {
    std::string reply;
    UpdateOutcome outcome;
    int newest;
  };

  // The judge sees only the first three characters of the body: "0320" reads as 32 and "3.3" as 3,
  // both up to date against 320, while "garbage" and an empty body give no digit and fail; the
  // last two replies are not HTTP at all.
  const Case cases[] = {
      {Reply("321"), UpdateOutcome::kNewer, 321},
      {Reply("321\r\n"), UpdateOutcome::kNewer, 321},
      {Reply("400 and more"), UpdateOutcome::kNewer, 400},
      {Reply("320"), UpdateOutcome::kUpToDate, 320},
      {Reply("0320"), UpdateOutcome::kUpToDate, 32},  // only three characters are read
      {Reply("3.3"), UpdateOutcome::kUpToDate, 3},
      {Reply("-12"), UpdateOutcome::kUpToDate, -12},
      {Reply(""), UpdateOutcome::kFailed, 0},
      {Reply("garbage"), UpdateOutcome::kFailed, 0},
      {"\x01\x02 not http at all", UpdateOutcome::kFailed, 0},
      {"", UpdateOutcome::kFailed, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reply);
    HttpTestServer server({{c.reply}});
    EXPECT_EQ((UpdateResult{c.outcome, c.newest}), CheckForUpdates(RequestTo(server.Url())));
  }
}

TEST(CheckForUpdates, NoAnswerAndNoConnectionAreFailures) {
  HttpTestServer silent({{}, 0, true});
  EXPECT_EQ(UpdateOutcome::kFailed, CheckForUpdates(RequestTo(silent.Url())).outcome);
  // ClosedPort gives a local port nothing listens on, so the connection is refused.
  const std::string refused = "http://127.0.0.1:" + std::to_string(ClosedPort()) + "/";
  EXPECT_EQ(UpdateOutcome::kFailed, CheckForUpdates(RequestTo(refused)).outcome);
}

TEST(DefaultUpdateRequest, TheEnvironmentReplacesTheVendorsAddress) {
  // Unset first so the vendor constant is seen, and unset again before the expectations so a
  // failing one cannot leave the variable set for later tests.
  unsetenv("MARLENTA_UPDATE_URL");
  EXPECT_EQ(kUpdateInformationUrl, DefaultUpdateRequest().url);
  setenv("MARLENTA_UPDATE_URL", "http://127.0.0.1:9/v.dat", 1);
  const UpdateRequest request = DefaultUpdateRequest();
  unsetenv("MARLENTA_UPDATE_URL");
  EXPECT_EQ("http://127.0.0.1:9/v.dat", request.url);
  EXPECT_EQ("Marlenta 3.2", request.user_agent);
  EXPECT_EQ(320, request.own_version);
  // DefaultUpdateRequest sets no timeouts, so this is the default of HttpTimeouts.
  EXPECT_EQ(10000, request.timeouts.reply_ms);
}

TEST(MessageFor, EveryOutcomeNamesTextsOfTheTable) {
  for (UpdateOutcome outcome :
       {UpdateOutcome::kFailed, UpdateOutcome::kUpToDate, UpdateOutcome::kNewer}) {
    const UpdateMessage m = MessageFor(outcome);
    EXPECT_NE(kNoStringError, Text("Msg", m.title_key));
    EXPECT_NE(kNoStringError, Text("Msg", m.text_key));
  }
  // The table's text ends in '!', which the key itself lacks.
  EXPECT_EQ("Internet connection problems!",
            Text("Msg", MessageFor(UpdateOutcome::kFailed).text_key));
  EXPECT_EQ(UpdateMessage::Box::kYesNoQuestion, MessageFor(UpdateOutcome::kNewer).box);
  EXPECT_EQ("Do you want to check for updates?", Text("Msg", kAskScheduledCheck.text_key));
}

TEST(UpdateCheckDue, FollowsTheRangeAndTheLastDate) {
  constexpr std::int64_t kNow = 1700000000;
  constexpr std::int64_t kDay = 86400;

  struct Case {
    int range;
    std::int64_t last;
    bool due;
  };

  // Rows sit one day inside and one day past each interval; ranges 2 and 9 both take the 30-day
  // default.
  const Case cases[] = {
      {1, kNow - 6 * kDay, false},
      {1, kNow - 8 * kDay, true},
      {0, kNow - kDay, false},  // exactly one interval ago is not yet before now
      {0, kNow - kDay - 1, true},
      {2, kNow - 29 * kDay, false},
      {2, kNow - 31 * kDay, true},
      {3, kNow - 89 * kDay, false},
      {3, kNow - 91 * kDay, true},
      {4, kNow - 179 * kDay, false},
      {4, kNow - 181 * kDay, true},
      {9, kNow - 29 * kDay, false},  // any other value: a month
      {9, kNow - 31 * kDay, true},
      {5, 0, false},  // never
      {0, kNow + kDay, false},
      {0, INT64_MAX, false},  // a hand-edited date must not wrap around
      {0, INT64_MIN, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "range " << c.range << ", last " << c.last);
    EXPECT_EQ(c.due, UpdateCheckDue(c.range, c.last, kNow));
  }
}

TEST(UpdateCheckRun, DeliversTheResultWithoutBlockingItsOwner) {
  HttpTestServer server({{Reply("321")}, 200});
  UpdateCheckRun run(RequestTo(server.Url()));
  EXPECT_FALSE(run.Result());  // the server has not answered yet
  // Polls as a window timer would, for at most 500 × 20 ms, ten seconds.
  for (int i = 0; i < 500 && !run.Result(); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  EXPECT_EQ((UpdateResult{UpdateOutcome::kNewer, 321}), run.Result());
}

TEST(UpdateCheckRun, GoingAwayDoesNotWaitForASilentServer) {
  HttpTestServer silent({{}, 0, true});
  UpdateRequest request = RequestTo(silent.Url());
  // The reply timeout is ten seconds while the scope ends after 100 ms; finishing under two
  // seconds shows the destructor detached the thread instead of waiting for the silent server.
  request.timeouts.reply_ms = 10000;
  const auto start = std::chrono::steady_clock::now();
  {
    UpdateCheckRun run(request);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
}
