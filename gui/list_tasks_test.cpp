// Imports and exports of the input list, each under its progress window.
#include <atomic>
#include <chrono>
#include <filesystem>
#include <set>
#include <thread>

#include <wx/statusbr.h>
#include <wx/uiaction.h>

#include "engine/worker_run.h"
#include "gui/input_chooser.h"
#include "gui/input_list.h"
#include "gui/list_progress.h"
#include "gui/testing/gui_testing.h"
#include "platform/whole_file.h"

namespace {

class ListTasksTest : public WindowTest {
 protected:
  // Collects the paths from the job list, checking along the way that the list control shows the
  // same number of rows.
  std::vector<std::string> Rows() {
    std::vector<std::string> rows;
    for (const JobList::Entry& entry : window->session().list.entries())
      rows.push_back(entry.path);
    EXPECT_EQ(static_cast<long>(rows.size()), window->input_list()->GetItemCount());
    return rows;
  }

  std::string Status() { return window->GetStatusBar()->GetStatusText().utf8_string(); }
};

TEST_F(ListTasksTest, AnExportedListImportsBackAsTheSameRows) {
  const std::vector<std::string> files = {MakeFile("b.pcd"), MakeFile("sub/a.pcd"),
                                          MakeFile("c.pcd")};
  window->AddInputFiles(files);
  // chosen queues the answer for the next file chooser; the export adds the .txt extension, as the
  // file read below shows.
  chosen = {{scratch.Path("files")}};
  window->ExportListFile();
  EXPECT_EQ("Export complete, entries saved: 3", Status());
  // The export writes a UTF-8 byte order mark, then each path followed by CR LF, including the
  // last one.
  EXPECT_EQ("\xEF\xBB\xBF" + files[0] + "\r\n" + files[1] + "\r\n" + files[2] + "\r\n",
            ReadWholeFile(scratch.Path("files.txt"), 4096));
  ASSERT_EQ(1u, choosers.size());
  EXPECT_EQ("Export Input Files", choosers[0].title);
  EXPECT_EQ("list.txt", choosers[0].name);

  // NewList empties the list so that the import can be seen to rebuild the same rows.
  window->NewList();
  chosen = {{scratch.Path("files.txt")}};
  window->ImportListFile();
  EXPECT_EQ(files, Rows());
  EXPECT_EQ("Import complete, new files added: 3", Status());
  // No message box appeared during the whole round trip.
  EXPECT_TRUE(boxes.empty());
}

TEST_F(ListTasksTest, ImportOfAListSkipsLinesThatNameNothing) {
  const std::string a = MakeFile("a.pcd"), b = MakeFile("b.pcd"), c = MakeFile("c.pcd");
  // Five lines, two of which name files that don't exist, so only a, b and c become rows.
  const std::string list =
      MakeFile("list.lst", a + "\n" + scratch.Path("gone1.pcd") + "\n" + b + "\n"
                               + scratch.Path("gone2.pcd") + "\n" + c + "\n");
  chosen = {{list}};
  window->ImportListFile();
  EXPECT_EQ((std::vector<std::string>{a, b, c}), Rows());
  EXPECT_EQ("Import complete, new files added: 3", Status());

  // A missing or empty list file starts nothing.
  chosen = {{scratch.Path("gone.txt")}, {MakeFile("empty.txt", "")}};
  window->ImportListFile();
  window->ImportListFile();
  EXPECT_EQ("Import complete, new files added: 3", Status());
}

TEST_F(ListTasksTest, ExportAsksOnlyBeforeReplacingAFileThatHoldsSomething) {
  window->ExportListFile();  // nothing to export: a warning, no chooser
  ASSERT_EQ(1u, boxes.size());
  EXPECT_EQ("No input file(s) found. Please, add valid file(s) and try again!", boxes[0].text);
  EXPECT_TRUE(choosers.empty());

  window->AddInputFiles({MakeFile("a.pcd")});
  const std::string kept = MakeFile("kept.txt", "mine");
  chosen = {{kept}};
  // The overwrite question is answered No, so the file keeps its text.
  answer_yes = false;
  window->ExportListFile();
  ASSERT_EQ(2u, boxes.size());
  EXPECT_EQ("The file already exist. Do you want to overwrite it?", boxes[1].text);
  EXPECT_EQ("mine", ReadWholeFile(kept, 100));

  // An existing but empty file is replaced without a question, so the box count stays at 2.
  chosen = {{MakeFile("empty.txt", "")}};
  window->ExportListFile();
  EXPECT_EQ(2u, boxes.size());
  EXPECT_EQ("\xEF\xBB\xBF" + scratch.Path("a.pcd") + "\r\n",
            ReadWholeFile(scratch.Path("empty.txt"), 100));
}

TEST_F(ListTasksTest, ADropImportsTheFolderFirstThenAddsTheFilesInOrder) {
  const std::string inside = MakeFile("album/x.pcd");
  const std::string deeper = MakeFile("album/roll/y.pcd");
  MakeFile("album/notes.txt");
  const std::string b = MakeFile("loose/b.pcd"), a = MakeFile("loose/a.pcd");
  // The drop order is b, the folder, then a. The rows come out as b, the folder's two images in
  // either order, then a, and the text file is left out.
  window->DropPaths({b, scratch.Path("album"), a});
  const std::vector<std::string> rows = Rows();
  ASSERT_EQ(4u, rows.size());
  EXPECT_EQ(b, rows[0]);
  EXPECT_EQ((std::set<std::string>{inside, deeper}), (std::set<std::string>{rows[1], rows[2]}));
  EXPECT_EQ(a, rows[3]);
  EXPECT_EQ("Import complete, new files added: 2", Status());
  // The first file chose the output folder; the folder's files keep their
  // subfolder below it.
  EXPECT_EQ(scratch.Path("loose/"), window->session().job.output_folder);
  // Only the file in album/roll carries a subfolder, "roll/"; the file at the folder's top level
  // carries none.
  for (const JobList::Entry& entry : window->session().list.entries())
    EXPECT_EQ(entry.path == deeper ? "roll/" : "", entry.subfolder) << entry.path;
}

TEST_F(ListTasksTest, TheInputChooserOffersFilesOrAFolder) {
  const std::string a = MakeFile("picked/a.pcd"), b = MakeFile("picked/b.pcd");
  const std::string inside = MakeFile("album/x.pcd");
  chosen = {{a, b}, {scratch.Path("album")}};
  // pick builds a handler that clicks the chooser's button for the given choice and reports it
  // handled.
  const auto pick = [](int choice) {
    return [choice](InputChooser& open) {
      Click(open.FindWindow(choice));
      return true;
    };
  };
  // A double-click on the list opens it, as command 4 does.
  WhileModal<InputChooser>(
      [&] {
        wxUIActionSimulator mouse;
        // The point 40, 60 lies inside the list, so the double-click lands on its rows.
        mouse.MouseMove(window->input_list()->GetScreenRect().GetPosition() + wxPoint(40, 60));
        Pump(100);
        mouse.MouseDblClick();
        // Waits up to 3000 ms for the file chooser request, which shows that the double-click
        // reached ChooseInput.
        PumpUntil([&] { return !choosers.empty(); }, 3000);
      },
      pick(InputChooser::kAddFiles));
  WhileModal<InputChooser>([&] { window->ChooseInput(); }, pick(InputChooser::kAddFolder));
  ASSERT_EQ(2u, choosers.size());
  EXPECT_EQ(ChooserRequest::kInputFiles, choosers[0].kind);
  EXPECT_EQ("Select Input Files", choosers[0].title);
  EXPECT_EQ(ChooserRequest::kFolder, choosers[1].kind);
  // a and b come from the files pick, then the one image in the album folder.
  EXPECT_EQ((std::vector<std::string>{a, b, inside}), Rows());
}

// The progress window itself, over a worker the test paces.
TEST(ListProgressWindow, HoldsTheWorkerWhileAskingAndStopsItOnYes) {
  std::atomic<int> items{0};
  WorkerRun run;
  // The worker counts up to 200 items 10 ms apart, checking for pause and stop before each item.
  run.Start([&](ProgressBlock& progress) {
    for (int i = 0; i < 200; ++i) {
      progress.WaitWhilePaused();
      if (!progress.running())
        return;
      progress.CountItem();
      ++items;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
  });
  bool held = false;
  // The hook runs while the question is shown: it waits 100 ms, checks whether the worker counted
  // at most one more item, and answers Yes.
  SetMessageBoxHook([&](const MessageBoxRequest& request) {
    EXPECT_EQ("Do you want to break the import?", request.text);
    const int before = items;
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    held = items <= before + 1;  // at most the item already in hand
    return true;
  });
  wxFrame parent(nullptr, wxID_ANY, "parent");
  ListProgress* dialog = nullptr;
  WhileModal<ListProgress>(
      [&] {
        ListProgress progress(&parent, ListProgress::kImport, 200, run);
        dialog = &progress;
        progress.ShowModal();
        EXPECT_TRUE(progress.stopped());
      },
      [&](ListProgress& open) {
        // Returning false means the handler is tried again; the close comes only once at least 3
        // items are counted, so the bar has moved.
        if (items < 3)
          return false;
        open.Close();
        return true;
      });
  SetMessageBoxHook({});
  // Waits for the worker thread to return before its count is checked.
  run.Wait();
  EXPECT_TRUE(held);
  // Fewer than 200 items shows that the Yes answer stopped the worker early.
  EXPECT_LT(items, 200);
  EXPECT_NE(nullptr, dialog);
}

}  // namespace
