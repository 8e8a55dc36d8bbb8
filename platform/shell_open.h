#pragma once

#include <string>

/// Hands a web address, a mail link or a document to the desktop's opener
/// (xdg-open) and returns at once; failures are not reported. When
/// $MARLENTA_SHELL_OPEN_LOG names a file, the target is appended to it as
/// one line instead, so that tests see what would have been opened.
void ShellOpen(const std::string& target);
