// A second copy of the same version must not run; a console start says so
// and exits 3, a window start stays silent. A lock that cannot be made is
// no second copy: that is said as it is, with status 1.
#include <unistd.h>

#include <optional>

#include <gtest/gtest.h>

#include "app/program.h"
#include "platform/instance_lock.h"
#include "tests/helpers/console_run.h"

namespace {

TEST(Startup, ASecondCopyIsRefused) {
  ConsoleSandbox box;
  std::optional<InstanceLock> held;
  {
    ScopedEnv runtime("XDG_RUNTIME_DIR", box.runtime());
    held.emplace(ProgramTitle());
  }
  ASSERT_TRUE(held->held());

  ConsoleResult r = box.Run({"-h"});
  EXPECT_EQ(3, r.status);
  EXPECT_EQ("", r.out);
  EXPECT_EQ("Marlenta 3.2 is already running\n", r.err);

  r = box.Run({});
  EXPECT_EQ(0, r.status);
  EXPECT_EQ("", r.out + r.err);
}

TEST(Startup, ALockThatCannotBeMadeIsNamedWithItsReason) {
  ConsoleSandbox box;
  const std::string uid = std::to_string(getuid());

  struct Case {
    EnvChanges env;
    std::string lock;
  };

  const Case cases[] = {
      {{{"XDG_RUNTIME_DIR", std::nullopt}, {"TMPDIR", "/nonexistent"}},
       "/nonexistent/Marlenta-3.2-" + uid + ".lock"},
      {{{"XDG_RUNTIME_DIR", box.Path("gone")}}, box.Path("gone/Marlenta-3.2.lock")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lock);
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"-i", "a.pcd"}, std::vector<std::string>{}}) {
      const ConsoleResult r = box.Run(args, c.env);
      EXPECT_EQ(1, r.status);
      EXPECT_EQ("", r.out);
      EXPECT_EQ("Marlenta 3.2: cannot make the single-instance lock " + c.lock
                    + ": No such file or directory\n",
                r.err);
    }
  }
}

}  // namespace
