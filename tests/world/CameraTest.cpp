// The camera: zoom changes and their end, the zoom limits, the view held inside the world,
// following a character or a projectile, the opening tour, and the screen-to-world conversion.
// The frame time given to Update is a fake one: every speed is per tick, so any dt must give
// the same path.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Parameter.h"
#include "world/Camera.h"

namespace {

constexpr float kFakeDts[] = {1.0f / 60.0f, 0.5f};

// A world far larger than the view at any zoom, centred on the origin.
constexpr float kHuge = 5000.0f;

class CameraTest : public ::testing::Test {
 protected:
  void SetUp() override { mCamera = NewCamera(-kHuge, kHuge, -kHuge, kHuge); }
  // A camera on the fixture's tuning in the given world (pixels).
  Camera NewCamera(float left, float right, float top, float bottom) const {
    Camera camera;
    camera.SetTuning(&mTuning);
    camera.SetWorldBorder(left, right, top, bottom);
    return camera;
  }
  // Ticks the camera until its zoom change is done; the number of ticks it took.
  int RunZoom(float dt) {
    int ticks = 0;
    while (!mCamera.IsZoomDone() && ticks < 10000) {
      mCamera.Update(dt);
      ++ticks;
    }
    return ticks;
  }

  Parameter mTuning;  // the built-in defaults
  Camera mCamera;
};

TEST_F(CameraTest, StartsUnzoomedFreeAndAtTheOrigin) {
  EXPECT_EQ(mCamera.GetZoom(), 1.0f);
  EXPECT_TRUE(mCamera.IsZoomDone());
  EXPECT_EQ(mCamera.GetFollowTargetType(), kCameraFollowNone);
  EXPECT_EQ(mCamera.GetPanX(), 0.0f);
  EXPECT_EQ(mCamera.GetPanY(), 0.0f);
}

struct ZoomCase {
  const char* name;
  float from, to;
  float zoomSpeed;   // mCameraZoomSpeed
  float firstZoom;   // zoom after the first tick
  int ticks;         // ticks until the change is done
};

TEST_F(CameraTest, AZoomChangeRunsInSpeedSizedStepsAndEndsExactlyOnItsGoal) {
  const ZoomCase cases[] = {
      // 59 steps of -0.01 leave it a hair above the goal; the 60th passes it and the 61st
      // tick sets it exactly.
      {"out 1.0 to 0.41", 1.0f, 0.41f, 0.01f, 1.0f + (0.41f - 1.0f) / 59.0f, 61},
      // 59 steps of +0.01 leave it a hair below; within one step, the 60th lands on it.
      {"in 0.41 to 1.0", 0.41f, 1.0f, 0.01f, 0.41f + (1.0f - 0.41f) / 59.0f, 60},
      {"reset 0.41 to 0.705", 0.41f, 0.705f, 0.01f, 0.41f + (0.705f - 0.41f) / 29.0f, 29},
      {"the tuning key sets the pace", 1.0f, 0.5f, 0.1f, 0.9f, 6},
      {"no change", 0.705f, 0.705f, 0.01f, 0.705f, 1},
      {"less than one speed apart", 0.705f, 0.71f, 0.01f, 0.71f, 1},
      // A zoom speed of 0 would divide by zero; the change is made at the next tick.
      {"zoom speed 0", 1.0f, 0.41f, 0.0f, 0.41f, 1},
      {"negative zoom speed", 1.0f, 0.41f, -0.01f, 0.41f, 1},
      {"zoom speed too small to count", 1.0f, 0.41f, 1e-12f, 0.41f, 1},
  };
  for (float dt : kFakeDts) {
    for (const ZoomCase& c : cases) {
      SCOPED_TRACE(std::string(c.name) + ", dt " + std::to_string(dt));
      mTuning.mCameraZoomSpeed = c.zoomSpeed;
      mCamera.SetZoom(c.from);
      mCamera.SetZoomTarget(c.to);
      EXPECT_FALSE(mCamera.IsZoomDone());
      mCamera.Update(dt);
      EXPECT_FLOAT_EQ(mCamera.GetZoom(), c.firstZoom);
      EXPECT_EQ(1 + RunZoom(dt), c.ticks);
      EXPECT_EQ(mCamera.GetZoom(), c.to);
    }
  }
}

TEST_F(CameraTest, ANewZoomTargetReplacesTheRunningChangeFromWhereItStands) {
  mCamera.SetZoomTarget(0.41f);
  for (int i = 0; i < 10; ++i) mCamera.Update(kFakeDts[0]);
  const float reached = mCamera.GetZoom();
  EXPECT_NEAR(reached, 0.9f, 1e-5f);
  mCamera.SetZoomTarget(1.0f);
  mCamera.Update(kFakeDts[0]);
  EXPECT_GT(mCamera.GetZoom(), reached);
  RunZoom(kFakeDts[0]);
  EXPECT_EQ(mCamera.GetZoom(), 1.0f);
}

TEST_F(CameraTest, DirectZoomStaysWithinItsLimits) {
  mCamera.SetZoom(Camera::kMinZoomScale);
  for (int i = 0; i < 5; ++i) mCamera.SetZoom(mCamera.GetZoom() + Camera::kZoomScaleStep);
  EXPECT_NEAR(mCamera.GetZoom(), 0.91f, 1e-5f);
  mCamera.SetZoom(mCamera.GetZoom() + Camera::kZoomScaleStep);
  EXPECT_EQ(mCamera.GetZoom(), Camera::kMaxZoomScale);
  mCamera.SetZoom(Camera::kMinZoomScale);
  mCamera.SetZoom(mCamera.GetZoom() - Camera::kZoomScaleStep);
  EXPECT_EQ(mCamera.GetZoom(), Camera::kMinZoomScale);
  mCamera.SetZoom(0.0f);
  EXPECT_EQ(mCamera.GetZoom(), Camera::kMinZoomScale);
}

struct PanCase {
  const char* name;
  float left, right, top, bottom;  // the world, pixels
  float zoom;
  float dragX, dragY;              // screen pixels
  float panX, panY;                // where the view ends
};

TEST_F(CameraTest, DragsMoveTheViewAgainstTheDragAndStopAtTheWorldsEdges) {
  const PanCase cases[] = {
      {"inside", -2000, 2000, -1000, 1000, 1.0f, -100, 50, 100, -50},
      {"drag divided by the zoom", -2000, 2000, -1000, 1000, 0.5f, -100, 50, 200, -100},
      {"left edge", -2000, 2000, -1000, 1000, 1.0f, 5000, 0, -1760, 0},
      {"right edge", -2000, 2000, -1000, 1000, 1.0f, -5000, 0, 1760, 0},
      {"top edge", -2000, 2000, -1000, 1000, 1.0f, 0, 5000, 0, -840},
      {"bottom edge at the smallest zoom", -2000, 2000, -1000, 1000, 0.41f, 0, -5000, 0,
       1000 - 160 / 0.41f},
      {"editor limits, far corner", -1900, 1900, -940, 940, 0.41f, -9000, -9000,
       1900 - 240 / 0.41f, 940 - 160 / 0.41f},
      // A world narrower or lower than the view stays centred whatever the drag.
      {"narrow world", 100, 500, -1000, 1000, 1.0f, 300, 0, 300, 0},
      {"narrow world dragged the other way", 100, 500, -1000, 1000, 1.0f, -300, 0, 300, 0},
      {"low world", -2000, 2000, 0, 300, 1.0f, 0, -400, 0, 150},
      {"narrow at zoom 0.41 only", -500, 500, -1000, 1000, 0.41f, 400, 0, 0, 0},
      {"one screen large", 0, 480, 0, 320, 1.0f, 77, -33, 240, 160},
  };
  for (const PanCase& c : cases) {
    SCOPED_TRACE(c.name);
    Camera camera = NewCamera(c.left, c.right, c.top, c.bottom);
    camera.SetZoom(c.zoom);
    camera.SetFollowTargetType(kCameraFollowCharacter);
    camera.UpdatePan(c.dragX, c.dragY);
    EXPECT_EQ(camera.GetFollowTargetType(), kCameraFollowNone);
    EXPECT_FLOAT_EQ(camera.GetPanX(), c.panX);
    EXPECT_FLOAT_EQ(camera.GetPanY(), c.panY);
  }
}

TEST_F(CameraTest, ZoomingOutNearAnEdgePushesTheViewBackInside) {
  mCamera.SetWorldBorder(-2000, 2000, -1000, 1000);
  mCamera.UpdatePan(5000, 0);  // at the left edge for zoom 1
  ASSERT_FLOAT_EQ(mCamera.GetPanX(), -1760);
  mCamera.SetZoomTarget(0.5f);
  while (!mCamera.IsZoomDone()) {
    mCamera.Update(kFakeDts[0]);
    EXPECT_GE(mCamera.GetPanX() - 240 / mCamera.GetZoom(), -2000.0f - 1e-3f);
  }
  EXPECT_GE(mCamera.GetPanX(), -2000 + 480);  // inside at the new zoom
  mCamera.SetZoom(Camera::kMinZoomScale);
  EXPECT_FLOAT_EQ(mCamera.GetPanX(), -2000 + 240 / Camera::kMinZoomScale);
}

struct FollowCase {
  const char* name;
  CameraFollowTargetType type;
  float targetX, targetY;           // from a view at the origin
  std::vector<float> panXPerTick;   // the view's x after each tick (y follows the same rule)
};

// The match's protocol each frame: the target is the followed object's position and the
// follow point restarts from the present view.
TEST_F(CameraTest, FollowingGlidesAtItsSpeedAndLandsOnTheTarget) {
  const FollowCase cases[] = {
      {"character, 16 a tick", kCameraFollowCharacter, 100, 0, {16, 32, 48, 64, 80, 96, 100, 100}},
      {"character within one step", kCameraFollowCharacter, 15, 0, {15, 15}},
      {"character exactly one step away", kCameraFollowCharacter, 16, 0, {16, 16}},
      // 60 a tick while farther than 160 pixels, then 16.
      {"projectile far away", kCameraFollowBullet, 200, 0, {60, 76, 92, 108, 124, 140, 156, 172, 188, 200}},
      {"projectile near", kCameraFollowBullet, 160, 0, {16, 32, 48}},
      {"projectile exactly far", kCameraFollowBullet, 161, 0, {60, 76}},
      {"free camera does not move", kCameraFollowNone, 100, 0, {0, 0}},
  };
  for (float dt : kFakeDts) {
    for (const FollowCase& c : cases) {
      SCOPED_TRACE(std::string(c.name) + ", dt " + std::to_string(dt));
      Camera camera = NewCamera(-kHuge, kHuge, -kHuge, kHuge);
      camera.SetFollowTargetType(c.type);
      for (size_t tick = 0; tick < c.panXPerTick.size(); ++tick) {
        camera.SetFollowTarget(c.targetX, c.targetY);
        camera.Update(dt);
        EXPECT_NEAR(camera.GetPanX(), c.panXPerTick[tick], 1e-3f) << "tick " << tick;
        EXPECT_NEAR(camera.GetPanY(), 0.0f, 1e-3f);
      }
    }
  }
}

TEST_F(CameraTest, FollowingMovesAlongTheLineToTheTargetAndStopsAtTheWorldsEdge) {
  mCamera.SetFollowTargetType(kCameraFollowCharacter);
  mCamera.SetFollowTarget(300, 400);  // 500 away: 16 a tick along (0.6, 0.8)
  mCamera.Update(kFakeDts[0]);
  EXPECT_NEAR(mCamera.GetPanX(), 9.6f, 1e-4f);
  EXPECT_NEAR(mCamera.GetPanY(), 12.8f, 1e-4f);

  Camera edge = NewCamera(-1000, 1000, -1000, 1000);
  edge.SetFollowTargetType(kCameraFollowCharacter);
  for (int i = 0; i < 200; ++i) {
    edge.SetFollowTarget(5000, 0);
    edge.Update(kFakeDts[0]);
  }
  EXPECT_FLOAT_EQ(edge.GetPanX(), 760);
}

TEST_F(CameraTest, FollowSpeedsComeFromTheirTuningKeys) {
  mTuning.mCameraFollowCharacterStep = 30;
  mTuning.mCameraFollowBulletStepQuick = 100;  // chased at 150 while far
  mTuning.mCameraFollowBulletStepNormal = 5;
  mCamera.SetFollowTargetType(kCameraFollowCharacter);
  mCamera.SetFollowTarget(100, 0);
  mCamera.Update(kFakeDts[0]);
  EXPECT_FLOAT_EQ(mCamera.GetPanX(), 30);

  Camera bullet = NewCamera(-kHuge, kHuge, -kHuge, kHuge);
  bullet.SetFollowTargetType(kCameraFollowBullet);
  const float expected[] = {150, 300, 305};  // 150 while farther than 160, then 5
  for (float x : expected) {
    bullet.SetFollowTarget(400, 0);
    bullet.Update(kFakeDts[0]);
    EXPECT_NEAR(bullet.GetPanX(), x, 1e-3f);
  }
}

struct TourPoint {
  int tick;
  float panX, panY;
};

// A 1000 x 600 world at zoom 1: the view centre travels the rectangle (240..760, 160..440),
// 520 + 280 + 520 + 280 = 1600 pixels at 10 a tick, clockwise from the top left corner.
TEST_F(CameraTest, TheTourRunsClockwiseAroundTheWorldAndThenFollowsTheCharacter) {
  const TourPoint points[] = {
      {1, 250, 160},  {51, 750, 160},  {52, 760, 160},  {53, 760, 170},  {80, 760, 440},
      {81, 750, 440}, {132, 240, 440}, {133, 240, 430}, {159, 240, 170}, {160, 240, 160},
  };
  for (float dt : kFakeDts) {
    SCOPED_TRACE("dt " + std::to_string(dt));
    Camera camera = NewCamera(0, 1000, 0, 600);
    camera.SetFollowTargetType(kCameraScrollShow);
    int tick = 0;
    for (const TourPoint& p : points) {
      while (tick < p.tick) {
        camera.Update(dt);
        ++tick;
      }
      EXPECT_EQ(camera.GetFollowTargetType(), kCameraScrollShow) << "tick " << tick;
      EXPECT_FLOAT_EQ(camera.GetPanX(), p.panX) << "tick " << tick;
      EXPECT_FLOAT_EQ(camera.GetPanY(), p.panY) << "tick " << tick;
    }
    camera.Update(dt);  // progress 1610 passes the length 1600
    EXPECT_EQ(camera.GetFollowTargetType(), kCameraFollowCharacter);
    EXPECT_FLOAT_EQ(camera.GetPanX(), 240);
    EXPECT_FLOAT_EQ(camera.GetPanY(), 160);
    camera.Update(dt);  // the follow point and target are where the tour ended
    EXPECT_FLOAT_EQ(camera.GetPanX(), 240);
    EXPECT_FLOAT_EQ(camera.GetPanY(), 160);
  }
}

// A playground whose border leaves a tall sky above its bricks: the tour runs along the top of
// what it shows, never above the world's top, and a top below the lowest run goes along the
// bottom only.
TEST_F(CameraTest, TheTourRunsAlongTheTopOfThePlaygroundsBricksNotTheSkyAboveThem) {
  struct Case {
    const char* name;
    float tourTop;
    float firstPanY;
    int ticks;  // updates until the tour hands over
  };
  const Case cases[] = {
      {"bricks from 0 down", 0, 160, 161},
      {"given above the world's top", -5000, -840, 161 + 2 * 100},
      {"below the lowest run", 5000, 440, 105},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Camera camera = NewCamera(0, 1000, -1000, 600);
    camera.SetTourTop(c.tourTop);
    camera.SetFollowTargetType(kCameraScrollShow);
    camera.Update(kFakeDts[0]);
    EXPECT_FLOAT_EQ(camera.GetPanX(), 250);
    EXPECT_FLOAT_EQ(camera.GetPanY(), c.firstPanY);
    int ticks = 1;
    while (camera.GetFollowTargetType() == kCameraScrollShow && ticks < 100000) {
      camera.Update(kFakeDts[0]);
      ++ticks;
    }
    EXPECT_EQ(ticks, c.ticks);
  }
}

struct ShortTourCase {
  const char* name;
  float left, right, top, bottom;
  float zoom;
  float tourStep;  // mCameraScrollShowStep
  int ticks;       // updates until the tour hands over
  float panX, panY;
};

TEST_F(CameraTest, ShortOrStalledToursHandOverWithoutHanging) {
  const ShortTourCase cases[] = {
      {"one screen large", 0, 480, 0, 320, 1.0f, 10, 1, 240, 160},
      // At zoom 0.41 the view is larger than the world: the tour collapses onto its middle.
      {"smaller than the view", 0, 1000, 0, 600, 0.41f, 10, 1, 500, 300},
      {"one row of travel", 0, 500, 0, 320, 1.0f, 10, 5, 240, 160},
      {"the tuning key sets the pace", 0, 1000, 0, 600, 1.0f, 100, 17, 240, 160},
      // A step that is not positive would never finish; the first turn waits for the end.
      {"step 0", 0, 1000, 0, 600, 1.0f, 0, 1, 240, 160},
      {"negative step", 0, 1000, 0, 600, 1.0f, -10, 1, 240, 160},
  };
  for (const ShortTourCase& c : cases) {
    SCOPED_TRACE(c.name);
    mTuning.mCameraScrollShowStep = c.tourStep;
    Camera camera = NewCamera(c.left, c.right, c.top, c.bottom);
    camera.SetZoom(c.zoom);
    camera.SetFollowTargetType(kCameraScrollShow);
    int ticks = 0;
    while (camera.GetFollowTargetType() == kCameraScrollShow && ticks < 100000) {
      camera.Update(kFakeDts[0]);
      ++ticks;
    }
    EXPECT_EQ(ticks, c.ticks);
    EXPECT_EQ(camera.GetFollowTargetType(), kCameraFollowCharacter);
    EXPECT_FLOAT_EQ(camera.GetPanX(), c.panX);
    EXPECT_FLOAT_EQ(camera.GetPanY(), c.panY);
  }
}

TEST_F(CameraTest, ADragDuringTheTourEndsIt) {
  mCamera.SetWorldBorder(0, 1000, 0, 600);
  mCamera.SetFollowTargetType(kCameraScrollShow);
  mCamera.Update(kFakeDts[0]);
  mCamera.UpdatePan(10, 0);
  EXPECT_EQ(mCamera.GetFollowTargetType(), kCameraFollowNone);
  const float x = mCamera.GetPanX();
  mCamera.Update(kFakeDts[0]);
  EXPECT_EQ(mCamera.GetPanX(), x);
}

TEST_F(CameraTest, TheScreenCentreIsThePanPointInMetresAtAnyZoom) {
  mCamera.SetWorldBorder(-2000, 2000, -1000, 1000);
  mCamera.UpdatePan(-130, 70);  // pan (130, -70)
  for (float zoom : {Camera::kMinZoomScale, 0.705f, Camera::kMaxZoomScale}) {
    SCOPED_TRACE(zoom);
    mCamera.SetZoom(zoom);
    float x = 0.0f, y = 0.0f;
    mCamera.ScreenToPhysics(240, 160, x, y);
    EXPECT_FLOAT_EQ(x, mCamera.GetPanX() / 100.0f);
    EXPECT_FLOAT_EQ(y, mCamera.GetPanY() / 100.0f);
  }
  mCamera.SetZoom(0.5f);
  float x = 0.0f, y = 0.0f;
  mCamera.ScreenToPhysics(0, 320, x, y);  // the bottom left corner: 480 and 320 world pixels away
  EXPECT_FLOAT_EQ(x, (mCamera.GetPanX() - 480.0f) / 100.0f);
  EXPECT_FLOAT_EQ(y, (mCamera.GetPanY() + 320.0f) / 100.0f);
}

}  // namespace
