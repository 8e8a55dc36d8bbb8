// The console tool run as a user runs it: the real executable, argument
// vectors in, lines and exit statuses out, in a sandbox of its own.
#include <unistd.h>

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "platform/files.h"
#include "tests/helpers/console_run.h"

namespace {

using Lines = std::vector<std::string>;

// These are the first lines of every run that is not quiet. The last one holds a single blank.
const Lines kBanner = {"Marlenta 3.2", "Copyright (c) 2009-2024 Quillorb. All rights reserved.",
                       "https://www.quillorb.example/", " "};

Lines Join(Lines a, const Lines& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

bool Exists(const std::string& path) {
  return std::filesystem::exists(path);
}

TEST(ConsoleHelp, PrintsTheHelpTextToTheLetter) {
  ConsoleSandbox box;
  const ConsoleResult r = box.Run({"-h"});
  EXPECT_EQ(0, r.status);
  // Help lines are checked at fixed indexes, so adding or moving a help line changes these
  // numbers. The help begins with a line holding one blank and goes to standard output with status
  // 0.
  ASSERT_EQ(38u, r.lines.size());
  EXPECT_EQ(" ", r.lines[0]);
  EXPECT_EQ("Usage: marlenta -i <filename> [options]", r.lines[1]);
  EXPECT_EQ("  marlenta -i /tmp/example.pcd", r.lines[4]);
  EXPECT_EQ("  marlenta -i /tmp/example.pcd -o /converted", r.lines[5]);
  EXPECT_EQ("  marlenta -i /tmp/filelist.txt", r.lines[6]);
  EXPECT_EQ("  marlenta -i /tmp/ -o /converted --jpg-quality=95", r.lines[7]);
  EXPECT_EQ("  marlenta -i /tmp/ -o /converted -c tiff --jpg-quality=95", r.lines[8]);
  EXPECT_EQ("  -c STR, --conversion=STR  Set output extension, STR = (jpg | bmp | ...)",
            r.lines[15]);
  EXPECT_EQ("    ...                     Refer documentation for all available options",
            r.lines[30]);
  EXPECT_EQ("  -v, --version             Display version information and exit", r.lines[37]);
  EXPECT_EQ("", r.err);
}

TEST(ConsoleHelp, OnlyTheFirstParameterAsksForHelpOrVersion) {
  struct Case {
    Lines args;
    Lines expected;
  };

  ConsoleSandbox box;
  box.PhotoCd("a.pcd");
  const Lines help = box.Run({"-h"}).lines;
  // Only the first argument is tested for help or version. -? matches -h, a value after --help is
  // ignored along with the -i that follows, the long name ignores case, and -v before -h prints
  // only the version.
  const Case cases[] = {
      {{"-?"}, help},
      {{"--help=anything", "-i", "x.pcd"}, help},
      {{"--VeRsIoN"}, {"3.2"}},
      {{"-v", "-h"}, {"3.2"}},
      // A short name is the whole parameter: no version request, so the job runs.
      {{"-V=1", "-q", "-i", "a.pcd"}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args.front());
    const ConsoleResult r = box.Run(c.args);
    EXPECT_EQ(0, r.status);
    EXPECT_EQ(c.expected, r.lines);
  }
  // a.pcd is converted by the -V=1 case, where -q keeps the job silent.
  EXPECT_TRUE(Exists(box.Path("a.tiff")));
}

TEST(ConsoleErrors, EachBadCommandLineGetsItsLineAndStatusOne) {
  struct Case {
    Lines args;
    std::string line;
  };

  // The first six cases count as missing values: an option last on the line, a long option whose
  // value is not joined by =, a short option followed by another option, or the value --40.
  const Case cases[] = {
      {{"-i"}, "Error: Incorrect number of parameters"},
      {{"--input", "a.pcd"}, "Error: Incorrect number of parameters"},
      {{"-i", "a.pcd", "-o"}, "Error: Incorrect number of parameters"},
      {{"-i", "-q"}, "Error: Incorrect number of parameters"},
      {{"--brightness=--40", "-i", "a.pcd"}, "Error: Incorrect number of parameters"},
      {{"--width", "-i", "a.pcd"}, "Error: Incorrect number of parameters"},
      {{"-i", "a.pcd", "--profile=missing.ini"}, "Error: Invalid profile file"},
      {{"-q", "-i", "missing.pcd"}, "Error: Invalid input file"},
      {{"-q", "-i", "empty.pcd"}, "Error: Invalid input file"},
      {{"-q", "-i", "my.photos"}, "Error: Invalid input file"},
      {{"-q", "-i", "../photos"}, "Error: Incorrect input folder"},
      {{"-q", "-i", "nowhere"}, "Error: Invalid input folder"},
      {{"-q", "-i", "a.pcd", "-o", "../out"}, "Error: Incorrect output folder"},
      {{"-q", "-i", "a.pcd", "-o", "nowhere"}, "Error: Invalid output folder"},
      {{"-q", "-i", "a.pcd", "-c", "jpg"}, "Error: Invalid conversion type"},
      {{"-q", "-i", "a.pcd", "-c", "TIFF"}, "Error: Invalid conversion type"},
      {{"-q", "-i", "a.pcd", "--tiff-bpp=16"}, "Error: Invalid tiff-bpp value"},
      {{"-q", "-i", "a.pcd", "--width=abc", "--height=10"}, "Error: Invalid width value"},
      {{"-q", "-i", "a.pcd", "--width=100"}, "Error: Invalid height value"},
      {{"-q", "-i", "a.pcd", "--brightness=101"}, "Error: Invalid brightness value"},
      {{"-q", "-i", "a.pcd", "--contrast=-101"}, "Error: Invalid contrast value"},
      {{"-q", "-i", "a.pcd", "--gamma=10"}, "Error: Invalid gamma value"},
      {{"-q", "-i", "a.pcd", "--gamma=0.001"}, "Error: Invalid gamma value"},
      {{"-q", "-i", "a.pcd", "--gamma=NaN"}, "Error: Invalid gamma value"},
      {{"-q", "-i", "a.pcd", "--wm-image=missing.png"}, "Error: Invalid watermark image"},
      {{"-q", "-i", "a.pcd", "--wm-image=empty.pcd"}, "Error: Invalid watermark image"},
  };
  ConsoleSandbox box;
  box.PhotoCd("a.pcd");
  // A file of zero bytes is refused both as input and as a watermark image.
  box.Write("empty.pcd", "");
  // my.photos is a folder but is reported as an invalid input file; compare the folder "my.photos
  // 2" below.
  box.MakeFolders("my.photos");
  for (const Case& c : cases) {
    // Paths that climb out with .. get the Incorrect wording, and missing folders get the Invalid
    // one. -c accepts neither jpg nor TIFF, and a width alone fails on the missing height.
    SCOPED_TRACE(c.args.back());
    const ConsoleResult r = box.Run(c.args);
    EXPECT_EQ(1, r.status);
    EXPECT_EQ(Lines{c.line}, r.lines);
    // No case may leave a converted file behind.
    EXPECT_FALSE(Exists(box.Path("a.tiff")));
  }
}

TEST(ConsoleErrors, NotQuietTheErrorEndsTheStatusLines) {
  ConsoleSandbox box;
  const ConsoleResult r = box.Run({"-i", "missing.pcd"});
  EXPECT_EQ(1, r.status);
  // Without -q, the banner and Preparing... come first and the error line ends the output.
  EXPECT_EQ(Join(kBanner, {"Preparing...", "Error: Invalid input file"}), r.lines);
}

TEST(ConsoleErrors, AnErrorStopsTheLoopBeforeLaterOptions) {
  ConsoleSandbox box;
  box.PhotoCd("a.pcd");
  // The pause after the error is never seen; stdin is no terminal anyway.
  const ConsoleResult r = box.Run({"-i", "a.pcd", "--width", "-p"});
  // Only the error line appears: the options after it, -p included, are never acted on.
  EXPECT_EQ(Lines{"Error: Incorrect number of parameters"}, r.lines);
  EXPECT_FALSE(Exists(box.Path("a.tiff")));
}

TEST(ConsoleErrors, UnknownOptionsAreNamedOnStderrAndIgnored) {
  ConsoleSandbox box;
  box.PhotoCd("a.pcd");
  // Unknown options are named on standard error, in order, and skipped while the job goes on. The
  // bare word stray is dropped without a message.
  const ConsoleResult r = box.Run({"-q", "--wdith=50", "-i", "a.pcd", "stray", "-x"});
  EXPECT_EQ(0, r.status);
  EXPECT_EQ(Lines{}, r.lines);
  EXPECT_EQ("marlenta: ignoring unknown option --wdith=50\nmarlenta: ignoring unknown option -x\n",
            r.err);
  EXPECT_EQ(768, ReadSaved(box.Path("a.tiff")).width);  // the width was not set
}

TEST(ConsoleJob, ConvertsOneFileBesideItWithTheStatusLines) {
  ConsoleSandbox box;
  box.PhotoCd("photos/IMG0001.PCD");
  // The two variables go into the run's environment, and the saved picture takes the 1536 by 1024
  // size given for level 4.
  const ConsoleResult r =
      box.Run({"-i", "photos/IMG0001.PCD"}, {{"FAKE_LEVELS", "4"}, {"FAKE_SIZE_4", "1536x1024"}});
  EXPECT_EQ(0, r.status);
  EXPECT_EQ(Join(kBanner, {"Preparing...", "Importing...", "Import complete, new files added: 1",
                           "Converting...", "Conversion complete", "Files converted: 1 of 1"}),
            r.lines);
  EXPECT_EQ("", r.err);  // no progress line when standard error is no terminal
  // The output lands beside the input, with the extension replaced by a lower-case tiff.
  EXPECT_EQ((SavedPicture{1536, 1024, 24}), ReadSaved(box.Path("photos/IMG0001.tiff")));
  EXPECT_EQ(0, CountEntries(box.tmp()));  // the run's temporary folder is gone
}

TEST(ConsoleJob, DebugLinesNameEverySettingAndFile) {
  ConsoleSandbox box;
  box.PhotoCd("in/a.pcd");
  box.MakeFolders("out");
  // -d prints every setting, then a Processing, File Format and Saving As line per file, even
  // under -q.
  const ConsoleResult r = box.Run({"-d", "-q", "-i", "in", "-o", "./out", "--width=50",
                                   "--height=40", "--width-unit=percent", "--tiff-compression=lzw",
                                   "--file-timestamp=custom", "--file-timestamp-custom=86400"});
  EXPECT_EQ(0, r.status);
  const std::string out = box.Path("out/");
  // Output is echoed as given (./out), while Saving As shows the full path. Each size carries its
  // own unit, so only the width turns to percent.
  EXPECT_EQ((Lines{"Input: in",
                   "Output: ./out",
                   "Conversion: tiff",
                   "TIFF BPP: 0",
                   "TIFF Compression: lzw",
                   "TIFF Color Mode: rgb",
                   "Width: 50 percent",
                   "Height: 40 pixels",
                   "Keep Aspect Ratio: 0",
                   "Image Resize Type: allimages",
                   "Image Resize Algorithm: bicubic",
                   "Flip Horizontal: 0",
                   "Flip Vertical: 0",
                   "Greyscale: 0",
                   "Frame: none",
                   "Watermark: none",
                   "Filename Mask: %filename%.%ext%",
                   "File Timestamp: custom",
                   "Custom Timestamp: 86400",
                   "Keep Subfolders: 1",
                   "Processing: " + box.Path("in/a.pcd"),
                   "File Format: [ERROR] UNRECOGNIZED",
                   "[OK] Saving As: " + out + "a.tiff"}),
            r.lines);
}

TEST(ConsoleJob, AFolderTreeKeepsItsSubfoldersUnlessTold) {
  ConsoleSandbox box;
  box.PhotoCd("in/sub/deeper/a.pcd");
  box.PhotoCd("in/b.PCD");
  box.Write("in/empty.pcd", "");
  box.Write("in/notes.txt", "not a picture");
  box.MakeFolders("out");
  // The empty .pcd and the text file are skipped without failing the run, and the tree under in/
  // is rebuilt under out.
  ConsoleResult r = box.Run({"-q", "-i", "in/", "-o", "out"});
  EXPECT_EQ(0, r.status);
  EXPECT_EQ(Lines{}, r.lines);
  EXPECT_TRUE(Exists(box.Path("out/sub/deeper/a.tiff")));
  EXPECT_TRUE(Exists(box.Path("out/b.tiff")));

  box.MakeFolders("flat");
  r = box.Run({"-i", "in", "-o", "flat", "--no-subfolders"});
  EXPECT_EQ(0, r.status);
  // Index 6 is the line after the four banner lines, Preparing... and Importing.... Only a.pcd and
  // the upper-case b.PCD count.
  EXPECT_EQ("Import complete, new files added: 2", r.lines.at(6));
  EXPECT_TRUE(Exists(box.Path("flat/a.tiff")));
  // --no-subfolders puts every file straight into the output folder.
  EXPECT_FALSE(Exists(box.Path("flat/sub")));
}

TEST(ConsoleJob, AFolderWithADotAndABlankIsAFolder) {
  ConsoleSandbox box;
  box.PhotoCd("my.photos 2/a.pcd");
  const ConsoleResult r = box.Run({"-q", "-i", "my.photos 2"});
  EXPECT_EQ(0, r.status);
  // Unlike my.photos in the error cases, this folder name with a dot and a blank is taken as a
  // folder, and the output lands inside it.
  EXPECT_TRUE(Exists(box.Path("my.photos 2/a.tiff")));
}

TEST(ConsoleJob, AListImportsFilesAndFoldersOnceAndSkipsJunk) {
  ConsoleSandbox box;
  box.PhotoCd("pics/one.pcd");
  box.PhotoCd("pics/two.pcd");
  box.PhotoCd("tree/sub/three.pcd");
  box.Write("pics/photo.jpg", "jpeg");
  box.MakeFolders("out");
  // A byte-order mark, CR LF ends, blanks, a missing file, a picture of
  // another kind, a folder, and the same file twice (once inside the folder).
  box.Write("list.txt",
            "\xEF\xBB\xBFpics/one.pcd\r\n  pics/two.pcd\t\r\n\r\nmissing.pcd\n"
            "pics/photo.jpg\ntree\npics/one.pcd\ntree/sub/three.pcd\n");
  // Entries are stripped of blanks, tabs and CR, and empty lines, the missing file and the .jpg
  // are skipped. one.pcd and three.pcd each arrive twice but count once, which gives 3.
  const ConsoleResult r = box.Run({"-i", "list.txt", "-o", "out"});
  EXPECT_EQ(0, r.status);
  EXPECT_EQ("Import complete, new files added: 3", r.lines.at(6));
  EXPECT_EQ("Files converted: 3 of 3", r.lines.back());
  // List entries have no subfolder: everything lands in the output folder.
  for (const char* name : {"out/one.tiff", "out/two.tiff", "out/three.tiff"})
    EXPECT_TRUE(Exists(box.Path(name))) << name;
  // Exactly three entries means no sub folder was made for the file reached through tree.
  EXPECT_EQ(3, CountEntries(box.Path("out")));
}

TEST(ConsoleJob, NothingToImportStopsWithStatusTwo) {
  ConsoleSandbox box;
  box.Write("in/readme.txt", "no pictures here");
  box.Write("junk.lst", "nothing\n\n   \n");
  for (const Lines& args : {Lines{"-q", "-i", "in"}, Lines{"-q", "-i", "junk.lst"}}) {
    const ConsoleResult r = box.Run(args);
    // With nothing to import, the run gives status 2 and both lines even under -q.
    EXPECT_EQ(2, r.status);
    EXPECT_EQ((Lines{"Conversion stopped",
                     "No input file(s) found. Please, add valid file(s) and try again!"}),
              r.lines);
  }
}

TEST(ConsoleJob, AFailedFileNeverStopsTheJob) {
  ConsoleSandbox box;
  box.PhotoCd("in/good.pcd");
  box.Write("in/bad.pcd", std::string(4096, 'x'));  // neither converter nor loader decodes it
  ConsoleResult r = box.Run({"-q", "-i", "in"});
  // One failed file makes the status 2, yet good.pcd is still converted and -q keeps the output
  // empty.
  EXPECT_EQ(2, r.status);
  EXPECT_EQ(Lines{}, r.lines);
  EXPECT_TRUE(Exists(box.Path("in/good.tiff")));
  EXPECT_FALSE(Exists(box.Path("in/bad.tiff")));

  // In list order the failed file comes first: it must not use up a number.
  box.Write("list.txt", "in/bad.pcd\nin/good.pcd\n");
  box.MakeFolders("numbered");
  // The mask %n% gives a five-digit number and no extension, so good.pcd is saved as
  // numbered/00001.
  r = box.Run({"-i", "list.txt", "-o", "numbered", "-d", "--filename-mask=%n%"});
  EXPECT_EQ(2, r.status);
  const auto bad = std::find(r.lines.begin(), r.lines.end(), "Processing: in/bad.pcd");
  // The error line comes two lines after its Processing line. The ASSERT keeps that dereference
  // inside the vector.
  ASSERT_LT(bad + 2, r.lines.end());
  EXPECT_EQ("[ERROR] Unable to convert the file!", *(bad + 2));
  EXPECT_EQ("Files converted: 1 of 2", r.lines.back());
  EXPECT_TRUE(Exists(box.Path("numbered/00001")));
  EXPECT_EQ(1, CountEntries(box.Path("numbered")));

  std::filesystem::remove(box.Path("in/good.pcd"));
  r = box.Run({"-q", "-i", "in"});
  EXPECT_EQ(2, r.status);
  // With only the bad file left, the run ends with Conversion stopped alone, without the no-input
  // line.
  EXPECT_EQ(Lines{"Conversion stopped"}, r.lines);
}

TEST(ConsoleJob, NamesFollowTheMaskWithEveryCounter) {
  ConsoleSandbox box;
  for (const char* name : {"in/a.pcd", "in/b.pcd", "in/c.pcd"})
    box.PhotoCd(name);
  box.MakeFolders("out");
  const ConsoleResult r = box.Run(
      {"-q", "-i", "in", "-o", "out", "--filename-mask=Photo_%N%_%width%x%height%_%bpp%.%EXT[u]%"},
      {{"FAKE_LEVELS", "3"}});
  EXPECT_EQ(0, r.status);
  for (const char* name : {"out/photo_00001_768x512_24.TIFF", "out/photo_00002_768x512_24.TIFF",
                           "out/photo_00003_768x512_24.TIFF"})
    EXPECT_TRUE(Exists(box.Path(name))) << name;
}

TEST(ConsoleJob, TiffOptionsDecideDepthAndStillSave) {
  struct Case {
    Lines options;
    int bpp;
  };

  // Each depth and compression pair saves, and the file keeps the requested depth. CMYK mode alone
  // saves at 24.
  const Case cases[] = {
      {{"--tiff-bpp=8", "--tiff-compression=lzw"}, 8},
      {{"--tiff-bpp=1", "--tiff-compression=ccittfax4"}, 1},
      {{"--tiff-bpp=32", "--tiff-compression=deflate"}, 32},
      {{"--tiff-bpp=48", "--tiff-compression=packbits"}, 48},
      {{"--tiff-color-mode=cmyk"}, 24},
  };
  ConsoleSandbox box;
  box.PhotoCd("a.pcd");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.options.front());
    Lines args = {"-q", "-i", "a.pcd"};
    args.insert(args.end(), c.options.begin(), c.options.end());
    const ConsoleResult r = box.Run(args);
    EXPECT_EQ(0, r.status);
    EXPECT_EQ(c.bpp, ReadSaved(box.Path("a.tiff")).bpp);
    // Removing the output keeps the next case from reading a file this one left.
    std::filesystem::remove(box.Path("a.tiff"));
  }
}

TEST(ConsoleJob, LeavesTheUsersOwnFilesAlone) {
  ConsoleSandbox box;
  box.PhotoCd("IMG0001.pcd");
  box.Write("IMG0001.tga", "mine");  // the name a temporary picture would have
  const ConsoleResult r = box.Run({"-q", "-i", "IMG0001.pcd"}, {{"FAKE_LEVELS", "3"}});
  EXPECT_EQ(0, r.status);
  // The user's IMG0001.tga must still hold its own text after the run.
  std::ifstream mine(box.Path("IMG0001.tga"));
  std::string text;
  std::getline(mine, text);
  EXPECT_EQ("mine", text);
  EXPECT_EQ(0, CountEntries(box.tmp()));
  // A relative file without -o is converted into the current folder.
  EXPECT_TRUE(Exists(box.Path("IMG0001.tiff")));
}

TEST(ConsoleJob, UnusableFoldersAndFilesAreRefusedUpFront) {
  // Root is not bound by file permissions, so the refusals below could not happen there.
  if (geteuid() == 0)
    GTEST_SKIP() << "permissions do not bind root";
  ConsoleSandbox box;
  box.PhotoCd("a.pcd");
  box.PhotoCd("locked.pcd");
  box.MakeFolders("readonly");
  // The folder can be read and entered but not written.
  std::filesystem::permissions(box.Path("readonly"), std::filesystem::perms::owner_read
                                                         | std::filesystem::perms::owner_exec);
  std::filesystem::permissions(box.Path("locked.pcd"), std::filesystem::perms::none);
  EXPECT_EQ(Lines{"Error: Invalid output folder"},
            box.Run({"-q", "-i", "a.pcd", "-o", "readonly"}).lines);
  EXPECT_EQ(Lines{"Error: Invalid input file"}, box.Run({"-q", "-i", "locked.pcd"}).lines);
  // Owner rights on the folder are given back at the end, which is reached even when an EXPECT
  // above fails.
  std::filesystem::permissions(box.Path("readonly"), std::filesystem::perms::owner_all);
}

TEST(ConsolePause, WaitsForAKeyOnlyAtATerminal) {
  ConsoleSandbox box;
  box.PhotoCd("a.pcd");
  const Lines args = {"-i", "a.pcd", "-q", "-p"};
  const std::string prompt = "Press any key to exit.";
  // Without a terminal, -p prints nothing and the run ends with status 0.
  ConsoleResult r = box.Run(args);
  EXPECT_EQ(0, r.status);
  EXPECT_EQ(Lines{}, r.lines);

  // At a terminal the prompt is the only line under -q, and typing x ends the wait.
  r = box.RunAtTerminal(args, prompt, "x");
  EXPECT_TRUE(r.waited);
  EXPECT_EQ(0, r.status);
  EXPECT_EQ(Lines{prompt}, r.lines);

  // A terminal that goes away ends the wait too.
  r = box.RunAtTerminal(args, prompt, "");
  EXPECT_TRUE(r.waited);
  EXPECT_EQ(0, r.status);
}

TEST(ConsoleJob, AProfileAppliesWhereItStands) {
  struct Case {
    Lines args;
    int bpp;
  };

  // The profile's options apply where --profile stands, so a later --tiff-bpp overrides its 8.
  const Case cases[] = {
      {{"-q", "--profile=p.ini", "-i", "a.pcd"}, 8},
      {{"-q", "--profile=p.ini", "-i", "a.pcd", "--tiff-bpp=32"}, 32},  // the later option wins
  };
  ConsoleSandbox box;
  box.PhotoCd("a.pcd");
  // The profile carries command-line options, in upper case, under a [cli] group.
  box.Write("p.ini", "[cli]\n--TIFF-BPP=8\n");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bpp);
    const ConsoleResult r = box.Run(c.args);
    EXPECT_EQ(0, r.status);
    EXPECT_EQ(c.bpp, ReadSaved(box.Path("a.tiff")).bpp);
    std::filesystem::remove(box.Path("a.tiff"));
  }
}

}  // namespace

namespace {

TEST(ConsoleJob, ACustomTimestampIsReadOnTheLocalWallClock) {
  ConsoleSandbox box;
  box.PhotoCd("a.pcd");
  const EnvChanges east = {{"TZ", "UTC-3"}};  // three hours east of UTC
  ConsoleResult r = box.Run(
      {"-q", "-i", "a.pcd", "--file-timestamp=custom", "--file-timestamp-custom=1200000000"}, east);
  EXPECT_EQ(0, r.status);
  // The custom value is read as local wall-clock time, so at three hours east the file's time is
  // 10800 seconds earlier: 1200000000 − 10800 = 1199989200.
  EXPECT_EQ(1200000000 - 3 * 3600, ModificationTime(box.Path("a.tiff")).value_or(0));

  // Without a value the default is the wall clock's now: the file gets the current time.
  r = box.Run({"-q", "-i", "a.pcd", "--file-timestamp=custom"}, east);
  EXPECT_EQ(0, r.status);
  // Up to 60 seconds may pass between the run and this check.
  EXPECT_NEAR(static_cast<double>(std::time(nullptr)),
              static_cast<double>(ModificationTime(box.Path("a.tiff")).value_or(0)), 60);
}

TEST(ConsoleJob, AMaskThatNamesTheInputNeverOverwritesIt) {
  ConsoleSandbox box;
  box.PhotoCd("a.pcd");
  const auto before = std::filesystem::file_size(box.Path("a.pcd"));
  // This mask names the output a.pcd, the input itself.
  const ConsoleResult r =
      box.Run({"-q", "-i", "a.pcd", "--filename-mask=%filename%.pcd"}, {{"FAKE_LEVELS", "3"}});
  EXPECT_EQ(2, r.status);
  EXPECT_EQ(Lines{"Conversion stopped"}, r.lines);
  // The run stops with status 2, and the input keeps its size.
  EXPECT_EQ(before, std::filesystem::file_size(box.Path("a.pcd")));
}

}  // namespace
