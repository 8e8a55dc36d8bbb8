#pragma once

#include <functional>
#include <memory>
#include <string>

#include <wx/dialog.h>
#include <wx/timer.h>

#include "services/convert_progress.h"

class WorkerRun;
class wxButton;
class wxGauge;
class wxStaticText;

/// The modal progress window of a conversion run: the file being converted,
/// the time left, a bar and an OK button that wakes when the run has ended.
/// It polls the worker every 15 ms and shows what ConvertProgressView says;
/// the close box asks whether to stop.
class ConvertDialog : public wxDialog {
 public:
  /// `total` files; `status` receives the main window's status text when
  /// the run has ended.
  ConvertDialog(wxWindow* parent, WorkerRun& run, int total,
                std::function<void(const std::string&)> status);

  const ConvertProgressView& view() const { return *view_; }

 private:
  int AverageCharWidth();
  void Show(const ConvertProgressView& view);
  void OnPoll(wxTimerEvent& event);
  void OnClose(wxCloseEvent& event);

  WorkerRun& run_;
  std::function<void(const std::string&)> status_;
  std::unique_ptr<ConvertProgressView> view_;
  wxStaticText* file_line_ = nullptr;
  wxStaticText* time_line_ = nullptr;
  wxGauge* bar_ = nullptr;
  wxButton* ok_ = nullptr;
  wxTimer poll_;
  bool stopped_ = false;
};
