#pragma once

#include <wx/dialog.h>
#include <wx/timer.h>

class WorkerRun;
class wxGauge;

/// The modal progress window of a folder or list import or a list export:
/// one bar that follows the worker's item count, polled every 15 ms; the
/// close box asks whether to stop. It closes itself 700 ms after the worker
/// has ended.
class ListProgress : public wxDialog {
 public:
  enum Kind { kImport, kExport };

  ListProgress(wxWindow* parent, Kind kind, int maximum, WorkerRun& run);

  /// The user answered Yes to the stop question.
  bool stopped() const { return stopped_; }

 private:
  void OnPoll(wxTimerEvent& event);
  void OnClose(wxCloseEvent& event);

  Kind kind_;
  WorkerRun& run_;
  wxGauge* bar_ = nullptr;
  wxTimer poll_;
  int shown_ = 0;
  bool stopped_ = false;
  bool ended_ = false;
};
