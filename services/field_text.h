#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// What the preferences window's text fields store: the rules live here so
// tests check them without a window.

/// A free-text field as OK stores it: blanks trimmed at both ends, and every
/// tab, carriage return and line feed removed (a mask or watermark text must
/// stay on one line of config.ini).
std::string CleanFreeText(std::string_view text);

/// A date setting (seconds on the local wall clock since 1970) as the date
/// field shows it: "yyyy/mm/dd hh:mm".
std::string WallClockText(std::int64_t wall);

/// The date setting a date field's text stands for, keeping the seconds of
/// `previous` (the field shows none); nothing when the text is not a real
/// date and time in the shown pattern.
std::optional<std::int64_t> ReadWallClockText(std::string_view text, std::int64_t previous);

/// The number a number field stores: the number its text starts with (0 for
/// none), held to what a 32-bit setting can keep, so a long run of digits
/// stores the largest number rather than a wrapped one.
std::int32_t NumberFieldValue(std::string_view text);
