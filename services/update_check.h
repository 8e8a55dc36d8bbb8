#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

#include "services/http_get.h"

// The update check: fetch the vendor's version file, compare its number with
// our own, and say which message box to show. The boxes themselves, the
// question before a scheduled check and opening the product page
// (services/addresses.h) belong to the window.

inline constexpr std::string_view kUpdateInformationUrl =
    "http://www.quillorb.example/files/marlenta.dat";

enum class UpdateOutcome {
  kFailed,    // no connection, no answer in time, no body, or a body without a number
  kUpToDate,  // the number is not above our own
  kNewer,     // offer the product page
};

struct UpdateResult {
  UpdateOutcome outcome = UpdateOutcome::kFailed;
  int newest_version = 0;  // the number read from the version file; 0 when none

  friend bool operator==(const UpdateResult&, const UpdateResult&) = default;
};

struct UpdateRequest {
  std::string url;
  std::string user_agent;
  int own_version = 0;
  HttpTimeouts timeouts;
};

/// The request the program makes: the vendor's address, replaced by
/// $MARLENTA_UPDATE_URL when that is set; the program title as user agent;
/// our own version number.
UpdateRequest DefaultUpdateRequest();

/// Reads the start of `text` as a decimal number: an optional sign, then
/// digits up to the first non-digit; 0 when there are no digits.
int ReadLeadingNumber(std::string_view text);

/// Judges the first three characters of the version file against `own_version`.
UpdateResult JudgeVersion(std::string_view first_three, int own_version);

/// Runs the whole check on the calling thread; it may wait for the resolver,
/// then for the connection and the reply as `request.timeouts` allow.
UpdateResult CheckForUpdates(const UpdateRequest& request,
                             const std::atomic<bool>* cancel = nullptr);

/// What the window shows for an outcome: the box kind and the text table keys
/// of its title and text, both in group "Msg".
struct UpdateMessage {
  enum class Box { kError, kInformation, kYesNoQuestion } box;
  std::string_view title_key;
  std::string_view text_key;
};

UpdateMessage MessageFor(UpdateOutcome outcome);

/// The question the window asks before a scheduled check (group "Msg", yes/no).
inline constexpr UpdateMessage kAskScheduledCheck = {UpdateMessage::Box::kYesNoQuestion,
                                                     "Check for Updates", "Ask check for updates"};

/// Days between scheduled checks for `Update Range`: 1, 7, 30, 90, 180 for
/// 0 to 4, and 30 for any other value; 0 for 5 (never).
int UpdateIntervalDays(int update_range);

/// Whether the window start should offer a check: `Update Range` is not 5
/// (never) and `Update Date` plus the interval lies before `now`, both in the
/// date settings' unit (WallClockNow(), platform/clock.h). When it is due, the
/// window asks, runs the check on yes, and sets `Update Date` to `now` whatever
/// the answer; a check from the menu leaves `Update Date` alone.
bool UpdateCheckDue(int update_range, std::int64_t update_date, std::int64_t now);

/// One check running on its own thread, so that the window keeps painting
/// and answering while the network is slow. Poll it from a timer.
class UpdateCheckRun {
 public:
  explicit UpdateCheckRun(UpdateRequest request);
  /// Asks the thread to stop and never waits for it: a thread still inside
  /// the system resolver ends on its own later and touches nothing but its
  /// own state.
  ~UpdateCheckRun();
  UpdateCheckRun(const UpdateCheckRun&) = delete;
  UpdateCheckRun& operator=(const UpdateCheckRun&) = delete;

  /// The result once the check has ended; nothing while it runs.
  std::optional<UpdateResult> Result() const;

 private:
  struct State;
  std::shared_ptr<State> state_;
  std::thread thread_;
};
