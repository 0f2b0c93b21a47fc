/*
 * Steps the flashing animator frame by frame against fake lamps and a fake pop-up, and reads the
 * outcome from the lit set and one shared call log. A test hands over an award, calls Start and
 * then feeds time in intervals of 0.3 seconds. Phases alternate between the award's lamp alone and
 * all the other lamps, and the pop-up's clip length decides how many there are. At the end the
 * lamps return to what the room's counters say, and then the end listeners are told.
 */
#include "slotgame/award/grand_champion_flashing.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "framework/exceptions.h"
#include "slotgame/animation/flasher.h"
#include "slotgame/animation/love_award_presenter.h"
#include "slotgame/award/award_records.h"
#include "slotgame/lamps/lamp_views.h"
#include "slotgame/lamps/lamps_room.h"
#include "slotgame/shell/love_award_view.h"
#include "support/call_recorder.h"
#include "support/recording_cat.h"

namespace {

using namespace GameLogic::AnimationSystem;
namespace Feed = GameLogic::LittlePirrinGame;
using Lamps = std::set<int>;
using Strings = std::vector<std::string>;

// Keeps the lit positions as a set, so tests can compare the whole ring at once and switching a
// lamp on twice changes nothing.
class LitLamps : public Feed::IBrightLampsView {
 public:
  void TurnOnLamp(int index) override { lit.insert(index); }
  void TurnOffLamp(int index) override { lit.erase(index); }
  void TurnOffAll() override { lit.clear(); }
  bool IsLampOn(int index) const override { return lit.count(index) > 0; }
  void SetUp() override {}
  Lamps lit;
};

// Logs the calls whose order the tests compare; Hide and OnUpdate stay silent so that they do not
// disturb the exact log comparisons.
class PopUp : public Feed::ILoveAwardView {
 public:
  explicit PopUp(std::shared_ptr<TestSupport::CallRecorder> recorder) : recorder_(std::move(recorder)) {}
  void SetRateNumber(int n) override { recorder_->Record("rate " + std::to_string(n)); }
  void SetBetNumber(int n) override { recorder_->Record("bet " + std::to_string(n)); }
  void Play() override { recorder_->Record("pop-up"); }
  void Hide() override {}
  void OnUpdate(float) override {}
  float GetLoveAwardAnimationDurationTime() override { return clipLength; }
  float clipLength = 3.0f;

 private:
  std::shared_ptr<TestSupport::CallRecorder> recorder_;
};

// Members are initialised in declaration order, so the recorder, lamps and pop-up must stay ahead
// of the room and the animator that receive them.
struct FlashingRig {
  explicit FlashingRig(float clipLength = 3.0f) {
    // Set before the animator's SetUp, so the chosen length is in place whenever the animator asks
    // for it.
    popUp->clipLength = clipLength;
    flashing.SetUp();
    // The number of lit lamps is taken inside the callback, which reveals whether the lamps were
    // redrawn before or after the listeners heard of the end.
    end = flashing.RegisterOnEndOfSet(
        [this] { recorder->Record("end, lit " + std::to_string(lamps->lit.size())); });
    start = flashing.RegisterOnStartOfSet([this] { recorder->Record("start"); });
  }
  std::shared_ptr<TestSupport::CallRecorder> recorder = std::make_shared<TestSupport::CallRecorder>();
  std::shared_ptr<LitLamps> lamps = std::make_shared<LitLamps>();
  std::shared_ptr<PopUp> popUp = std::make_shared<PopUp>(recorder);
  // 24 zero counters mean that no lamp is held until a test checks one in.
  std::shared_ptr<Feed::LampRoomHolder> room = std::make_shared<Feed::LampRoomHolder>(
      lamps, std::make_shared<Feed::LampsRoomModel>(std::vector<int>(24, 0)));
  GrandChampionFlashingAnimator flashing{
      std::make_shared<GrandChanpionFlasher>(lamps, std::make_shared<Flasher>()), room,
      std::make_shared<Feed::LoveAwardPresenter>(popUp),
      std::make_shared<SlotGameTest::RecordingLittleGameCatPresenter>(recorder)};
  // Declared after the animator, so both subscriptions are destroyed before it.
  Engine::Subscription end;
  Engine::Subscription start;
};

std::shared_ptr<Feed::BaseAwardData> BarAward(int lamp) {
  auto award = std::make_shared<Feed::DrawAwardData>();
  award->awardType = Feed::AwardType::BarAward;
  award->AwardID = lamp;
  return award;
}

// The 23 lamps expected in an off-phase.
Lamps AllBut(int lamp) {
  Lamps lamps;
  for (int position = 0; position < 24; ++position)
    if (position != lamp) lamps.insert(position);
  return lamps;
}

TEST(GrandChampionFlashingAnimator, ThreeSecondsFlashTenPhasesOnFirstThenRefreshesAndEndsOnce) {
  FlashingRig rig;
  rig.room->CheckIn(7);  // a lamp another light holds
  rig.flashing.SetDrawAward(BarAward(23));
  rig.flashing.Start();
  // Drops the entries Start logged, so the log stays empty until the end call.
  rig.recorder->Clear();
  for (int phase = 0; phase < 10; ++phase) {
    SCOPED_TRACE(phase);
    rig.flashing.AnimatorUpdate(0.15f);
    EXPECT_TRUE(rig.recorder->Calls().empty());
    rig.flashing.AnimatorUpdate(0.15f);  // 0.15f + 0.15f is exactly 0.3f
    // The tenth phase is left out because the end arrives in the same update and has already
    // redrawn the lamps.
    if (phase < 9) {
      EXPECT_EQ(rig.lamps->lit, phase % 2 == 0 ? Lamps{23} : AllBut(23));
    }
  }
  // The last phase is an off-phase; the end redraws the lamps from their counters first.
  EXPECT_EQ(rig.recorder->Calls(), Strings{"end, lit 1"});
  // Only lamp 7 is held by a counter, which accounts for the 1 in "lit 1". Had the listeners been
  // told before the redraw, the off-phase would have given 23.
  EXPECT_EQ(rig.lamps->lit, Lamps{7});
  for (int frame = 0; frame < 20; ++frame) rig.flashing.AnimatorUpdate(0.3f);
  EXPECT_EQ(rig.recorder->Calls(), Strings{"end, lit 1"});
}

// The quotient is cut to a whole number: 1 / 0.3 is about 3.3 and gives 3 phases, 2 / 0.3 is about
// 6.7 and gives 6.
TEST(GrandChampionFlashingAnimator, PhasesAreTheClipLengthOverTheIntervalInSinglePrecision) {
  // 3 / 0.3f is 10 in float (9 in double).
  const struct {
    float clipLength;
    int phases;
  } cases[] = {{3.0f, 10}, {1.0f, 3}, {2.0f, 6}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.clipLength);
    FlashingRig rig(c.clipLength);
    rig.flashing.SetDrawAward(BarAward(0));
    rig.flashing.Start();
    int phases = 0;
    // The limit of 30 stops the loop if the end never comes. Calling back() is valid from the
    // first pass because Start has already logged an entry.
    while (phases < 30 && rig.recorder->Calls().back() != "end, lit 0") {
      rig.flashing.AnimatorUpdate(0.3f);
      ++phases;
    }
    EXPECT_EQ(phases, c.phases);
  }
}

// The bet shown is the total divided by the gold number in whole numbers: 450 / 10 = 45 and 50 / 7
// = 7. A gold number of 0 must show 0 instead of dividing.
TEST(GrandChampionFlashingAnimator, StartShowsTheGoldPopUpThenTheDoubleHeartThenTellsItsStart) {
  const struct {
    int goldNumber;
    int total;
    Strings calls;
  } cases[] = {
      {10, 450, {"rate 10", "bet 45", "pop-up", "LittleGameCatPresenter.PlayDoubleHeartAnim", "start"}},
      {7, 50, {"rate 7", "bet 7", "pop-up", "LittleGameCatPresenter.PlayDoubleHeartAnim", "start"}},
      {0, 450, {"rate 0", "bet 0", "pop-up", "LittleGameCatPresenter.PlayDoubleHeartAnim", "start"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.goldNumber);
    FlashingRig rig;
    auto gold = std::make_shared<Feed::GoldAward>();
    gold->AwardID = 1;
    gold->goldNumber = c.goldNumber;
    // Splitting the total over two slots, 445 + 5 in the first case, shows that the bet comes from
    // the sum and not from one slot's score.
    gold->scoreWithBets = {{0, c.total - 5}, {3, 5}};
    rig.flashing.SetDrawAward(gold);
    rig.flashing.Start();
    EXPECT_EQ(rig.recorder->Calls(), c.calls);
    EXPECT_TRUE(rig.lamps->lit.empty());  // the first phase waits one interval
    rig.flashing.AnimatorUpdate(0.3f);
    EXPECT_EQ(rig.lamps->lit, Lamps{1});
  }
}

TEST(GrandChampionFlashingAnimator, ABarAwardFlashesAsLongWithoutThePopUp) {
  FlashingRig rig;
  rig.flashing.SetDrawAward(BarAward(0));
  rig.flashing.Start();
  EXPECT_EQ(rig.recorder->Calls(), (Strings{"LittleGameCatPresenter.PlayDoubleHeartAnim", "start"}));
  // Nine intervals must add nothing to the two start entries; the tenth brings the end, the same
  // length as for a gold award.
  for (int phase = 0; phase < 9; ++phase) rig.flashing.AnimatorUpdate(0.3f);
  EXPECT_EQ(rig.recorder->Calls().size(), 2u);
  rig.flashing.AnimatorUpdate(0.3f);
  EXPECT_EQ(rig.recorder->Calls().back(), "end, lit 0");
}

// Stopping during an on-phase must switch off the award's lamp 0 and bring back lamp 4, which a
// counter holds. Later updates change no lamp and log no end.
TEST(GrandChampionFlashingAnimator, StopLeavesTheCountersLampsWithoutAnEnd) {
  FlashingRig rig;
  rig.room->CheckIn(4);
  rig.flashing.SetDrawAward(BarAward(0));
  rig.flashing.Start();
  rig.flashing.AnimatorUpdate(0.3f);
  rig.flashing.Stop();
  EXPECT_EQ(rig.lamps->lit, Lamps{4});
  for (int frame = 0; frame < 20; ++frame) rig.flashing.AnimatorUpdate(0.3f);
  EXPECT_EQ(rig.lamps->lit, Lamps{4});
  EXPECT_EQ(rig.recorder->Calls(), (Strings{"LittleGameCatPresenter.PlayDoubleHeartAnim", "start"}));
}

// FlashOff does not darken the ring: it lights all lamps except the flashing ones, and FlashOn
// swaps back. The list is compared as a vector, so its ascending order counts too.
TEST(GrandChanpionFlasher, OffLampsAreEveryOtherPositionAscending) {
  auto lamps = std::make_shared<LitLamps>();
  GrandChanpionFlasher flasher(lamps, std::make_shared<Flasher>());
  flasher.SetFlashingLamps({5});
  std::vector<int> expected;
  for (int position : AllBut(5)) expected.push_back(position);
  EXPECT_EQ(flasher.GetFlashOffLamps(), expected);
  flasher.FlashOff();
  EXPECT_EQ(lamps->lit, AllBut(5));
  flasher.FlashOn();
  EXPECT_EQ(lamps->lit, Lamps{5});
}

// The null is refused as it is handed over, before Start is called.
TEST(GrandChampionFlashingAnimator, RefusesAMissingAward) {
  FlashingRig rig;
  EXPECT_THROW(rig.flashing.SetDrawAward(nullptr), GameFramework::ArgumentException);
}

}  // namespace
