#pragma once

#include <string>

/// While it lives, SIGINT, SIGTERM, SIGHUP and SIGPIPE (a reader of its
/// output gone, as with `| head`) no longer end the process at once: the
/// first of them is recorded and the attached stop is called, so a
/// job can end after the file in hand and clean up. A signal that was
/// ignored (nohup) stays ignored. One at a time; the previous actions come
/// back when it goes.
class StopSignals {
 public:
  /// Called from the signal handler, on any thread: only lock-free stores
  /// and other async-signal-safe calls.
  using Stop = void (*)(void* context);

  StopSignals();
  ~StopSignals();
  StopSignals(const StopSignals&) = delete;
  StopSignals& operator=(const StopSignals&) = delete;

  /// The number of the first signal that came, or 0.
  int received() const;

  /// Makes `stop(context)` the one called on a signal, and calls it at once
  /// when one has already come. Attach and Detach from one thread; detach
  /// before `context` goes.
  void Attach(Stop stop, void* context);
  void Detach();
};

/// Makes a write past the file size limit (`ulimit -f`) fail with EFBIG,
/// in this process and in the children it starts, instead of killing the
/// writer with SIGXFSZ: a save then fails with its reason, and a converter
/// says it could not write instead of vanishing like a missing level.
void LetOversizedWritesFail();

/// "SIGINT", "SIGTERM", "SIGHUP", "SIGPIPE"; "signal N" for others.
std::string SignalName(int signal);
