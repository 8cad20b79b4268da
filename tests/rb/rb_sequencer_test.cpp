// The action lists: one action a frame, Next past the end, Run, End, and a
// sub-sequence between Save and Return repeated until a skip ends it.
#include <gtest/gtest.h>

#include <string>

#include "words/rb/rb_sequencer.h"

namespace {

struct Owner {
  CRBSequencer<Owner> seq{this, &Owner::Idle};
  std::string trace;
  int laps = 0;

  void Idle() { seq.SetCurrent(&Owner::Idle); }
  void A() {
    trace += "A";
    seq.Next();
  }
  void B() {
    trace += "B";
    seq.Next();
  }
  void C() {
    trace += "C";
    seq.Next();
  }
  void Save() { seq.Save(); }
  void Return() { seq.Return(); }
  // Ends the loop on its third lap.
  void SkipAfterTwo() {
    if (++laps > 2) {
      seq.SkipTo(&Owner::Return);
    } else {
      seq.Next();
    }
  }
  void Wait() {
    trace += "w";
    if (laps++ >= 1) seq.Run();
  }
  void WaitThenA() {
    seq.Wait(&Owner::Wait);
    seq.SetNext(&Owner::A);
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) seq.Step();
  }
};

TEST(RBSequencer, OneActionAFrameAndNextPastTheEndLeavesItIdle) {
  Owner owner;
  owner.seq.StartList({&Owner::A, &Owner::B});
  EXPECT_EQ(owner.seq.Index(), 1);
  owner.Frames(1);
  EXPECT_EQ(owner.trace, "A");
  owner.Frames(5);
  EXPECT_EQ(owner.trace, "AB");
  EXPECT_TRUE(owner.seq.IsIdle());
  EXPECT_EQ(owner.seq.Index(), 0);
  EXPECT_EQ(owner.seq.NextAction(), &Owner::Idle);
}

TEST(RBSequencer, RunCallsTheNextActionWhenSetAndElseAdvances) {
  Owner owner;
  owner.seq.StartList({&Owner::B, &Owner::C});
  owner.seq.Run();  // no next action: on to C
  owner.Frames(1);
  EXPECT_EQ(owner.trace, "C");

  Owner waiting;
  waiting.seq.StartList({&Owner::WaitThenA, &Owner::C});
  waiting.Frames(4);
  // The wait holds one frame, then runs A, which goes on to C.
  EXPECT_EQ(waiting.trace, "wwAC");
}

TEST(RBSequencer, ASubSequenceRepeatsFromItsSaveUntilASkipGoesOnAfterItsReturn) {
  Owner owner;
  owner.seq.StartList({&Owner::A, &Owner::Save, &Owner::SkipAfterTwo, &Owner::B, &Owner::Return, &Owner::C});
  owner.Frames(40);
  EXPECT_EQ(owner.trace, "ABBC");
  EXPECT_TRUE(owner.seq.IsIdle());
}

TEST(RBSequencer, EndStopsTheListAndANewListReplacesIt) {
  Owner owner;
  owner.seq.StartList({&Owner::A, &Owner::B, &Owner::C});
  owner.Frames(1);
  owner.seq.End();
  owner.Frames(3);
  EXPECT_EQ(owner.trace, "A");
  EXPECT_GT(owner.seq.Index(), owner.seq.Count());
  owner.seq.StartList({&Owner::C});
  owner.Frames(2);
  EXPECT_EQ(owner.trace, "AC");
}

}  // namespace
