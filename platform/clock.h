#pragma once

#include <cstdint>

/// Time as the engine sees it; tests replace it to make durations exact.
class Clock {
 public:
  virtual ~Clock() = default;
  /// Milliseconds from an arbitrary start, never going back.
  virtual std::int64_t MonotonicMs() = 0;
  /// Seconds since 1970-01-01 00:00:00 UTC (Unix time).
  virtual std::int64_t Now() = 0;
  virtual void SleepMs(int ms) = 0;
};

class SystemClock : public Clock {
 public:
  std::int64_t MonotonicMs() override;
  std::int64_t Now() override;
  void SleepMs(int ms) override;
};

// The date settings count seconds since 1970-01-01 00:00:00 on the local
// wall clock: a reading in the current time zone ($TZ), not Unix time, so
// a value stored by one user means the same hour on the calendar for all.

/// The wall clock now, in the date settings' unit.
std::int64_t WallClockNow();
/// The Unix time at which the local wall clock reads `wall`. A reading that
/// a clock change skips or repeats resolves as the C library's mktime does.
std::int64_t WallClockToUnixTime(std::int64_t wall);
/// What the local wall clock reads at Unix time `seconds`.
std::int64_t UnixTimeToWallClock(std::int64_t seconds);

/// Broken-down local time of Unix time `seconds`.
struct LocalTime {
  int year, month, day, hour, minute, second;
};

LocalTime ToLocalTime(std::int64_t seconds);
