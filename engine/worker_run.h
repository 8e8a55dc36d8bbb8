#pragma once

#include <condition_variable>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "engine/job.h"
#include "engine/pipeline.h"
#include "platform/files.h"
#include "settings/settings.h"

/// The one owner of a worker thread: a conversion run, a folder or list
/// import, a list export. It resets the progress block, starts the thread,
/// and lets its starter poll it (the window's timer), pause it (a stop
/// question), stop it (a button, a signal) or block until it ends (the
/// console). The thread is always joined before its owner goes, so no worker,
/// and none of the run's temporary files, outlives it.
class WorkerRun {
 public:
  WorkerRun() = default;
  /// Stops a run still going, lets it finish the file in hand, and joins it.
  ~WorkerRun();
  WorkerRun(const WorkerRun&) = delete;
  WorkerRun& operator=(const WorkerRun&) = delete;

  /// Runs `work` on a new thread over the freshly reset progress block. One
  /// run at a time: a previous one is waited for first.
  void Start(std::function<void(ProgressBlock&)> work);

  /// Starts the conversion worker over `list` inside a private temporary
  /// folder that goes when the run has ended (Wait, or the owner going).
  /// `font` is the text watermark font the starter loaded, or null. `job`,
  /// `list` and `s` must stay as they are until the run has ended. False,
  /// with nothing started and the reason in `err` when given, when the
  /// temporary folder cannot be made.
  bool StartConversion(JobState& job, const JobList& list, const Settings& s, EngineEnv env,
                       std::shared_ptr<const WatermarkFont> font, std::string* err = nullptr);

  /// True once the thread has ended; the result count is final from then on.
  bool finished() const;

  /// A copy of the progress fields; the result count grows with each file done.
  ProgressBlock::Snapshot Progress() const { return progress_.Read(); }

  /// The files of a conversion run that failed so far, each with its reason,
  /// in list order; complete once the thread has ended.
  std::vector<FileFailure> Failures() const { return progress_.Failures(); }

  /// Holds the worker at its next file or converter run until resumed.
  void SetPaused(bool paused) { progress_.SetPaused(paused); }

  /// Asks the worker to end after the file in hand. One lock-free store, so
  /// it is safe in a signal handler.
  void Stop() { progress_.Stop(); }

  /// Blocks for up to `ms`; true when the thread has ended.
  bool WaitFor(int ms);

  /// Blocks until the thread has ended and returns the result count (0 when
  /// nothing was started). Rethrows what the work threw.
  int Wait();

 private:
  ProgressBlock progress_;
  std::thread thread_;
  mutable std::mutex mutex_;
  std::condition_variable ended_;
  bool finished_ = true;
  std::exception_ptr failure_;
  std::optional<ScopedTempDir> temp_;  // a conversion run's private folder
  std::shared_ptr<const WatermarkFont> font_;
};
