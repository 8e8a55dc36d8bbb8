/*
 * Keeps the job list's entries in insertion order beside a set of their paths, so a duplicate is
 * refused. Implements the progress block shared by a worker and its starter. The block's fields
 * and failures sit under one mutex, while the running and pause flags are atomics used without it.
 */
#include "engine/job.h"

#include <chrono>
#include <random>
#include <thread>
#include <utility>

std::int32_t NewRandomNumber() {
  // One generator per thread, seeded once from the random device, so calling threads share no
  // generator state.
  static thread_local std::mt19937 generator{std::random_device{}()};
  return std::uniform_int_distribution<std::int32_t>(1, 99999)(generator);
}

bool JobList::Add(std::string path, std::string subfolder) {
  if (!paths_.insert(path).second)
    return false;
  entries_.push_back({std::move(path), std::move(subfolder)});
  return true;
}

void JobList::RemoveAt(const std::vector<std::size_t>& indices) {
  // In one pass, `next` walks the ascending indices and `kept` is where the next surviving entry
  // moves. Removing {0, 2} from a, b, c, d moves b to 0 and d to 1, then shrinks the list to 2.
  std::size_t next = 0, kept = 0;
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    if (next < indices.size() && indices[next] == i) {
      paths_.erase(entries_[i].path);
      ++next;
      continue;
    }
    if (kept != i)
      entries_[kept] = std::move(entries_[i]);
    ++kept;
  }
  entries_.resize(kept);
}

void JobList::Clear() {
  entries_.clear();
  paths_.clear();
}

void ProgressBlock::Reset() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    fields_ = {};
    failures_.clear();
  }
  paused_.store(false);
  running_.store(true);
}

void ProgressBlock::Publish(int index, const std::string& file, std::int64_t previous_duration) {
  std::lock_guard<std::mutex> lock(mutex_);
  fields_.current_index = index;
  fields_.current_file = file;
  fields_.previous_duration = previous_duration;
}

void ProgressBlock::CountItem() {
  std::lock_guard<std::mutex> lock(mutex_);
  ++fields_.current_index;
}

void ProgressBlock::AddResults(int count) {
  std::lock_guard<std::mutex> lock(mutex_);
  fields_.result_count += count;
}

void ProgressBlock::AddFailure(FileFailure failure) {
  std::lock_guard<std::mutex> lock(mutex_);
  failures_.push_back(std::move(failure));
}

std::vector<FileFailure> ProgressBlock::Failures() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return failures_;
}

ProgressBlock::Snapshot ProgressBlock::Read() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return fields_;
}

void ProgressBlock::WaitWhilePaused() const {
  // Polled rather than signalled: the flag may be set from anywhere, and a
  // pause lasts as long as a question box stays open.
  while (paused_.load())
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
}
