// The main window's work that runs on a worker under a progress window:
// folder and list imports, the list export, and the conversion run.
#include <wx/bmpcbox.h>

#include "cli/job_import.h"
#include "cli/window_checks.h"
#include "engine/output_depth.h"
#include "engine/worker_run.h"
#include "gui/choosers.h"
#include "gui/convert_dialog.h"
#include "gui/input_list.h"
#include "gui/list_progress.h"
#include "gui/main_window.h"
#include "gui/message_box.h"
#include "persist/text_table.h"
#include "platform/files.h"
#include "services/job_setup.h"
#include "services/list_file.h"
#include "services/recent_folders.h"
#include "settings/extensions.h"

namespace {

// Builds a wxWidgets chooser filter in the "label|patterns|label|patterns" form: first *.txt and
// *.lst under the "Text Files" label, then every file. Both labels come from the "Dialog" section
// of the text table.
std::string ListFileFilter() {
  return Text("Dialog", "Text Files") + "|*.txt;*.lst|" + Text("Dialog", "All Files")
         + " (*.*)|*.*";
}

// Strips spaces only, not tabs or line ends. An empty or all-space string yields empty. For
// example, "  out/ " gives begin 2 and last non-space 5, so substr(2, 4) is "out/".
std::string Trimmed(const std::string& text) {
  const std::size_t begin = text.find_first_not_of(' ');
  if (begin == std::string::npos)
    return {};
  return text.substr(begin, text.find_last_not_of(' ') - begin + 1);
}

}  // namespace

// The lambda captures `working` and `work` by reference, so run.Wait below must come before this
// method returns. The modal progress window blocks here until the worker ends or the user stops
// it.
int MainWindow::RunListTask(bool import, int maximum,
                            std::function<void(JobList&, ProgressBlock&)> work) {
  // The worker fills a copy, so the list can paint its rows while it runs;
  // the copy, with whatever it gained, becomes the list at the end.
  JobList working = session_.list;
  WorkerRun run;
  run.Start([&working, &work](ProgressBlock& progress) { work(working, progress); });
  bool stopped = false;
  {
    ListProgress progress(this, import ? ListProgress::kImport : ListProgress::kExport, maximum,
                          run);
    progress.ShowModal();
    stopped = progress.stopped();
  }
  int count = 0;
  try {
    // If Wait throws, the count falls back to the result_count the worker last put in its progress
    // block. The run then goes on as a normal end, so an import still adopts its copy.
    count = run.Wait();
  } catch (const std::exception&) {
    count = run.Progress().result_count;
  }
  // Only an import replaces the list. The copy is moved in even after a stop or failure, so rows
  // gained before that are kept. The size taken before the swap points at the first new entry;
  // when nothing was added, the output folder is left alone.
  if (import) {
    const std::size_t before = session_.list.size();
    session_.list = std::move(working);
    SyncList();
    if (session_.list.size() > before)
      AdoptOutputFolder(session_.list.entries()[before].path);
  }
  // ImportListFile zeroes import_count_ first, but ImportFolder does not reset it here, so folder
  // imports add up for the status. An export's status shows only this run's count, yet its count
  // is still added to import_count_.
  import_count_ += count;
  const char* done = import ? "Import complete" : "Export complete";
  const char* not_done = import ? "Import is not complete" : "Export is not complete";
  // A stopped run shows the "not complete" text without any count. Otherwise the count is put into
  // the "complete" text.
  SetStatus(stopped
                ? Text("Msg", not_done)
                : FormatText(Text("Msg", done), std::to_string(import ? import_count_ : count)));
  input_list_->SetFocus();
  return count;
}

void MainWindow::ImportFolder(const std::string& chosen) {
  // Appends '/' when it is missing, so both the stored input path and the folder handed to the
  // import end in a slash. `chosen` must not be empty, since back() is read first.
  const std::string folder = chosen.back() == '/' ? chosen : chosen + '/';
  session_.job.input_path = folder;
  // The progress maximum is the folder's entry count, taken before the worker starts.
  RunListTask(true, CountFolderEntries(folder), [folder](JobList& list, ProgressBlock& progress) {
    ::ImportFolder(folder, list, progress);
  });
}

void MainWindow::ImportListFile() {
  const std::vector<std::string> chosen =
      Choose(this, {ChooserRequest::kOpenFile, Text("Dialog", "Import Input Files"),
                    FolderPart(session_.job.current_input_path), "list.txt", ListFileFilter()});
  // A cancelled chooser, or a file whose size is zero or below, returns without touching the list,
  // the remembered path or the count.
  if (chosen.empty() || FileSize(chosen.front()) <= 0)
    return;
  const std::string file = chosen.front();
  session_.job.current_input_path = file;
  import_count_ = 0;
  // The maximum is the line-feed count plus one. A three-line file without a final line feed has 2
  // feeds, which gives 3.
  RunListTask(true, static_cast<int>(CountLineFeeds(file) + 1),
              [file](JobList& list, ProgressBlock& progress) { ImportList(file, list, progress); });
}

void MainWindow::ExportListFile() {
  if (session_.list.empty()) {
    WarningBox(this, Text("Msg", "Empty input files"));
    return;
  }
  const std::vector<std::string> chosen =
      Choose(this, {ChooserRequest::kSaveFile, Text("Dialog", "Export Input Files"),
                    FolderPart(session_.job.current_input_path), "list.txt", ListFileFilter()});
  if (chosen.empty())
    return;
  // ExportFileName may alter the chosen name. The overwrite question, the remembered path and the
  // export all use the altered name.
  const std::string file = ExportFileName(chosen.front());
  if (FileSize(file) > 0 && !QuestionBox(this, "Ask overwrite file"))
    return;
  session_.job.current_input_path = file;
  // The paths are copied out before the worker starts, and the lambda takes `rows` by value. The
  // export therefore writes a snapshot and ignores the JobList it is handed.
  std::vector<std::string> rows;
  rows.reserve(session_.list.size());
  for (const JobList::Entry& entry : session_.list.entries())
    rows.push_back(entry.path);
  RunListTask(
      false, static_cast<int>(rows.size()),
      [file, rows](JobList&, ProgressBlock& progress) { ExportList(file, rows, progress); });
}

void MainWindow::Convert() {
  Settings& s = session_.settings;
  JobState& job = session_.job;
  // The folder comes from the selected item with its spaces trimmed. With nothing selected, it is
  // empty.
  job.output_folder = Trimmed(FolderFieldText());
  job.output_extension = SelectedOutputExtension();
  SetStatus(Text("General", "Preparing"));
  std::shared_ptr<const WatermarkFont> font;
  // Besides a refusal, CheckWindowRun may hand back a watermark font through `font`. That font is
  // later moved into the worker by StartConversion.
  if (const std::optional<WindowRefusal> refusal = CheckWindowRun(s, job, session_.list, &font)) {
    SetStatus(Text("Msg", "Conversion is not complete"));
    WarningBox(this, refusal->Message());
    return;
  }
  PrepareOutput(job, s);
  // The folder choices are rebuilt only when RememberOutputFolder reports a change.
  if (RememberOutputFolder(s, job.output_folder))
    RefreshOutputFolders();
  SetStatus(Text("General", "Converting"));

  WorkerRun run;
  if (!run.StartConversion(job, session_.list, s, session_.engine(), std::move(font))) {
    SetStatus(Text("Msg", "Conversion is not complete"));
    ErrorBox(this, "Unable to create a temporary folder");
    return;
  }
  {
    // The status callback lets the conversion's progress text reach the status bar while the modal
    // dialog runs.
    ConvertDialog progress(this, run, static_cast<int>(session_.list.size()),
                           [this](const std::string& status) { SetStatus(status); });
    progress.ShowModal();
  }
  input_list_->SetFocus();
}
