/*
 * Tracks the timing of a conversion, builds the console's progress text and polls a worker run so
 * the caller can redraw that text. TimeLeft must be fed by Update as each file starts before
 * Estimate can give a time.
 */
#include "cli/progress_line.h"

void TimeLeft::Update(int index, std::int64_t now_ms) {
  if (start_ms_ < 0)
    start_ms_ = now_ms;
  if (index != index_) {
    index_ = index;
    index_since_ms_ = now_ms;
  }
}

std::int64_t TimeLeft::Estimate(int total, std::int64_t now_ms) const {
  const int done = index_ - 1;
  if (start_ms_ < 0 || done <= 0)
    return -1;
  // The average covers finished files only, from the first Update to the start of the current
  // file. For example, at index 3 with 10 s gone, per_file is 5 s. Time already spent on the
  // current file is then subtracted.
  const std::int64_t per_file = (index_since_ms_ - start_ms_) / done;
  const std::int64_t left = per_file * (total - done) - (now_ms - index_since_ms_);
  return left > 0 ? left : 0;
}

std::string ConvertProgressText(int index, int total, std::string_view file, std::int64_t left_ms) {
  std::string text = std::to_string(index) + " of " + std::to_string(total) + ": ";
  const std::size_t slash = file.rfind('/');
  text += file.substr(slash == std::string_view::npos ? 0 : slash + 1);
  if (left_ms >= 0) {
    // Seconds round up, so 1 ms left shows 0:01 rather than 0:00.
    const std::int64_t seconds = (left_ms + 999) / 1000;
    const std::int64_t s = seconds % 60;
    text +=
        ", " + std::to_string(seconds / 60) + (s < 10 ? ":0" : ":") + std::to_string(s) + " left";
  }
  return text;
}

int WatchRun(WorkerRun& run, const std::function<void()>& tick, int interval_ms) {
  while (!run.WaitFor(interval_ms))
    tick();
  return run.Wait();
}
