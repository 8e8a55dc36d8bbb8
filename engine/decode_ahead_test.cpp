// The worker with the level loops of the next files running ahead on other
// threads: what it writes must not change, and a stop must end every run
// started ahead and leave no file of it behind.
#include "engine/decode_ahead.h"

#include <signal.h>

#include <algorithm>
#include <condition_variable>
#include <filesystem>
#include <map>
#include <mutex>

#include <gtest/gtest.h>

#include "platform/fake_process_runner.h"
#include "platform/whole_file.h"
#include "settings/settings_table.h"
#include "tests/helpers/scratch.h"

namespace {

const std::string kHopper = std::string(MARLENTA_SAMPLES) + "/hopper.pcd";

// Hands runs to the fake converter, except those it is told to fail or to
// hold until KillRunning, as a slow converter started ahead would hang on.
class TestRunner : public ProcessRunner {
 public:
  explicit TestRunner(FakeProcessRunner& fake) : fake_(fake) {}

  ProcessResult Run(const std::vector<std::string>& argv) override {
    const std::string& request = argv[6];
    if (!hangs.empty() && request.find(hangs) != std::string::npos) {
      std::unique_lock<std::mutex> lock(mutex_);
      ++hanging_;
      changed_.notify_all();
      changed_.wait(lock, [this] { return killed_; });
      return {true, 0, SIGKILL};
    }
    if (!fails.empty() && request.find(fails) != std::string::npos)
      return {true, fail_status, 0};
    if (before)
      before(request);
    const ProcessResult result = fake_.Run(argv);
    std::lock_guard<std::mutex> lock(mutex_);
    finished_.push_back(request);
    changed_.notify_all();
    return result;
  }

  void KillRunning() override {
    std::lock_guard<std::mutex> lock(mutex_);
    killed_ = true;
    changed_.notify_all();
  }

  void AwaitHangingAndFinished(const std::string& request) {
    std::unique_lock<std::mutex> lock(mutex_);
    changed_.wait(lock, [&] {
      return hanging_ > 0
             && std::find(finished_.begin(), finished_.end(), request) != finished_.end();
    });
  }

  bool killed() {
    std::lock_guard<std::mutex> lock(mutex_);
    return killed_;
  }

  std::string fails;    // runs whose request holds this fail and leave nothing
  int fail_status = 1;  // with this exit status
  std::string hangs;    // runs whose request holds this hang until KillRunning
  std::function<void(const std::string& request)> before;  // before every other run

 private:
  FakeProcessRunner& fake_;
  std::mutex mutex_;
  std::condition_variable changed_;
  int hanging_ = 0;
  bool killed_ = false;
  std::vector<std::string> finished_;
};

class DecodeAheadTest : public ::testing::Test {
 protected:
  DecodeAheadTest() {
    fake_.levels[3] = FakeProcessRunner::Writes();
    env_.runner = &runner_;
    env_.clock = &clock_;
    env_.converter = "fake";
    env_.temp_folder = temp_.path();
    job_.output_extension = "tiff";
    job_.output_format_id = FIF_TIFF;
  }

  void AddFiles(int n) {
    for (int i = 1; i <= n; ++i) {
      const std::string path = in_.Path("f" + std::to_string(i) + ".pcd");
      std::filesystem::copy_file(kHopper, path);
      list_.Add(path, "");
    }
  }

  // One whole run into `out` with `runs` level loops in flight; returns the
  // number of files converted.
  int Run(const ScratchFolder& out, int runs) {
    job_.output_folder = out.path();
    job_.file_counter = 1;
    env_.converter_runs = runs;
    progress_.Reset();
    RunWorker(job_, list_, settings_, progress_, env_);
    return progress_.Read().result_count;
  }

  FakeProcessRunner fake_;
  TestRunner runner_{fake_};
  FakeClock clock_;
  ScratchFolder in_, temp_;
  EngineEnv env_;
  JobState job_;
  JobList list_;
  ProgressBlock progress_;
  Settings settings_ = DefaultSettings({.keep_proportions = true});
};

// The levels asked for, file by file.
std::map<std::string, std::vector<int>> LevelsByFile(const FakeProcessRunner& fake) {
  std::map<std::string, std::vector<int>> levels;
  const std::vector<int> asked = fake.LevelsAsked();
  for (std::size_t i = 0; i < asked.size(); ++i) {
    const std::string& request = fake.calls[i][6];
    levels[request.substr(0, request.rfind('['))].push_back(asked[i]);
  }
  return levels;
}

TEST_F(DecodeAheadTest, RunsAheadChangeNothingTheWorkerWrites) {
  AddFiles(7);
  // The converter cannot work on the fourth file: it fails (FreeImage's own
  // loader would read it) and its number goes to the next file.
  runner_.fails = "f4.pcd";
  runner_.fail_status = kConverterCouldNotWork;
  env_.converter_tells_failures = true;
  settings_.filename_mask = "%n%-%filename%.%ext%";
  std::vector<std::string> lines;
  env_.print = [&](std::string_view line) {
    lines.emplace_back(line);
  };

  ScratchFolder alone, ahead;
  EXPECT_EQ(6, Run(alone, 1));
  const std::vector<std::string> alone_lines = std::exchange(lines, {});
  const auto alone_levels = LevelsByFile(fake_);
  fake_.calls.clear();
  EXPECT_EQ(6, Run(ahead, 3));

  ASSERT_EQ(alone_lines.size(), lines.size());
  for (std::size_t i = 0; i < lines.size(); ++i) {
    std::string line = lines[i];
    if (const std::size_t at = line.find(ahead.path()); at != std::string::npos)
      line.replace(at, ahead.path().size(), alone.path());
    EXPECT_EQ(alone_lines[i], line);
  }
  EXPECT_EQ(alone_levels, LevelsByFile(fake_));
  EXPECT_EQ(6, CountEntries(ahead.path()));
  for (const char* name : {"00001-f1.tiff", "00003-f3.tiff", "00004-f5.tiff", "00006-f7.tiff"}) {
    SCOPED_TRACE(name);
    const auto bytes = ReadWholeFile(alone.Path(name), 1 << 24);
    ASSERT_TRUE(bytes);
    EXPECT_EQ(bytes, ReadWholeFile(ahead.Path(name), 1 << 24));
  }
  EXPECT_EQ(0, CountEntries(temp_.path()));
}

TEST_F(DecodeAheadTest, AStopEndsTheRunsStartedAheadAndRemovesTheirFiles) {
  AddFiles(5);
  runner_.hangs = "f2.pcd";  // file 2's converter hangs until it is killed
  runner_.before = [&](const std::string& request) {
    // Stop during file 1, once file 2 hangs and file 3 waits decoded on disk.
    if (request.find("f1.pcd[3]") == std::string::npos)
      return;
    runner_.AwaitHangingAndFinished("pcd:" + in_.Path("f3.pcd") + "[3]");
    progress_.Stop();
  };
  ScratchFolder out;
  EXPECT_EQ(1, Run(out, 3));
  EXPECT_TRUE(runner_.killed());
  EXPECT_EQ(1, CountEntries(out.path()));  // f1.tiff alone
  EXPECT_EQ(0, CountEntries(temp_.path()));
  for (const auto& call : fake_.calls) {  // the window never reached files 4 and 5
    EXPECT_EQ(std::string::npos, call[6].find("f4.pcd")) << call[6];
    EXPECT_EQ(std::string::npos, call[6].find("f5.pcd")) << call[6];
  }
}

}  // namespace
