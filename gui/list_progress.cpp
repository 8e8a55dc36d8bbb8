/*
 * Runs a modal dialog whose bar follows a worker's progress by polling on a timer. OnPoll only
 * ever moves the bar forward, notices when the worker has finished, and fills the bar unless the
 * user stopped the run. It then restarts the timer once for a short linger before ending the modal
 * loop. OnClose vetoes every close and, while the worker is still running, asks whether to stop
 * it.
 */
#include "gui/list_progress.h"

#include <wx/gauge.h>
#include <wx/sizer.h>

#include "engine/worker_run.h"
#include "gui/accessible.h"
#include "gui/run_watch.h"
#include "persist/text_table.h"

namespace {

// After the end, the full (or stopped) bar stays a moment before the window goes.
constexpr int kLingerMs = 700;

}  // namespace

ListProgress::ListProgress(wxWindow* parent, Kind kind, int maximum, WorkerRun& run)
    : wxDialog(
        parent, wxID_ANY,
        wxString::FromUTF8(Text("Dialog", kind == kImport ? "Import Progress" : "Export Progress")),
        wxDefaultPosition, wxDefaultSize, wxCAPTION | wxCLOSE_BOX),
      kind_(kind),
      run_(run),
      poll_(this) {
  SetAccessibleName(this, GetTitle());
  // A maximum of 0 or less becomes 1, so the gauge always has a positive range.
  bar_ = new wxGauge(this, wxID_ANY, std::max(1, maximum), wxDefaultPosition, wxSize(280, 20),
                     wxGA_HORIZONTAL | wxGA_SMOOTH);
  SetAccessibleName(bar_, GetTitle());
  auto* box = new wxBoxSizer(wxVERTICAL);
  box->Add(bar_, wxSizerFlags().Border(wxALL, 10));
  SetSizerAndFit(box);
  CentreOnParent();
  Bind(wxEVT_TIMER, &ListProgress::OnPoll, this);
  Bind(wxEVT_CLOSE_WINDOW, &ListProgress::OnClose, this);
  poll_.Start(kPollMs);
}

void ListProgress::OnPoll(wxTimerEvent&) {
  // The one-shot linger timer has fired, which means the worker ended on an earlier tick.
  if (ended_) {
    EndModal(wxID_OK);
    return;
  }
  // When an exit has been requested, the worker is told to stop, and after it finishes the dialog
  // skips the linger.
  if (ExitRequested())
    run_.Stop();
  const int index = run_.Progress().current_index;
  // Only forward moves are shown, clamped to the range, so an index past the maximum fills the bar
  // without overflowing it.
  if (index > shown_) {
    shown_ = index;
    bar_->SetValue(std::min(index, bar_->GetRange()));
  }
  if (!run_.finished())
    return;
  ended_ = true;
  // A stopped run leaves the bar where it was; a finished one shows it full.
  if (!stopped_)
    bar_->SetValue(bar_->GetRange());
  if (ExitRequested()) {
    EndModal(wxID_OK);
    return;
  }
  poll_.Start(kLingerMs, wxTIMER_ONE_SHOT);
}

void ListProgress::OnClose(wxCloseEvent& event) {
  if (ended_ || run_.finished()) {
    event.Veto();  // the window goes on its own once the bar has been seen
    return;
  }
  // Closing is always vetoed: the dialog ends only through OnPoll, after the worker has finished.
  event.Veto();
  if (AskToStop(this, run_, kind_ == kImport ? "Ask break import" : "Ask break export"))
    stopped_ = true;
}
