#include "gui/window_mode.h"

#include <csignal>

#include <wx/app.h>
#include <wx/dialog.h>
#include <wx/display.h>
#include <wx/evtloop.h>

#include "cli/command_line.h"
#include "engine/system_engine.h"
#include "gui/convert_dialog.h"
#include "gui/list_progress.h"
#include "gui/main_window.h"
#include "gui/message_box.h"
#include "gui/run_watch.h"
#include "persist/config.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "settings/extensions.h"

namespace {

// A chooser open when the program is asked to end is cancelled, so the
// main window can close; the progress windows end their runs themselves.
void CancelChoosers() {
  for (wxWindow* top : wxTopLevelWindows) {
    auto* dialog = dynamic_cast<wxDialog*>(top);
    if (dialog && dialog->IsModal() && !dynamic_cast<ListProgress*>(dialog)
        && !dynamic_cast<ConvertDialog*>(dialog))
      dialog->EndModal(wxID_CANCEL);
  }
}

class MarlentaApp : public wxApp {
 public:
  explicit MarlentaApp(std::vector<std::string> files) : files_(std::move(files)) {}

  bool OnInit() override {
    session_.config_path = ConfigPath();
    LoadConfig(session_.config_path, session_.settings, WindowDefaults());
    engine_ = std::make_unique<SystemEngine>(ProgramFolder());
    session_.engine = [engine = engine_.get()] {
      return engine->env();
    };

    auto* window = window_ = new MainWindow(session_);
    SetTopWindow(window);
    if (session_.settings.is_maximized)
      window->Maximize();
    window->RefreshOutputFolders(true);
    window->NewList();
    // The files of an "Open with" start are in the list when it first
    // shows, so nothing can reach the window before them.
    if (!files_.empty())
      window->DropPaths(files_);
    window->Show();
    window->SendSizeEvent();
    // Its question comes once the window has painted.
    CallAfter([window] { window->ScheduledUpdateCheck(); });
    // A signal that came while a dialog was open ends the window mode once
    // the dialog has gone.
    Bind(wxEVT_IDLE, [](wxIdleEvent& event) {
      wxEventLoopBase* active = wxEventLoopBase::GetActive();
      if (ExitRequested() && active && active->IsMain())
        static_cast<MarlentaApp*>(wxTheApp)->EndWindowMode();
      event.Skip();
    });
    return true;
  }

  // wx watches for signals only through a running loop, so the handlers go
  // in once the main loop has started.
  void OnEventLoopEnter(wxEventLoopBase* loop) override {
    if (!loop->IsMain() || signals_set_)
      return;
    signals_set_ = true;
    // A polite end (a desktop logging out, Ctrl+C in the terminal) ends the
    // window mode as Exit does, so the settings are saved; a run in progress
    // stops after the file in hand and takes its temporary folder with it.
    for (const int signal : {SIGTERM, SIGHUP, SIGINT})
      SetSignalHandler(signal, [](int) {
        RequestExit();
        CancelMessageBox();
        CancelChoosers();
        wxEventLoopBase* active = wxEventLoopBase::GetActive();
        if (active && active->IsMain())
          static_cast<MarlentaApp*>(wxTheApp)->EndWindowMode();
      });
  }

  // Closes the main window as Exit does (saving the settings), then ends
  // the loop at once: after a signal no further event may come to let the
  // loop notice that its last window has gone.
  void EndWindowMode() {
    if (window_ && !window_->IsBeingDeleted() && !window_->Close())
      return;
    window_ = nullptr;
    ExitMainLoop();
  }

 private:
  std::vector<std::string> files_;
  MainWindow* window_ = nullptr;
  bool signals_set_ = false;
  WindowSession session_;
  std::unique_ptr<SystemEngine> engine_;
};

}  // namespace

ResetContext WindowDefaults() {
  ResetContext context;
  context.now = WallClockNow();  // the date settings' unit
  const wxRect desktop = wxDisplay(0u).GetClientArea();
  context.desktop_width = desktop.GetWidth();
  context.desktop_height = desktop.GetHeight();
  context.first_input_extension = kInputExtensions.front();
  context.first_output_extension = kOutputExtensions.front();
  return context;
}

int RunWindowMode(const std::vector<std::string>& files) {
  wxApp::SetInstance(new MarlentaApp(files));
  int argc = 1;
  char name[] = "marlenta";
  char* argv[] = {name, nullptr};
  return wxEntry(argc, argv) == 0 ? kExitOk : kExitError;
}
