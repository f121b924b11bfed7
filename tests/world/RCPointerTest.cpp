// The counting rules of the shared playground pointer, and the test match standing in for the
// match interface.
#include <gtest/gtest.h>

#include "TestMatch.h"
#include "world/RCPointer.h"

namespace {

struct Counted {
  explicit Counted(int* deletions) : mDeletions(deletions) {}
  ~Counted() { ++*mDeletions; }
  int* mDeletions;
};

}  // namespace

TEST(RCPointer, CountsSharesAndDeletesAtZero) {
  int deleted = 0;
  {
    RCPointer<Counted> a(new Counted(&deleted));
    EXPECT_EQ(a.UseCount(), 1);
    RCPointer<Counted> b(a);  // copy shares and adds 1
    EXPECT_EQ(a.UseCount(), 2);
    EXPECT_EQ(b.Get(), a.Get());
    RCPointer<Counted> c;
    EXPECT_EQ(c.UseCount(), 0);
    c = a;  // assignment adds 1 to the other's holder
    EXPECT_EQ(a.UseCount(), 3);
    RCPointer<Counted>& alias = c;
    c = alias;  // self-assignment keeps the count and the object
    EXPECT_EQ(a.UseCount(), 3);
    EXPECT_EQ(c.Get(), a.Get());
    b = RCPointer<Counted>();  // assigning an empty pointer empties this one
    EXPECT_FALSE(b.HasHolder());
    EXPECT_EQ(a.UseCount(), 2);
    EXPECT_EQ(deleted, 0);
  }
  EXPECT_EQ(deleted, 1);
}

TEST(RCPointer, AssignmentReleasesTheOldHolder) {
  int deletedA = 0, deletedB = 0;
  RCPointer<Counted> a(new Counted(&deletedA));
  RCPointer<Counted> b(new Counted(&deletedB));
  a = b;
  EXPECT_EQ(deletedA, 1);
  EXPECT_EQ(b.UseCount(), 2);
  b = RCPointer<Counted>();
  EXPECT_EQ(deletedB, 0);
  EXPECT_EQ(a.UseCount(), 1);
}

TEST(RCPointer, ResetKeepsTheSameObjectAndReplacesOthers) {
  int deletedA = 0, deletedB = 0;
  Counted* objectA = new Counted(&deletedA);
  RCPointer<Counted> a(objectA);
  RCPointer<Counted> shared(a);
  a.Reset(objectA);  // same object: holder kept
  EXPECT_EQ(a.UseCount(), 2);
  EXPECT_EQ(deletedA, 0);
  a.Reset(new Counted(&deletedB));  // another object: this pointer leaves the shared holder
  EXPECT_EQ(a.UseCount(), 1);
  EXPECT_EQ(shared.UseCount(), 1);
  EXPECT_EQ(deletedA, 0);
  shared.Reset(nullptr);  // null object: no holder
  EXPECT_EQ(deletedA, 1);
  EXPECT_FALSE(shared.HasHolder());
  a.Reset(nullptr);
  EXPECT_EQ(deletedB, 1);
}

TEST(RCPointer, ANullObjectStillGetsACountedHolder) {
  RCPointer<Counted> a(nullptr);
  EXPECT_TRUE(a.HasHolder());
  EXPECT_EQ(a.UseCount(), 1);
  RCPointer<Counted> b(a);
  EXPECT_EQ(b.UseCount(), 2);
  EXPECT_FALSE(b);
  a.Reset(nullptr);  // already holds the null object: kept
  EXPECT_EQ(b.UseCount(), 2);
}

TEST(TestMatch, AnswersThroughTheMatchInterface) {
  TestMatch match;
  BaseGameState* state = &match;
  IGameStateCallback* callback = state;
  EXPECT_EQ(callback->GetCurrentCharacter(), nullptr);
  match.mBool["OutOfBoundary"] = true;
  EXPECT_TRUE(callback->OutOfBoundary(1.0f, 2.0f));
  match.mInt["ParsePlayground"] = kParseNoBricks;
  EXPECT_EQ(callback->ParsePlayground(""), kParseNoBricks);
  RCPointer<PlaygroundInfo> info(new PlaygroundInfo());
  EXPECT_EQ(callback->CollectPlaygroundInfo(info).Get(), info.Get());
  EXPECT_EQ(match.Count("OutOfBoundary"), 1);
  EXPECT_EQ(match.mCalls.size(), 4u);
  EXPECT_EQ(state->mWorld, nullptr);
  EXPECT_EQ(BaseGameState::GetParameter(), Parameter::Instance());
}
