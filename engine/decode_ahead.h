#pragma once

#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/job.h"
#include "engine/pipeline.h"

/// Runs the converter's level loops of a list's files on threads of its own,
/// so that the converter processes of the next files keep the other cores
/// busy while the worker loads, edits and saves the current file. The worker
/// still takes every file in list order: names, counters, file times, debug
/// lines and progress come out exactly as when it works alone.
///
/// While the worker waits for entry k (or converts it), the loops of entries
/// k to k + runs - 1 may run; so at most `runs` converter processes are in
/// flight and at most that many decoded files wait on disk. After a stop
/// (the running flag cleared), only the loop of the entry the worker waits
/// for goes on.
class DecodeAhead {
 public:
  /// `env.progress`, when set, pauses the loops and tells of a stop; its
  /// runner is used from several threads.
  DecodeAhead(const JobList& list, const EngineEnv& env, int runs);
  /// Cancel.
  ~DecodeAhead();
  DecodeAhead(const DecodeAhead&) = delete;
  DecodeAhead& operator=(const DecodeAhead&) = delete;

  /// Blocks until the level loop of entry `index` has run, and returns what
  /// it left. The worker asks for the entries in increasing order and removes
  /// each picture file once converted.
  LevelLoopResult WaitFor(std::size_t index);

  /// Ends the converter runs still going, waits for every thread, and
  /// removes the files of entries never handed over.
  void Cancel();

 private:
  void Work();
  bool MayStart() const;
  std::string TempPath(std::size_t index) const;

  const JobList& list_;
  EngineEnv env_;
  const std::size_t runs_;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::size_t current_ = 0;            // the entry the worker waits for or converts
  std::size_t next_ = 0;               // the first entry no thread has taken
  std::size_t handed_ = 0;             // entries handed to the worker
  std::vector<bool> done_;             // the level loop of each entry has run
  std::vector<std::string> failures_;  // why the converter could not work on an entry
  bool cancelled_ = false;
  std::vector<std::thread> threads_;
};
