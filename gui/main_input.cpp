// The main window's ways of filling the input list and choosing the output
// folder.
#include "cli/job_import.h"
#include "gui/choosers.h"
#include "gui/input_chooser.h"
#include "gui/input_list.h"
#include "gui/main_window.h"
#include "persist/format_texts.h"
#include "persist/text_table.h"
#include "platform/files.h"
#include "services/drop_plan.h"
#include "services/job_setup.h"
#include "services/recent_folders.h"

namespace {

// Adds a trailing slash to a non-empty folder that lacks one; an empty string stays empty.
std::string WithSlash(std::string folder) {
  if (!folder.empty() && folder.back() != '/')
    folder += '/';
  return folder;
}

}  // namespace

void MainWindow::ChooseInput() {
  InputChooser chooser(this, icons_);
  const int choice = chooser.ShowModal();
  if (choice == InputChooser::kAddFiles) {
    const std::vector<std::string> files =
        Choose(this, {ChooserRequest::kInputFiles, Text("Dialog", "Select Input Files"),
                      session_.job.current_input_path, "", InputDialogFilter()});
    AddInputFiles(files);
    session_.job.current_input_path.clear();
    SendSizeEvent();
  } else if (choice == InputChooser::kAddFolder) {
    JobState& job = session_.job;
    // The folder chooser starts at input_path, or at the folder of the current input path when
    // input_path is empty.
    const std::string start =
        job.input_path.empty() ? FolderPart(job.current_input_path) : job.input_path;
    const std::vector<std::string> folder = Choose(
        this, {ChooserRequest::kFolder, Text("Dialog", "Select Input Folder"), start, "", ""});
    if (!folder.empty() && IsFolder(folder.front())) {
      // The import count starts at 0 for this one folder, as DropPaths does for a whole drop.
      import_count_ = 0;
      ImportFolder(folder.front());
    }
  }
}

void MainWindow::AddInputFiles(const std::vector<std::string>& paths) {
  bool added = false;
  for (const std::string& path : paths) {
    // A missing file would pass the size test of AddOneFile.
    if (FileSize(path) < 0 || !AddOneFile(path, session_.job.input_path, session_.list))
      continue;
    // The list is synced on the first accepted file and again after the loop, not once per file.
    if (!added)
      SyncList();
    added = true;
    AdoptOutputFolder(path);
  }
  if (added)
    SyncList();
}

void MainWindow::AdoptOutputFolder(const std::string& added_file) {
  // A folder that the field already shows is kept; only an empty field adopts one.
  if (!FolderFieldText().empty())
    return;
  JobState& job = session_.job;
  // With no input_path set, the added file's own folder is used; the drop test expects it with a
  // trailing slash, as in "loose/".
  const std::string folder = job.input_path.empty() ? FolderPart(added_file) : job.input_path;
  // When RememberOutputFolder turns the folder down, neither the job nor the field changes.
  if (!RememberOutputFolder(session_.settings, folder))
    return;
  job.output_folder = folder;
  RefreshOutputFolders();
}

void MainWindow::DropPaths(const std::vector<std::string>& paths) {
  // Each folder's status counts every file this drop has added so far.
  import_count_ = 0;
  // PlanDrop sets the order of steps: each folder step imports a whole folder, and every other
  // step adds one file.
  for (const DropStep& step : PlanDrop(paths)) {
    if (step.kind == DropStep::kImportFolder)
      ImportFolder(step.path);
    else
      AddInputFiles({step.path});
  }
}

void MainWindow::ChooseOutputFolder() {
  std::string start = session_.job.output_folder;
  // A folder shown in the field takes precedence over the job's output folder as the chooser's
  // start.
  if (const std::string shown = FolderFieldText(); !shown.empty())
    start = FolderPart(shown);
  const std::vector<std::string> chosen = Choose(
      this, {ChooserRequest::kFolder, Text("Dialog", "Select Output Folder"), start, "", ""});
  if (!chosen.empty() && IsFolder(chosen.front())) {
    // The slash is added before the folder is remembered and stored, so both hold the same text.
    const std::string folder = WithSlash(chosen.front());
    RememberOutputFolder(session_.settings, folder);
    session_.job.output_folder = folder;
    RefreshOutputFolders();
  }
  SendSizeEvent();
}
