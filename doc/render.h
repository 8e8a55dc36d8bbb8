#pragma once

#include <string>

#include "doc/document.h"

/// The document as a man page (roff with the man macros), plain ASCII:
/// other characters are written as groff's \[uXXXX] escapes.
std::string RenderRoff(const Document& doc, int man_section);

/// The document as one self-contained HTML page with a table of contents.
std::string RenderHtml(const Document& doc);
