// The main window's commands that need no window of their own.
#include <algorithm>

#include <wx/bmpcbox.h>
#include <wx/clipbrd.h>
#include <wx/menu.h>

#include "app/program.h"
#include "gui/commands.h"
#include "gui/input_list.h"
#include "gui/main_window.h"
#include "gui/preferences_window.h"
#include "persist/text_table.h"
#include "platform/install_paths.h"
#include "platform/shell_open.h"
#include "services/addresses.h"
#include "services/job_reset.h"

void MainWindow::BindCommands() {
  for (const Command& command : Commands()) {
    const auto run = [this, action = command.run](wxCommandEvent&) {
      (this->*action)();
    };
    // Menu items and toolbar buttons send menu events, the buttons button events.
    Bind(wxEVT_MENU, run, CommandId(command.number));
    Bind(wxEVT_BUTTON, run, CommandId(command.number));
  }
}

void MainWindow::NewList() {
  RefreshOutputFolders();
  ResetJobState(session_.job, session_.list);
  SyncList();
  folder_field_->SetSelection(wxNOT_FOUND);
  SetStatus(Text("General", "Ready"));
  input_list_->SetFocus();
}

void MainWindow::ExitProgram() {
  Close();
}

void MainWindow::OutputFormatOptions() {
  session_.job.preferences_start_page = kOutputPage;
  OpenPreferences();
}

void MainWindow::OpenPreferencesAtStartPage() {
  OpenPreferences();
}

bool MainWindow::ListHasFocus() const {
  // The list's rows live in a child window, which is what takes the focus.
  for (const wxWindow* focus = FindFocus(); focus; focus = focus->GetParent())
    if (focus == input_list_)
      return true;
  return false;
}

void MainWindow::CopyRows() {
  if (!ListHasFocus())
    return;
  const std::string text = input_list_->SelectedText();
  if (text.empty() || !wxTheClipboard->Open())
    return;
  wxTheClipboard->Clear();
  wxTheClipboard->SetData(new wxTextDataObject(wxString::FromUTF8(text)));
  wxTheClipboard->Flush();  // the text stays when the program ends
  wxTheClipboard->Close();
}

void MainWindow::DeleteRows() {
  if (!ListHasFocus())
    return;
  const std::vector<std::size_t> rows = input_list_->SelectedRows();
  if (rows.empty())
    return;
  session_.list.RemoveAt(rows);
  SyncList();
  // Where the last removed row stood once the rows above it had gone.
  const long at = static_cast<long>(rows.back() - (rows.size() - 1));
  input_list_->SelectOnly(std::min<long>(at, input_list_->GetItemCount() - 1));
}

void MainWindow::SelectAllRows() {
  if (ListHasFocus())
    input_list_->SelectAllRows();
}

void MainWindow::SyncList() {
  input_list_->Sync();
}

void MainWindow::OnListContextMenu(wxContextMenuEvent& event) {
  if (input_list_->SelectedRows().empty())
    return;
  std::unique_ptr<wxMenu> menu(BuildMenu(ContextMenuLayout()));
  wxPoint at = event.GetPosition();
  at = at == wxDefaultPosition ? wxDefaultPosition : ScreenToClient(at);
  PopupMenu(menu.get(), at);
}

void MainWindow::OpenManual() {
  if (const std::string manual = ManualPath(); !manual.empty())
    ShellOpen(manual);
}

void MainWindow::SendFeedback() {
  ShellOpen(FeedbackMailLink(ProgramTitle()));
}

void MainWindow::VisitHomepage() {
  ShellOpen(std::string(kProductPage));
}
