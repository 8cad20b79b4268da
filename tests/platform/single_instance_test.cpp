// The single-instance lock: held while the program runs, seen by the
// launcher, not passed on to programs started from here, and a later start
// told apart from a free folder.
#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <string>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/single_instance.h"
#include "tests/support/temp_dir.h"

namespace {

using platform::InstanceLock;

TEST(SingleInstance, TheLockIsSeenWhileHeldAndOnlyForItsFolder) {
  testsupport::TempDir mine("lock-mine"), other("lock-other");
  EXPECT_FALSE(platform::IsInstanceRunning(mine.Path().string()));
  ASSERT_EQ(platform::AcquireInstanceLock(mine.Path().string()), InstanceLock::kAcquired);
  EXPECT_TRUE(platform::HoldsInstanceLock());
  EXPECT_TRUE(platform::IsInstanceRunning(mine.Path().string()));
  EXPECT_FALSE(platform::IsInstanceRunning(other.Path().string()));
  platform::ReleaseInstanceLock();
  EXPECT_FALSE(platform::HoldsInstanceLock());
  EXPECT_FALSE(platform::IsInstanceRunning(mine.Path().string()));
}

TEST(SingleInstance, ALockHeldElsewhereIsNotTaken) {
  testsupport::TempDir folder("lock-held");
  const std::string file = (folder.Path() / platform::kInstanceLockFileName).string();
  // Another holder that never answers requests to come to the front.
  const int holder = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  ASSERT_GE(holder, 0);
  ASSERT_EQ(flock(holder, LOCK_EX | LOCK_NB), 0);
  EXPECT_EQ(platform::AcquireInstanceLock(folder.Path().string()), InstanceLock::kHeldByAnother);
  EXPECT_FALSE(platform::HoldsInstanceLock());
  close(holder);
  EXPECT_EQ(platform::AcquireInstanceLock(folder.Path().string()), InstanceLock::kAcquired);
  platform::ReleaseInstanceLock();
}

TEST(SingleInstance, ProgramsStartedFromHereDoNotHoldTheLock) {
  testsupport::TempDir folder("lock-exec");
  ASSERT_EQ(platform::AcquireInstanceLock(folder.Path().string()), InstanceLock::kAcquired);
  // A close-on-exec pipe tells when the child has started its program:
  // until then it holds copies of every descriptor.
  int started[2];
  ASSERT_EQ(pipe2(started, O_CLOEXEC), 0);
  const pid_t child = fork();
  if (child == 0) {
    execl("/bin/sleep", "sleep", "5", static_cast<char*>(nullptr));
    _exit(127);
  }
  ASSERT_GT(child, 0);
  close(started[1]);
  char byte;
  EXPECT_EQ(read(started[0], &byte, 1), 0);
  close(started[0]);
  platform::ReleaseInstanceLock();
  // Had the started program inherited the lock, it would still be held.
  EXPECT_FALSE(platform::IsInstanceRunning(folder.Path().string()));
  kill(child, SIGKILL);
  waitpid(child, nullptr, 0);
}

TEST(SingleInstance, AFolderThatCannotHoldTheFileRunsUnguarded) {
  EXPECT_EQ(platform::AcquireInstanceLock("/proc/no-such-folder"), InstanceLock::kUnavailable);
  EXPECT_FALSE(platform::HoldsInstanceLock());
}

}  // namespace
