/*
 * Runs the converter's level loops for list entries ahead of the worker, on a number of threads
 * capped by runs_ and by the list size. Each thread takes the next untaken index under the mutex
 * and decodes it into an index-numbered temporary file. It then records done_ and failures_ for
 * that index. WaitFor moves current_ forward, which lets MayStart admit further entries. Cancel,
 * which the destructor also runs, kills running converters, joins the threads and deletes the
 * files of entries never handed out.
 */
#include "engine/decode_ahead.h"

#include <algorithm>

#include "engine/naming.h"
#include "platform/files.h"

DecodeAhead::DecodeAhead(const JobList& list, const EngineEnv& env, int runs)
    : list_(list),
      env_(env),
      runs_(static_cast<std::size_t>(std::max(1, runs))),
      done_(list.size(), false),
      failures_(list.size()) {
  const std::size_t threads = std::min(runs_, list.size());
  threads_.reserve(threads);
  for (std::size_t i = 0; i < threads; ++i)
    threads_.emplace_back([this] { Work(); });
}

DecodeAhead::~DecodeAhead() {
  Cancel();
}

// The index keeps two files of the same name (a/IMG0001.pcd, b/IMG0001.pcd)
// apart while both wait on disk.
std::string DecodeAhead::TempPath(std::size_t index) const {
  return env_.temp_folder + std::to_string(index + 1) + "-"
         + NameWithoutExtension(list_.entries()[index].path) + ".tga";
}

bool DecodeAhead::MayStart() const {
  // A cancel counts as may-start so that waiting threads wake and return. With runs_ 3 and
  // current_ 0, entries 0 to 2 may start; entry 3 waits for WaitFor(1).
  return cancelled_ || (next_ < list_.size() && next_ < current_ + runs_);
}

void DecodeAhead::Work() {
  for (;;) {
    std::size_t index = 0;
    {
      std::unique_lock<std::mutex> lock(mutex_);
      changed_.wait(lock, [this] { return MayStart() || next_ >= list_.size(); });
      if (cancelled_ || next_ >= list_.size())
        return;
      index = next_++;
    }
    // After a stop only the entry the worker waits for is decoded on.
    const auto go_on = [this, index] {
      std::lock_guard<std::mutex> lock(mutex_);
      if (cancelled_)
        return false;
      return index == current_ || !env_.progress || env_.progress->running();
    };
    std::string failure;
    RunLevelLoop(list_.entries()[index].path, TempPath(index), env_, &failure, go_on);
    std::lock_guard<std::mutex> lock(mutex_);
    failures_[index] = std::move(failure);
    done_[index] = true;
    changed_.notify_all();
  }
}

LevelLoopResult DecodeAhead::WaitFor(std::size_t index) {
  std::unique_lock<std::mutex> lock(mutex_);
  current_ = index;
  changed_.notify_all();
  changed_.wait(lock, [this, index] { return done_[index] || cancelled_; });
  handed_ = index + 1;
  return {TempPath(index), failures_[index]};
}

void DecodeAhead::Cancel() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    if (cancelled_)
      return;
    cancelled_ = true;
    changed_.notify_all();
  }
  env_.runner->KillRunning();
  for (std::thread& thread : threads_)
    thread.join();
  threads_.clear();
  for (std::size_t index = handed_; index < next_; ++index)
    RemoveFile(TempPath(index));
}
