/*
 * Converts preferences-field text to stored values and back: free text becomes one trimmed line, a
 * date setting is shown and read as "yyyy/mm/dd hh:mm", and a number field keeps its leading
 * integer held to 32 bits. The date pair is symmetric: WallClockText breaks the count into fields
 * with gmtime_r, and ReadWallClockText rebuilds it with its own day count from 1970, so no time
 * zone shifts the value.
 */
#include "services/field_text.h"

#include <time.h>

#include <algorithm>
#include <cstdio>
#include <limits>

#include "settings/settings_table.h"

namespace {

bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

bool IsLeap(int year) {
  return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

// Month must be 1 to 12, since kDays is indexed by month - 1.
int DaysIn(int year, int month) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && IsLeap(year) ? 29 : kDays[month - 1];
}

// Days from 1970-01-01 to the date (proleptic Gregorian calendar).
std::int64_t DaysFromEpoch(std::int64_t year, int month, int day) {
  // January and February count as the last months of the year before, so a leap day falls at the
  // end of a shifted year.
  year -= month <= 2;
  // Floor division into 400-year eras of 146097 days; subtracting 399 first makes negative years
  // round down.
  const std::int64_t era = (year >= 0 ? year : year - 399) / 400;
  const std::int64_t year_of_era = year - era * 400;
  const int shifted_month = month > 2 ? month - 3 : month + 9;
  // Days before the shifted month, with March as 0: (153*0+2)/5 is 0 for March, (153*1+2)/5 is 31
  // for April.
  const std::int64_t day_of_year = (153 * shifted_month + 2) / 5 + day - 1;
  const std::int64_t day_of_era =
      year_of_era * 365 + year_of_era / 4 - year_of_era / 100 + day_of_year;
  // Subtracting 719468 makes 1970-01-01 come out as 0: year 1969, era 4, day of era 135080, and
  // 4*146097 + 135080 is 719468.
  return era * 146097 + day_of_era - 719468;
}

}  // namespace

std::string CleanFreeText(std::string_view text) {
  // Tabs and line breaks are removed, not replaced, so "one\r\ntwo" becomes "onetwo"; only spaces
  // can be left at the ends.
  std::string kept;
  for (char c : text)
    if (c != '\t' && c != '\r' && c != '\n')
      kept += c;
  const auto first = std::find_if_not(kept.begin(), kept.end(), IsBlank);
  const auto last = std::find_if_not(kept.rbegin(), kept.rend(), IsBlank).base();
  // For text that is all blanks, first reaches the end while last stays at the start, so the
  // result is empty.
  return first < last ? std::string(first, last) : std::string();
}

std::string WallClockText(std::int64_t wall) {
  // The setting counts wall-clock seconds, so its calendar fields are those
  // of the same count read as UTC.
  const time_t seconds = static_cast<time_t>(wall);

  struct tm fields {};

  // The field shows an empty text when gmtime_r cannot break the count into fields.
  if (!gmtime_r(&seconds, &fields))
    return {};
  char text[64];
  std::snprintf(text, sizeof text, "%04d/%02d/%02d %02d:%02d", fields.tm_year + 1900,
                fields.tm_mon + 1, fields.tm_mday, fields.tm_hour, fields.tm_min);
  return text;
}

std::optional<std::int64_t> ReadWallClockText(std::string_view text, std::int64_t previous) {
  const std::string whole(text);
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, used = 0;
  // The trailing " %n" skips closing blanks and records how far reading got; requiring that to
  // equal the size refuses extra text such as "10:00 x". %n is not counted, so 5 means every field
  // was read.
  if (std::sscanf(whole.c_str(), " %d/%d/%d %d:%d %n", &year, &month, &day, &hour, &minute, &used)
          != 5
      || used != static_cast<int>(whole.size()))
    return std::nullopt;
  // The month is checked before DaysIn is called, so kDays is never indexed out of range.
  if (year < 1900 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysIn(year, month)
      || hour < 0 || hour > 23 || minute < 0 || minute > 59)
    return std::nullopt;
  // Keeps the seconds of previous in 0..59 even when it is negative: -1 gives ((-1 % 60) + 60) %
  // 60 = 59.
  const std::int64_t seconds = ((previous % 60) + 60) % 60;
  return DaysFromEpoch(year, month, day) * 86400 + hour * 3600 + minute * 60 + seconds;
}

std::int32_t NumberFieldValue(std::string_view text) {
  // Past ten digits the reader's sum wraps; no setting is that large anyway.
  std::size_t digits_end = 0;
  // Finds where the leading number ends: blanks, one optional sign, then digits.
  while (digits_end < text.size() && IsBlank(text[digits_end]))
    ++digits_end;
  if (digits_end < text.size() && (text[digits_end] == '-' || text[digits_end] == '+'))
    ++digits_end;
  const std::size_t digits_start = digits_end;
  while (digits_end < text.size() && text[digits_end] >= '0' && text[digits_end] <= '9')
    ++digits_end;
  const bool negative = digits_start > 0 && text[digits_start - 1] == '-';
  std::size_t significant = digits_start;
  // Leading zeros are skipped, so "0000000000042" counts two significant digits and is not treated
  // as too long.
  while (significant < digits_end && text[significant] == '0')
    ++significant;
  // More than ten significant digits always lies outside 32 bits, so "99999999999" returns the
  // extreme for its sign at once.
  if (digits_end - significant > 10)
    return negative ? std::numeric_limits<std::int32_t>::min()
                    : std::numeric_limits<std::int32_t>::max();
  // Only the number's own prefix is passed on, so trailing text such as "px" is left out; a
  // ten-digit value such as 2147483648 is then held to 2147483647 by the clamp.
  const std::int64_t value = ReadConfigNumber(text.substr(0, digits_end));
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(
      value, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}
