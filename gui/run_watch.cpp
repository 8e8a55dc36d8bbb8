/*
 * Pauses the worker while the stop question is shown and resumes it whatever the answer; an atomic
 * flag records an exit request for any thread to read.
 */
#include "gui/run_watch.h"

#include <atomic>

#include "engine/worker_run.h"
#include "gui/message_box.h"

namespace {

std::atomic<bool> exit_requested{false};

}  // namespace

bool AskToStop(wxWindow* parent, WorkerRun& run, std::string_view question) {
  run.SetPaused(true);
  const bool stop = QuestionBox(parent, question);
  run.SetPaused(false);
  if (stop)
    run.Stop();
  return stop;
}

void RequestExit() {
  exit_requested.store(true);
}

bool ExitRequested() {
  return exit_requested.load();
}
