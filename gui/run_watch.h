#pragma once

#include <string_view>

class WorkerRun;
class wxWindow;

// What the two progress windows share about the worker they watch.

/// The window poll interval while a worker runs.
inline constexpr int kPollMs = 15;

/// The close box of a progress window while its worker runs: hold the
/// worker, ask Msg/`question`, let it go on; Yes asks it to stop after the
/// item in hand. True on Yes.
bool AskToStop(wxWindow* parent, WorkerRun& run, std::string_view question);

/// A signal asked the window mode to end. Progress windows stop their worker
/// and close as soon as it has ended; the main window closes once no dialog
/// is open.
void RequestExit();
bool ExitRequested();
