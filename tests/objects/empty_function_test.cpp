// The do-nothing value of step and action pointers: every plain function
// pointer kind can hold it, and comparing with it tells an idle pointer from
// one that runs something.
#include <gtest/gtest.h>

#include "objects/sprite/empty_function.h"
#include "platform/input.h"

namespace {

struct Thing {
  int calls = 0;
};
using ThingAction = void (*)(Thing*);
using Step = void (*)();
using PointHandler = void (*)(platform::Point*);
using KeyHandler = void (*)(char);

void Count(Thing* thing) { ++thing->calls; }
void OtherStep() {}
void OtherKey(char) {}

TEST(EmptyFunction, EveryPointerKindHoldsItAndComparesEqual) {
  ThingAction action = EmptyFunction;
  Step step = EmptyFunction;
  PointHandler click = EmptyFunctionOneArg;
  KeyHandler key = EmptyFunctionOneArg;
  EXPECT_TRUE(action == EmptyFunction);
  EXPECT_TRUE(EmptyFunction == action);
  EXPECT_TRUE(step == EmptyFunction);
  EXPECT_TRUE(click == EmptyFunctionOneArg);
  EXPECT_TRUE(key == EmptyFunctionOneArg);

  // Calling through them does nothing.
  Thing thing;
  action(&thing);
  step();
  platform::Point point{3, 4};
  click(&point);
  key('a');
  EmptyFunction();
  EXPECT_EQ(thing.calls, 0);
  EXPECT_EQ(point.x, 3);
}

TEST(EmptyFunction, ARealFunctionIsNotEmpty) {
  ThingAction action = Count;
  Step step = OtherStep;
  KeyHandler key = OtherKey;
  EXPECT_TRUE(action != EmptyFunction);
  EXPECT_FALSE(step == EmptyFunction);
  EXPECT_FALSE(key == EmptyFunctionOneArg);
  Thing thing;
  action(&thing);
  EXPECT_EQ(thing.calls, 1);
  action = EmptyFunction;
  EXPECT_TRUE(action == EmptyFunction);
}

}  // namespace
