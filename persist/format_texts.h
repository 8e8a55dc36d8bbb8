#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "settings/formats.h"

// The window's words for the format catalogue: the catalogue itself knows
// no interface text, so the lists that mix the two are made here.

/// The window's bit-depth choices: "Auto" (which stands for 0), then each
/// allowed depth as a number.
std::vector<std::string> BitDepthChoices(std::string_view extension);

/// The file dialog's filter text ("label|patterns|label|patterns..."): all
/// accepted extensions, one entry per description, then all files.
std::string InputDialogFilter(
    std::span<const std::string_view> accepted = AcceptedInputExtensions());

/// The watermark image chooser's filter: every picture kind the watermark
/// reads, one entry per kind, then all files.
std::string WatermarkImageFilter();
