// A console job asked to end by a signal, as Ctrl+C at a terminal, a
// closed terminal, a reader of its output that went away or a system going
// down ask it: it ends after the file in hand and leaves nothing behind but
// complete outputs.
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "tests/helpers/console_run.h"

namespace fs = std::filesystem;

namespace {

// How many converter runs have begun, each having logged its pid.
int Runs(const std::string& pid_log) {
  std::ifstream log(pid_log);
  int runs = 0;
  for (std::string line; std::getline(log, line);)
    ++runs;
  return runs;
}

constexpr int kFiles = 6;

// Starts a job over six files whose slow converter runs write level 5 (a
// run cut short by a signal would make the loop step down to level 3's
// small picture), and returns once the fourth run has begun: with one run
// at a time, the second file's level 5, which a signal must not cut short.
pid_t StartSlowJob(ConsoleSandbox& box, const std::string& jobs, int ignored_signal = 0) {
  for (int i = 1; i <= kFiles; ++i)
    box.PhotoCd("in/r" + std::to_string(i) + ".pcd");
  box.MakeFolders("out");
  const EnvChanges env = {{"FAKE_LEVELS", "5,3"},
                          {"FAKE_SIZE_5", "300x200"},
                          {"FAKE_SIZE_3", "30x20"},
                          {"FAKE_DELAY_MS", "300"},
                          {"FAKE_PIDS", box.Path("pids")}};
  const pid_t pid = box.StartJob({"-i", "in", "-o", "out", "--jobs=" + jobs}, env, ignored_signal);
  for (int waited_ms = 0; pid > 0 && Runs(box.Path("pids")) < 4 && waited_ms < 60000;
       waited_ms += 10)
    usleep(10000);
  return pid;
}

TEST(InterruptedJob, EndsAfterTheFileInHandAndLeavesOnlyCompleteOutputs) {
  struct Case {
    int signal;
    const char* name;
    const char* jobs;  // 1: the converter runs only for the file in hand
  };

  const Case cases[] = {{SIGINT, "SIGINT", "1"},
                        {SIGTERM, "SIGTERM", "1"},
                        {SIGHUP, "SIGHUP", "1"},
                        {SIGPIPE, "SIGPIPE", "1"},
                        {SIGINT, "SIGINT", "3"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " --jobs=" + c.jobs);
    ConsoleSandbox box;
    const pid_t pid = StartSlowJob(box, c.jobs);
    ASSERT_GT(pid, 0);
    // The whole process group, as a terminal sends Ctrl+C.
    ASSERT_EQ(0, kill(-pid, c.signal));
    const ConsoleResult r = box.Finish(pid);

    EXPECT_EQ(128 + c.signal, r.status);
    EXPECT_EQ("Conversion stopped", r.lines.back());
    EXPECT_EQ(1, std::count(r.err.begin(), r.err.end(), '\n')) << r.err;
    EXPECT_NE(std::string::npos, r.err.find(std::string("stopped by ") + c.name)) << r.err;
    EXPECT_EQ(0, CountEntries(box.tmp()));
    int outputs = 0;
    for (const fs::directory_entry& e : fs::directory_iterator(box.Path("out"))) {
      const std::string name = e.path().filename().string();
      EXPECT_EQ('r', name.front()) << name;  // no half-made file under a hidden name
      EXPECT_EQ((SavedPicture{300, 200, 24}), ReadSaved(e.path().string())) << name;
      ++outputs;
    }
    EXPECT_GE(outputs, 1);
    EXPECT_LT(outputs, kFiles);
    // Every converter started, also those run ahead, has ended with the job.
    std::ifstream pids(box.Path("pids"));
    for (int child; pids >> child;)
      EXPECT_TRUE(kill(child, 0) != 0 && errno == ESRCH) << "converter " << child << " outlived";
  }
}

TEST(InterruptedJob, ASignalIgnoredAtTheStartStaysIgnored) {
  ConsoleSandbox box;
  const pid_t pid = StartSlowJob(box, "1", SIGHUP);  // as `nohup` starts it
  ASSERT_GT(pid, 0);
  ASSERT_EQ(0, kill(-pid, SIGHUP));
  const ConsoleResult r = box.Finish(pid);
  EXPECT_EQ(0, r.status);
  EXPECT_EQ("Files converted: 6 of 6", r.lines.back());
}

}  // namespace
