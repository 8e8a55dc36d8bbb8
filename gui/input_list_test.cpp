/*
 * Drives the main window's input list with simulated key presses and checks the clipboard, the
 * selection and the job list afterwards. Before each test the fixture adds four files and moves
 * the pointer over the window so that simulated keys reach it. Press then pumps events long enough
 * for the key's command to run. Clipboard and PutOnClipboard read and seed the system clipboard,
 * so a test can tell whether a copy happened.
 */
#include "gui/input_list.h"

#include <wx/bmpcbox.h>
#include <wx/clipbrd.h>
#include <wx/uiaction.h>

#include "gui/testing/gui_testing.h"

namespace {

std::string Clipboard() {
  std::string text;
  if (wxTheClipboard->Open()) {
    wxTextDataObject data;
    if (wxTheClipboard->GetData(data))
      text = data.GetText().utf8_string();
    wxTheClipboard->Close();
  }
  return text;
}

void PutOnClipboard(const std::string& text) {
  // An ASSERT in a void helper only returns from the helper; the calling test goes on but is
  // marked failed.
  ASSERT_TRUE(wxTheClipboard->Open());
  wxTheClipboard->SetData(new wxTextDataObject(text));
  wxTheClipboard->Close();
}

class InputListTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    for (const char* name : {"a.pcd", "b.pcd", "c.pcd", "d.pcd"})
      files.push_back(MakeFile(name));
    window->AddInputFiles(files);
    list = window->input_list();
    // Keys go to the window under the pointer on a display without a
    // window manager.
    wxUIActionSimulator().MouseMove(window->GetScreenRect().GetPosition() + wxPoint(60, 120));
    Pump(50);
  }

  void Press(int key, int modifiers) {
    wxUIActionSimulator().Char(key, modifiers);
    // 80 ms of pumping gives the key's command time to run before the test checks its effect.
    Pump(80);
  }

  std::vector<std::string> files;
  InputList* list = nullptr;
};

TEST_F(InputListTest, EditKeysDoNothingWhileAnotherControlHasTheFocus) {
  PutOnClipboard("untouched");
  list->SelectOnly(1);
  // With the focus on the folder field, ListHasFocus is false, so Copy, Select All and Delete all
  // return early.
  window->folder_field()->SetFocus();
  Pump(50);
  Press('c', wxMOD_CONTROL);
  Press('a', wxMOD_CONTROL);
  Press(WXK_DELETE, wxMOD_CONTROL);
  EXPECT_EQ("untouched", Clipboard());
  EXPECT_EQ(4, list->GetItemCount());
  EXPECT_EQ((std::vector<std::size_t>{1}), list->SelectedRows());
}

TEST_F(InputListTest, EditKeysCopySelectAndDeleteRowsOfTheFocusedList) {
  list->SetFocus();
  list->SelectOnly(1);
  Pump(50);
  Press('c', wxMOD_CONTROL);
  EXPECT_EQ(files[1], Clipboard());  // one row: no line break

  Press('a', wxMOD_CONTROL);
  EXPECT_EQ((std::vector<std::size_t>{0, 1, 2, 3}), list->SelectedRows());
  Press('c', wxMOD_CONTROL);
  EXPECT_EQ(files[0] + "\r\n" + files[1] + "\r\n" + files[2] + "\r\n" + files[3], Clipboard());

  list->SelectOnly(0);
  list->SetItemState(2, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
  // Rows 0 and 2 are selected. After removal, b and d remain, and the selection goes to 2 - (2 -
  // 1) = 1, the row d now holds.
  Press(WXK_DELETE, wxMOD_CONTROL);
  ASSERT_EQ(2u, window->session().list.size());
  EXPECT_EQ(files[1], window->session().list.entries()[0].path);
  EXPECT_EQ(files[3], window->session().list.entries()[1].path);
  EXPECT_EQ(2, list->GetItemCount());
  // The row now standing where the last removed one stood.
  EXPECT_EQ((std::vector<std::size_t>{1}), list->SelectedRows());

  // Each delete removes the single selected row and selects the row now at its place, or the new
  // last row, until the list is empty.
  Press(WXK_DELETE, wxMOD_CONTROL);
  Press(WXK_DELETE, wxMOD_CONTROL);
  EXPECT_EQ(0, list->GetItemCount());
  Press(WXK_DELETE, wxMOD_CONTROL);  // an empty list does nothing
}

TEST_F(InputListTest, AddingAFileTwiceOrAForeignFileKeepsOneRowEach) {
  // files[0] is a duplicate, and the text file, the empty file and the missing file are all turned
  // away, so the count stays at 4.
  window->AddInputFiles(
      {files[0], MakeFile("notes.txt"), MakeFile("empty.pcd", ""), scratch.Path("missing.pcd")});
  EXPECT_EQ(4, list->GetItemCount());
}

TEST_F(InputListTest, TheFirstFileChoosesAnEmptyOutputFolder) {
  // The list was empty and so was the field: the files' folder became the
  // output folder and tops the recent folders.
  EXPECT_EQ(scratch.path(), window->session().job.output_folder);
  EXPECT_EQ(scratch.path(), window->folder_field()->GetStringSelection().utf8_string());
  EXPECT_EQ(scratch.path(), window->session().settings.recent_out_folders);

  // A field that shows a folder keeps it.
  window->AddInputFiles({MakeFile("elsewhere/e.pcd")});
  EXPECT_EQ(scratch.path(), window->session().job.output_folder);
}

TEST_F(InputListTest, NewEmptiesTheListAndTheOutputFolderButKeepsTheSettings) {
  list->SetFocus();
  Press('n', wxMOD_CONTROL);
  EXPECT_EQ(0, list->GetItemCount());
  EXPECT_TRUE(window->session().list.empty());
  EXPECT_EQ(wxNOT_FOUND, window->folder_field()->GetSelection());
  EXPECT_EQ("", window->session().job.output_folder);
  EXPECT_EQ(scratch.path(), window->session().settings.recent_out_folders);
  // The field keeps its one remembered folder; only its selection is cleared.
  EXPECT_EQ(1u, window->folder_field()->GetCount());
  EXPECT_EQ("Ready", window->GetStatusBar()->GetStatusText().utf8_string());
}

}  // namespace
