#pragma once

#include <functional>
#include <string>
#include <vector>

class wxWindow;

// The file, folder and colour choosers of the window. Every chooser goes
// through here, so tests can pick files without a dialog on the screen.

struct ChooserRequest {
  // kColour starts at the colour `name` (six hex digits) and gives back the
  // chosen one the same way.
  enum Kind { kInputFiles, kFolder, kOpenFile, kSaveFile, kColour } kind;

  std::string title;
  std::string folder;  // where the chooser starts; "" for its own choice
  std::string name;    // the proposed file name, or ""
  std::string filter;  // "label|patterns|label|patterns..."; "" for folders
};

/// The chosen paths in the order the chooser gives them; empty when cancelled.
std::vector<std::string> Choose(wxWindow* parent, const ChooserRequest& request);

using ChooserHook = std::function<std::vector<std::string>(const ChooserRequest&)>;

/// Replaces every chooser by `hook` until it is set back to empty.
void SetChooserHook(ChooserHook hook);
