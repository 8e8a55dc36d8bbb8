/*
 * Builds the update request, fetches the start of the version file, and turns its leading number
 * into an outcome and a message box. UpdateCheckRun runs the same check on a worker thread that
 * shares one State with its owner through a shared pointer: the worker stores the result under the
 * mutex, the owner polls it with Result, and the destructor raises the cancel flag the fetch was
 * given.
 */
#include "services/update_check.h"

#include <mutex>
#include <utility>

#include "platform/environment.h"
#include "settings/product.h"

UpdateRequest DefaultUpdateRequest() {
  UpdateRequest request;
  request.url =
      EnvironmentValue("MARLENTA_UPDATE_URL").value_or(std::string(kUpdateInformationUrl));
  request.user_agent = ProgramTitle();
  request.own_version = kVersionNumber;
  return request;
}

// Example: "+7x" reads 7, "-12" reads -12, "abc" reads 0.
int ReadLeadingNumber(std::string_view text) {
  std::size_t i = 0;
  const bool negative = !text.empty() && text[0] == '-';
  if (!text.empty() && (text[0] == '-' || text[0] == '+'))
    i = 1;
  long long value = 0;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    value = value * 10 + (text[i] - '0');
    if (value > 1'000'000'000)  // only three characters are ever read; stay far from overflow
      break;
  }
  return static_cast<int>(negative ? -value : value);
}

UpdateResult JudgeVersion(std::string_view first_three, int own_version) {
  const int newest = ReadLeadingNumber(first_three);
  // 0 means no digit was read and counts as failure; a negative number is kept and is never newer
  // than a positive own version.
  if (newest == 0)
    return {UpdateOutcome::kFailed, 0};
  return {newest > own_version ? UpdateOutcome::kNewer : UpdateOutcome::kUpToDate, newest};
}

UpdateResult CheckForUpdates(const UpdateRequest& request, const std::atomic<bool>* cancel) {
  return JudgeVersion(HttpGetFirstThree(request.url, request.user_agent, request.timeouts, cancel),
                      request.own_version);
}

UpdateMessage MessageFor(UpdateOutcome outcome) {
  switch (outcome) {
    case UpdateOutcome::kNewer:
      return {UpdateMessage::Box::kYesNoQuestion, "New Update", "New Update Text"};
    case UpdateOutcome::kUpToDate:
      return {UpdateMessage::Box::kInformation, "No Update", "No Update Text"};
    case UpdateOutcome::kFailed:
      break;
  }
  return {UpdateMessage::Box::kError, "Error", "Internet connection problems"};
}

int UpdateIntervalDays(int update_range) {
  switch (update_range) {
    case 0:
      return 1;
    case 1:
      return 7;
    case 3:
      return 90;
    case 4:
      return 180;
    case 5:
      return 0;
    default:
      return 30;
  }
}

bool UpdateCheckDue(int update_range, std::int64_t update_date, std::int64_t now) {
  if (update_range == 5)
    return false;
  // A date read from a hand-edited config.ini may be anywhere in the int64 range.
  const __int128 next = static_cast<__int128>(update_date)
                        + static_cast<__int128>(UpdateIntervalDays(update_range)) * 86400;
  return next < now;
}

struct UpdateCheckRun::State {
  std::atomic<bool> cancel{false};
  mutable std::mutex mutex;
  std::optional<UpdateResult> result;
};

UpdateCheckRun::UpdateCheckRun(UpdateRequest request) : state_(std::make_shared<State>()) {
  // The lambda holds its own copy of the shared pointer, so State outlives this object when the
  // thread is detached.
  thread_ = std::thread([state = state_, request = std::move(request)] {
    const UpdateResult result = CheckForUpdates(request, &state->cancel);
    const std::lock_guard<std::mutex> lock(state->mutex);
    state->result = result;
  });
}

UpdateCheckRun::~UpdateCheckRun() {
  state_->cancel = true;
  // A stored result means the worker is past the check, so joining only waits for it to return;
  // otherwise it is detached and keeps State alive by itself.
  if (Result())
    thread_.join();
  else
    thread_.detach();
}

std::optional<UpdateResult> UpdateCheckRun::Result() const {
  const std::lock_guard<std::mutex> lock(state_->mutex);
  return state_->result;
}
