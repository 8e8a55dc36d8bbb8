#pragma once

#include <functional>
#include <string>
#include <string_view>

class wxWindow;

// The three message boxes the window shares. Every box goes through here,
// so tests can answer them without a dialog on the screen.

/// Warning icon, OK, title Msg/"Warning".
void WarningBox(wxWindow* parent, const std::string& text);

/// Error icon, OK, title Msg/"Error".
void ErrorBox(wxWindow* parent, const std::string& text);

/// Yes/No with the warning icon and title Msg/"Warning", asking the text of
/// Msg/`key`; true on Yes.
bool QuestionBox(wxWindow* parent, std::string_view key);

/// Answers an open box with No (or OK), as its close box would; for a
/// program asked to end while a box waits.
void CancelMessageBox();

/// What a box would have shown; a test hook answers it (true is Yes/OK).
struct MessageBoxRequest {
  enum Kind { kWarning, kError, kQuestion, kInformation } kind;

  std::string title;
  std::string text;
  /// A question shown with the question icon instead of the warning icon.
  bool question_icon = false;
};

/// Any box, with the title and text it names: OK with the kind's icon, or
/// Yes/No for kQuestion. True on Yes (or OK).
bool ShowMessageBox(wxWindow* parent, const MessageBoxRequest& request);

using MessageBoxHook = std::function<bool(const MessageBoxRequest&)>;

/// Replaces every box by `hook` until it is set back to empty.
void SetMessageBoxHook(MessageBoxHook hook);
