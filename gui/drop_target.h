#pragma once

#include <functional>
#include <string>
#include <vector>

#include <wx/app.h>
#include <wx/dnd.h>

/// Takes files and folders dropped from a file manager (copy action) and
/// hands their paths on, in the order dropped.
class PathDropTarget : public wxFileDropTarget {
 public:
  using Handler = std::function<void(const std::vector<std::string>&)>;

  explicit PathDropTarget(Handler handler) : handler_(std::move(handler)) {}

  bool OnDropFiles(wxCoord, wxCoord, const wxArrayString& names) override {
    std::vector<std::string> paths;
    for (const wxString& name : names)
      paths.push_back(name.utf8_string());
    // The drop's source waits until this returns: let it go before the
    // import's progress window takes over.
    wxTheApp->CallAfter([handler = handler_, paths] { handler(paths); });
    return !paths.empty();
  }

 private:
  Handler handler_;
};
