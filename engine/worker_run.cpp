#include "engine/worker_run.h"

#include <chrono>
#include <utility>

WorkerRun::~WorkerRun() {
  if (!thread_.joinable())
    return;
  Stop();
  SetPaused(false);
  thread_.join();
}

void WorkerRun::Start(std::function<void(ProgressBlock&)> work) {
  if (thread_.joinable())
    thread_.join();
  progress_.Reset();
  {
    std::lock_guard<std::mutex> lock(mutex_);
    finished_ = false;
    failure_ = nullptr;
  }
  thread_ = std::thread([this, work = std::move(work)] {
    std::exception_ptr failure;
    try {
      work(progress_);
    } catch (...) {
      failure = std::current_exception();
    }
    std::lock_guard<std::mutex> lock(mutex_);
    failure_ = failure;
    finished_ = true;
    ended_.notify_all();
  });
}

bool WorkerRun::StartConversion(JobState& job, const JobList& list, const Settings& s,
                                EngineEnv env, std::shared_ptr<const WatermarkFont> font,
                                std::string* err) {
  Wait();
  // Every temporary picture of the run lives here and goes with it, also
  // after a failed file; nothing is ever made in the user's folders. A run
  // killed outright could not remove its own: the next one does.
  RemoveAbandonedTempDirs();
  temp_.emplace();
  if (!temp_->ok()) {
    if (err)
      *err = temp_->error();
    temp_.reset();
    return false;
  }
  font_ = std::move(font);
  env.temp_folder = temp_->path();
  env.font = font_.get();
  Start([&job, &list, &s, env](ProgressBlock& progress) mutable {
    RunWorker(job, list, s, progress, env);
  });
  return true;
}

bool WorkerRun::finished() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return finished_;
}

bool WorkerRun::WaitFor(int ms) {
  std::unique_lock<std::mutex> lock(mutex_);
  return ended_.wait_for(lock, std::chrono::milliseconds(ms), [this] { return finished_; });
}

int WorkerRun::Wait() {
  if (thread_.joinable())
    thread_.join();
  temp_.reset();  // the folder goes now, not with the owner
  font_.reset();
  if (std::exception_ptr failure = std::exchange(failure_, nullptr))
    std::rethrow_exception(failure);
  return progress_.Read().result_count;
}
