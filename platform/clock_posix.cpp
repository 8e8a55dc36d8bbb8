/*
 * Implements the clocks on POSIX: steady_clock for monotonic milliseconds, time() for Unix
 * seconds, and conversions to and from wall-clock seconds. A wall reading is the local calendar
 * time counted as if it were UTC, so each direction pairs a UTC routine with a local one.
 */
#include <chrono>
#include <ctime>
#include <thread>

#include "platform/clock.h"

std::int64_t SystemClock::MonotonicMs() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

std::int64_t SystemClock::Now() {
  return static_cast<std::int64_t>(std::time(nullptr));
}

void SystemClock::SleepMs(int ms) {
  std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

std::int64_t WallClockNow() {
  return UnixTimeToWallClock(static_cast<std::int64_t>(std::time(nullptr)));
}

std::int64_t WallClockToUnixTime(std::int64_t wall) {
  tzset();  // mktime reads $TZ anew; keep both directions in step
  const std::time_t t = static_cast<std::time_t>(wall);
  std::tm tm{};
  // Splits `wall` into fields as UTC, so that mktime can read those same fields as local time; in
  // a fixed UTC+2 zone, wall 7200 (02:00 on 1970-01-01) gives Unix time 0.
  gmtime_r(&t, &tm);
  tm.tm_isdst = -1;  // the zone's rules decide whether summer time applies
  return static_cast<std::int64_t>(std::mktime(&tm));
}

std::int64_t UnixTimeToWallClock(std::int64_t seconds) {
  tzset();  // localtime_r need not read $TZ again
  const std::time_t t = static_cast<std::time_t>(seconds);
  std::tm tm{};
  localtime_r(&t, &tm);
  // timegm counts the local fields as if they were UTC; in UTC+2, Unix time 0 reads 02:00 and
  // gives 7200.
  return static_cast<std::int64_t>(timegm(&tm));
}

LocalTime ToLocalTime(std::int64_t seconds) {
  const std::time_t t = static_cast<std::time_t>(seconds);
  std::tm tm{};
  localtime_r(&t, &tm);
  // tm counts years from 1900 and months from 0, hence the offsets.
  return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
}
