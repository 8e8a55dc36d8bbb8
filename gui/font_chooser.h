#pragma once

#include <functional>
#include <optional>
#include <string>

class wxWindow;

// The system font chooser. It goes through here, so tests can answer it
// without a dialog on the screen.

struct FontRequest {
  std::string face;
  int size = 0;  // points
};

/// What the user confirmed; only the face, the size and bold and italic
/// are taken from the chooser.
struct FontChoice {
  std::string face;
  int size = 0;  // points
  bool bold = false;
  bool italic = false;
};

/// The font confirmed in the system font chooser (no effects offered),
/// opened on the request's face and size; nothing when cancelled.
std::optional<FontChoice> ChooseFont(wxWindow* parent, const FontRequest& request);

using FontChooserHook = std::function<std::optional<FontChoice>(const FontRequest&)>;

/// Replaces the font chooser by `hook` until it is set back to empty.
void SetFontChooserHook(FontChooserHook hook);
