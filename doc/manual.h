#pragma once

#include "doc/document.h"

/// The user's manual of marlenta: hand-written prose around lists made from
/// the program's own tables (job options, settings, value names, defaults,
/// ranges, placeholders, exit statuses), so the lists follow the program.
Document BuildManual();
