#include <signal.h>

#include <atomic>

#include "platform/stop_signals.h"

namespace {

// A write to a closed pipe fails with EPIPE once SIGPIPE is caught, and the
// job ends as for the others.
constexpr int kSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGPIPE};

struct Target {
  StopSignals::Stop stop = nullptr;
  void* context = nullptr;
};

std::atomic<int> received_signal{0};
std::atomic<const Target*> target{nullptr};
Target attached;
struct sigaction previous[sizeof kSignals / sizeof kSignals[0]];

static_assert(std::atomic<int>::is_always_lock_free);
static_assert(std::atomic<const Target*>::is_always_lock_free);

void OnSignal(int signal) {
  int none = 0;
  received_signal.compare_exchange_strong(none, signal);
  if (const Target* t = target.load())
    t->stop(t->context);
}

}  // namespace

StopSignals::StopSignals() {
  received_signal.store(0);
  target.store(nullptr);

  struct sigaction action {};

  action.sa_handler = OnSignal;
  sigemptyset(&action.sa_mask);
  // Other threads' reads, writes and waits go on rather than fail.
  action.sa_flags = SA_RESTART;
  for (std::size_t i = 0; i < std::size(kSignals); ++i) {
    sigaction(kSignals[i], nullptr, &previous[i]);
    // A signal the starter ignores stays ignored: `nohup marlenta ...` must
    // outlive its terminal, and a job started with `&` ignores Ctrl+C.
    if (previous[i].sa_handler != SIG_IGN)
      sigaction(kSignals[i], &action, nullptr);
  }
}

StopSignals::~StopSignals() {
  for (std::size_t i = 0; i < std::size(kSignals); ++i)
    sigaction(kSignals[i], &previous[i], nullptr);
  target.store(nullptr);
}

int StopSignals::received() const {
  return received_signal.load();
}

void StopSignals::Attach(Stop stop, void* context) {
  target.store(nullptr);
  attached = {stop, context};
  target.store(&attached);
  // A signal that came before the store above found no one to tell.
  if (received_signal.load() != 0)
    stop(context);
}

void StopSignals::Detach() {
  target.store(nullptr);
}

void LetOversizedWritesFail() {
  // An ignored signal stays ignored across exec, so the converters inherit it.
  signal(SIGXFSZ, SIG_IGN);
}

std::string SignalName(int signal) {
  switch (signal) {
    case SIGINT:
      return "SIGINT";
    case SIGTERM:
      return "SIGTERM";
    case SIGHUP:
      return "SIGHUP";
    case SIGPIPE:
      return "SIGPIPE";
    default:
      return "signal " + std::to_string(signal);
  }
}
