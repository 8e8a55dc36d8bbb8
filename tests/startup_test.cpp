// A second copy of the same version must not run; a console start says so
// and exits 3, a window start stays silent.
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

}  // namespace
