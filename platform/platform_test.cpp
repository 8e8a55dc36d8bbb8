/*
 * Tests for the POSIX platform layer: process running and killing, the single-instance lock,
 * private temporary folders and their cleanup, file helpers, the data folder, finding the
 * converter, wall-clock conversion and finding program data. Each test builds its files in a
 * ScratchFolder and sets the environment variables the code reads, through ScopedEnv or setenv,
 * undoing them before it ends.
 */
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <ctime>
#include <filesystem>
#include <future>

#include <gtest/gtest.h>

#include "platform/clock.h"
#include "platform/files.h"
#include "platform/install_paths.h"
#include "platform/instance_lock.h"
#include "platform/process.h"
#include "tests/helpers/scratch.h"

TEST(PosixProcessRunner, ReportsExitStatusSignalAndFailureToStart) {
  PosixProcessRunner runner;
  EXPECT_TRUE(runner.Run({"true"}).Succeeded());
  const ProcessResult failed = runner.Run({"false"});
  EXPECT_TRUE(failed.started);
  EXPECT_EQ(1, failed.exit_code);
  EXPECT_FALSE(failed.Succeeded());
  // The shell kills itself, so the result must carry the signal rather than an exit code.
  const ProcessResult killed = runner.Run({"sh", "-c", "kill -KILL $$"});
  EXPECT_EQ(SIGKILL, killed.signal);
  EXPECT_FALSE(killed.Succeeded());
  // The exec fails with exit 127 and argv[0] is not executable, so Run reports the child as never
  // started.
  EXPECT_FALSE(runner.Run({"/nonexistent/converter"}).started);
  // An empty argument vector makes Spawn return -1 before anything runs.
  EXPECT_FALSE(runner.Run({}).started);
}

TEST(PosixProcessRunner, KillRunningEndsTheChildrenRunCallsWaitFor) {
  PosixProcessRunner runner;
  std::future<ProcessResult> waiting = std::async(std::launch::async, [&] {
    return runner.Run({"sleep", "30"});
  });
  // The child may not be spawned yet; ask again until its Run returns.
  for (int i = 0; i < 500; ++i) {
    runner.KillRunning();
    if (waiting.wait_for(std::chrono::milliseconds(10)) == std::future_status::ready)
      break;
  }
  ASSERT_EQ(std::future_status::ready, waiting.wait_for(std::chrono::seconds(0)));
  EXPECT_EQ(SIGKILL, waiting.get().signal);
  // Run removes each pid from running_ before reaping it, so the killed child leaves nothing
  // behind to be signalled.
  EXPECT_TRUE(runner.Run({"true"}).Succeeded());  // later runs are not affected
}

TEST(PosixProcessRunner, NoShellEverSeesAnArgument) {
  ScratchFolder scratch;
  const std::string marker = scratch.Path("marker");
  PosixProcessRunner runner;
  // Were this split or interpreted by a shell, the marker would be made.
  EXPECT_TRUE(runner.Run({"echo", "x; touch " + marker, "$(touch " + marker + ")"}).Succeeded());
  // FileSize gives -1 for a missing path.
  EXPECT_EQ(-1, FileSize(marker));
}

TEST(InstanceLock, ASecondHolderIsRefusedUntilTheFirstLetsGo) {
  ScratchFolder runtime;
  setenv("XDG_RUNTIME_DIR", runtime.path().c_str(), 1);
  {
    InstanceLock first("Marlenta 3.2");
    ASSERT_TRUE(first.held());
    // The lock file lies in $XDG_RUNTIME_DIR, and the space in the name becomes a dash.
    EXPECT_EQ(runtime.Path("Marlenta-3.2.lock"), first.path());
    InstanceLock second("Marlenta 3.2");
    EXPECT_FALSE(second.held());
    // An empty error tells a lock held elsewhere apart from a lock that could not be tried.
    EXPECT_EQ("", second.error());  // another copy, not a failure
    InstanceLock other_version("Marlenta 3.3");
    EXPECT_TRUE(other_version.held());
  }
  // Leaving the block released both earlier locks, so the same name can be held again.
  InstanceLock again("Marlenta 3.2");
  EXPECT_TRUE(again.held());
  EXPECT_EQ("", again.error());
  setenv("XDG_RUNTIME_DIR", runtime.Path("missing").c_str(), 1);
  InstanceLock nowhere("Marlenta 3.2");
  EXPECT_FALSE(nowhere.held());
  // A missing runtime folder is a failure, reported with the system's error text.
  EXPECT_EQ("No such file or directory", nowhere.error());
  unsetenv("XDG_RUNTIME_DIR");
}

TEST(ScopedTempDir, IsPrivateAndGoesWithEverythingInIt) {
  std::string path;
  {
    ScopedTempDir dir;
    ASSERT_TRUE(dir.ok());
    path = dir.path();
    EXPECT_EQ('/', path.back());
    // Only the owner's read, write and execute bits may be set.
    EXPECT_EQ(std::filesystem::perms::owner_all,
              std::filesystem::status(path).permissions() & std::filesystem::perms::all);
    ASSERT_TRUE(WriteFile(path + "a.tga", "x"));
    ASSERT_TRUE(MakeFolder(path + "sub"));
  }
  // Destroying the folder removed it together with its file and subfolder.
  EXPECT_EQ(-1, FileSize(path));
}

TEST(ScopedTempDir, FoldersOfKilledProcessesAreRemovedAndNoOthers) {
  ScratchFolder tmp;
  const ScopedEnv env("TMPDIR", tmp.path());
  const pid_t child = fork();
  if (child == 0)
    _exit(0);
  waitpid(child, nullptr, 0);  // a pid whose process is gone
  const std::string dead = std::to_string(child), alive = std::to_string(getpid());
  // Only the first entry should go: its pid is gone and its six-letter suffix matches. The live
  // pid, the seven-letter suffix, the extra "x" and the other prefix must all stay.
  const std::string folders[] = {"marlenta-" + dead + "-abc123", "marlenta-" + alive + "-abc123",
                                 "marlenta-" + dead + "-abc1234", "marlenta-x" + dead + "-abc123",
                                 "other-" + dead + "-abc123"};
  for (const std::string& folder : folders)
    ASSERT_TRUE(MakeFolder(tmp.Path(folder)));
  ASSERT_TRUE(WriteFile(tmp.Path(folders[0]) + "/IMG0001.tga", "x"));
  ASSERT_TRUE(WriteFile(tmp.Path("marlenta-" + dead + "-file00"), "a file, not a folder"));
  std::filesystem::create_symlink(tmp.Path(folders[1]), tmp.Path("marlenta-" + dead + "-link00"));
  const ScopedTempDir mine;
  // mine.path() ends in six random letters and a '/', so dropping 7 characters leaves the prefix
  // with this process's pid.
  ASSERT_EQ(tmp.Path("marlenta-" + alive + "-"), mine.path().substr(0, mine.path().size() - 7));

  EXPECT_EQ(1, RemoveAbandonedTempDirs());
  EXPECT_EQ(-1, FileSize(tmp.Path(folders[0])));
  // Five folders, the file, the link and mine make 8 entries; removing one leaves 7.
  EXPECT_EQ(7, CountEntries(tmp.path()));
  EXPECT_TRUE(IsFolder(mine.path()));
}

TEST(Files, SizesFoldersAndTimes) {
  ScratchFolder scratch;
  // A folder gives -2, distinct from a missing path's -1.
  EXPECT_EQ(-2, FileSize(scratch.path()));
  EXPECT_EQ(-1, FileSize(scratch.Path("none")));
  ASSERT_TRUE(WriteFile(scratch.Path("f"), "abc"));
  EXPECT_EQ(3, FileSize(scratch.Path("f")));
  EXPECT_TRUE(SetModificationTime(scratch.Path("f"), 1234567890));
  // value_or(0) makes a failed read show up as a mismatch instead of an exception.
  EXPECT_EQ(1234567890, ModificationTime(scratch.Path("f")).value_or(0));
  EXPECT_FALSE(RemoveFile(scratch.path()));  // never a folder
  EXPECT_TRUE(RemoveFile(scratch.Path("f")));
  EXPECT_EQ('/', ProgramFolder().back());
}

TEST(DataFolder, LivesUnderTheConfigHomeAndIsCreated) {
  ScratchFolder home;
  setenv("XDG_CONFIG_HOME", home.path().c_str(), 1);
  // DataFolder builds its path under $XDG_CONFIG_HOME and creates the folder as a side effect.
  EXPECT_EQ(home.path() + "/Quillorb/marlenta/", DataFolder());
  EXPECT_TRUE(IsFolder(home.path() + "/Quillorb/marlenta"));
  unsetenv("XDG_CONFIG_HOME");
  const char* old_home = getenv("HOME");
  const std::string saved = old_home ? old_home : "";
  unsetenv("HOME");
  // With neither variable set there is nowhere to put the folder, so the answer is empty.
  EXPECT_EQ("", DataFolder());
  if (!saved.empty())
    setenv("HOME", saved.c_str(), 1);
}

TEST(FindConverter, PrefersTheVariableThenTheOwnConverterThenImageMagick) {
  ScratchFolder program, bin;
  ScopedEnv path("PATH", bin.path());
  const auto make_executable = [](const std::string& file) {
    ASSERT_TRUE(WriteFile(file, "#!/bin/sh\n"));
    std::filesystem::permissions(file, std::filesystem::perms::owner_all);
  };
  {
    ScopedEnv chosen("MARLENTA_CONVERTER", "/opt/conv");
    EXPECT_EQ("/opt/conv", FindConverter(program.path()));
  }
  ScopedEnv unset("MARLENTA_CONVERTER", std::nullopt);
  // PATH names only the empty bin folder, so neither converter is found and the last fallback is
  // returned.
  EXPECT_EQ("magick", FindConverter(program.path()));  // nothing found: the last resort
  make_executable(bin.Path("convert"));
  EXPECT_EQ("convert", FindConverter(program.path()));
  // A file that is not executable is passed over even though it exists.
  ASSERT_TRUE(WriteFile(program.Path("marlenta-pcd"), "not executable"));
  EXPECT_EQ("convert", FindConverter(program.path()));
  make_executable(program.Path("marlenta-pcd"));
  EXPECT_EQ(program.Path("marlenta-pcd"), FindConverter(program.path()));
}

TEST(WallClock, ReadsTheDateSettingsInTheCurrentZone) {
  struct Case {
    const char* zone;
    std::int64_t wall, unix_time;
  };

  // POSIX TZ offsets count west as positive: "UTC-3" runs 10800 s ahead of UTC and "EST5" 18000 s
  // behind, so wall = unix time plus the zone's offset. The two CET cases check that the summer
  // rule adds a second hour.
  const Case cases[] = {
      {"UTC0", 1200000000, 1200000000},
      {"UTC-3", 1200000000, 1200000000 - 3 * 3600},  // three hours east of UTC
      {"EST5", 1200000000, 1200000000 + 5 * 3600},
      // Central Europe: one hour east in winter, two in summer.
      {"CET-1CEST,M3.5.0,M10.5.0/3", 1610712000, 1610712000 - 3600},  // 2021-01-15 12:00
      {"CET-1CEST,M3.5.0,M10.5.0/3", 1625140800, 1625140800 - 7200},  // 2021-07-01 12:00
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.zone) + " " + std::to_string(c.wall));
    ScopedEnv zone("TZ", c.zone);
    EXPECT_EQ(c.unix_time, WallClockToUnixTime(c.wall));
    EXPECT_EQ(c.wall, UnixTimeToWallClock(c.unix_time));
  }
  ScopedEnv zone("TZ", "UTC-3");
  // The current wall clock in "UTC-3" should be the Unix time plus 10800 s, within 5 s to allow
  // for the gap between the two reads.
  EXPECT_NEAR(static_cast<double>(std::time(nullptr) + 3 * 3600),
              static_cast<double>(WallClockNow()), 5);
}

TEST(FindProgramData, LooksBesideTheProgramThenBelowItsPrefixThenTheConfiguredOne) {
  ScratchFolder root;
  const std::string below = "share/doc/marlenta/manual.html";
  const auto make = [&](const std::string& relative) {
    std::filesystem::create_directories(std::filesystem::path(root.Path(relative)).parent_path());
    ASSERT_TRUE(WriteFile(root.Path(relative), "<html>"));
  };
  // The program folder is root/usr/bin/, so its prefix is root/usr/; each file made below must win
  // over the ones made before it.
  const std::string bin = root.Path("usr/bin/"), elsewhere = root.Path("opt");
  EXPECT_EQ("", FindProgramData(bin, "manual.html", below, elsewhere));
  make("opt/" + below);
  EXPECT_EQ(root.Path("opt/" + below), FindProgramData(bin, "manual.html", below, elsewhere));
  make("usr/" + below);
  EXPECT_EQ(root.Path("usr/" + below), FindProgramData(bin, "manual.html", below, elsewhere));
  make("usr/bin/manual.html");
  EXPECT_EQ(bin + "manual.html", FindProgramData(bin, "manual.html", below, elsewhere));
}
