/*
 * Runs the magnification view in frames of 0.01 s and reads back the number each display shows.
 * After SetUp, SetNumber gives a display its target and OnUpdate counts the shown number up to it.
 * The tests also cover a lower target, indexes outside the board, a repeated set-up and a view
 * without its parts.
 */
#include "slotgame/award/magnification_view.h"

#include <gtest/gtest.h>

#include "../feed_room_rig.h"
#include "engine/core/game_object.h"
#include "framework/exceptions.h"

namespace {

using namespace GameLogic::LittlePirrinGame;

struct BoardRig : FeedRoomTest::ViewRig {
  BoardRig() : view(Make<GameMagnificationView>(GameMagnificationViewTemplate())) {}
  void Tick(int frames) {
    for (int frame = 0; frame < frames; ++frame) view->OnUpdate(0.01f);
  }
  GameMagnificationView* view;
};

TEST(GameMagnificationView, EachDisplayCountsUpToItsNumberAndShowsALowerOneAtOnce) {
  BoardRig rig;
  rig.view->SetUp();
  for (int index = 0; index < GameMagnificationView::kDisplayCount; ++index)
    rig.view->SetNumber(index, index * 10);
  // Fifty frames are 0.5 s, when display 8 is between 0 and its target 80. Sixty more make 1.1 s,
  // by which time each count has finished.
  rig.Tick(50);
  EXPECT_GT(rig.view->GetShownNumber(8), 0);
  EXPECT_LT(rig.view->GetShownNumber(8), 80) << "still counting after half a second";
  rig.Tick(60);
  for (int index = 0; index < GameMagnificationView::kDisplayCount; ++index)
    EXPECT_EQ(rig.view->GetShownNumber(index), index * 10) << index;

  rig.view->SetNumber(8, 40);  // a revert to a lower value
  EXPECT_EQ(rig.view->GetShownNumber(8), 40);
  EXPECT_THROW(rig.view->SetNumber(9, 1), GameFramework::IndexOutOfRangeException);
  EXPECT_THROW(rig.view->SetNumber(-1, 1), GameFramework::IndexOutOfRangeException);
}

TEST(GameMagnificationView, ASecondSetUpWhileHiddenKeepsTheDigits) {
  BoardRig rig;
  rig.view->SetUp();
  rig.view->Hide();
  rig.view->SetUp();
  rig.view->SetNumber(3, 250);
  // Setting a higher target does not change the digits by itself; the count from 0 needs the
  // frames that follow.
  EXPECT_EQ(rig.view->GetShownNumber(3), 0);
  rig.Tick(110);
  EXPECT_EQ(rig.view->GetShownNumber(3), 250);
}

TEST(GameMagnificationView, AMissingDisplayStopsTheSetUp) {
  BoardRig rig;
  rig.view->SetParts({});
  EXPECT_THROW(rig.view->SetUp(), GameFramework::NullReferenceException);
}

}  // namespace
