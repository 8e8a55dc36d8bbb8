// The update check from the window: on request (command 23) and on the
// schedule at the window start. The network part runs on a thread of its
// own, so the window keeps painting and answering while the server is slow.
#include <wx/utils.h>

#include "gui/main_window.h"
#include "gui/message_box.h"
#include "persist/text_table.h"
#include "platform/clock.h"
#include "platform/shell_open.h"
#include "services/addresses.h"
#include "services/update_check.h"

namespace {

constexpr int kPollMs = 50;

MessageBoxRequest::Kind BoxKind(UpdateMessage::Box box) {
  switch (box) {
    case UpdateMessage::Box::kError:
      return MessageBoxRequest::kError;
    case UpdateMessage::Box::kInformation:
      return MessageBoxRequest::kInformation;
    case UpdateMessage::Box::kYesNoQuestion:
      break;
  }
  return MessageBoxRequest::kQuestion;
}

// True on Yes (or OK).
bool ShowUpdateMessage(wxWindow* parent, const UpdateMessage& message) {
  return ShowMessageBox(parent, {BoxKind(message.box), Text("Msg", message.title_key),
                                 Text("Msg", message.text_key)});
}

}  // namespace

void MainWindow::CheckForNewVersion() {
  if (update_check_)
    return;  // one at a time; its box is on the way
  update_check_ = std::make_unique<UpdateCheckRun>(DefaultUpdateRequest());
  busy_ = std::make_unique<wxBusyCursor>();
  update_poll_.Start(kPollMs);
}

void MainWindow::PollUpdateCheck() {
  const std::optional<UpdateResult> result = update_check_ ? update_check_->Result() : std::nullopt;
  if (!result)
    return;
  update_poll_.Stop();
  update_check_.reset();
  busy_.reset();
  const UpdateMessage message = MessageFor(result->outcome);
  if (ShowUpdateMessage(this, message) && message.box == UpdateMessage::Box::kYesNoQuestion)
    ShellOpen(std::string(kProductPage));
}

void MainWindow::ScheduledUpdateCheck() {
  Settings& s = session_.settings;
  const std::int64_t now = WallClockNow();
  if (!UpdateCheckDue(s.update_range, s.update_date, now))
    return;
  const bool check = ShowUpdateMessage(this, kAskScheduledCheck);
  s.update_date = now;
  if (check)
    CheckForNewVersion();
}

bool MainWindow::UpdateCheckRunning() const {
  return update_check_ != nullptr;
}
