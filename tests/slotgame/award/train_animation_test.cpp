/*
 * Runs a train of lit cars round a 24-lamp ring and checks where the cars start and stop, how long
 * a run takes and when the banner opens and closes. TrainRig puts the animator module and the
 * banner's presenter into a container, with a view that only records its calls. A test hands the
 * set an award, calls Start, then ticks AnimatorUpdate until "end" is recorded. Banner calls and
 * the set's start and end events share one recorder, so each comparison also checks their order.
 * The award must come before Start, because it fixes where the cars leave and stop.
 */
#include "slotgame/award/train_animation.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/container/factory.h"
#include "engine/container/kernel.h"
#include "framework/exceptions.h"
#include "framework/timer/time_event.h"
#include "slotgame/animation/animation_players.h"
#include "slotgame/animation/animation_sounds.h"
#include "slotgame/animation/clockwise_animator.h"
#include "slotgame/animation/wheel_animation.h"
#include "slotgame/award/award_records.h"
#include "slotgame/award/train_award_show.h"
#include "slotgame/award/train_round.h"
#include "slotgame/lamps/lamp_views.h"
#include "slotgame/lamps/lamps_room.h"
#include "slotgame/lamps/position_trackers.h"
#include "support/call_recorder.h"

namespace {

using namespace GameLogic::AnimationSystem;
namespace Feed = GameLogic::LittlePirrinGame;
using Strings = std::vector<std::string>;

class Banner : public Feed::ITrainAwardView {
 public:
  explicit Banner(std::shared_ptr<TestSupport::CallRecorder> recorder) : recorder_(std::move(recorder)) {}
  void Show() override { recorder_->Record("banner shown"); }
  void Hide() override { recorder_->Record("banner hidden"); }
  void PlayHideAnimation() override { recorder_->Record("banner closes"); }
  // Two ticks of 0.25 s add up to exactly this time, with no rounding in binary, so the banner
  // test can tell the tick before the hide from the tick of the hide.
  float GetHideAnimationTime() const override { return 0.5f; }

 private:
  std::shared_ptr<TestSupport::CallRecorder> recorder_;
};

// A train of real cars over a dark ring, its banner recording.
struct TrainRig {
  explicit TrainRig(int trainRounds = 1) {
    kernel.Bind<Feed::IBrightLampsView>().ToConstant(lamps);
    kernel.Bind<Feed::LampsRoomModel>().ToConstant(
        std::make_shared<Feed::LampsRoomModel>(std::vector<int>(24, 0)));
    kernel.Bind<Feed::LampRoomHolder>().ToSelf().InSingletonScope();
    kernel.Bind<ClockwisePositionTracker>().ToSelf().InSingletonScope();
    Feed::WheelLampPerformanceSetting performance;
    performance.TrainRounds = trainRounds;
    kernel.Bind<Feed::WheelLampPerformanceSetting>().ToConstant(
        std::make_shared<Feed::WheelLampPerformanceSetting>(performance));
    module.SetKernel(Engine::DI::NonOwning(&kernel));
    module.Load();
    kernel.Bind<Feed::ITrainAwardView>().ToConstant(std::make_shared<Banner>(recorder));
    kernel.Bind<Feed::TrainAwardPresenter>().ToSelf().InSingletonScope();
    kernel.Bind<GameFramework::Timer::EventInvoker>().ToSelf();
    set = kernel.Get<TrainAnimatorSet>();
    set->SetUp();
    // Both callbacks capture this, so a rig must stay where it was built and never be copied or
    // moved.
    end = set->RegisterOnEndOfSet([this] { recorder->Record("end"); });
    start = set->RegisterOnStartOfSet([this] { recorder->Record("start"); });
  }
  // Frames of 0.1 s until the set ends; the count.
  int RunToTheEnd() {
    int frames = 0;
    // Stops on the tick that records "end", before later ticks can add the banner's hide. The cap
    // of 1000 frames, 100 s of show, keeps a train that never ends from hanging the test.
    while (frames < 1000 && (recorder->Calls().empty() || recorder->Calls().back() != "end")) {
      set->AnimatorUpdate(0.1f);
      ++frames;
    }
    return frames;
  }
  // Lists the leading car first: its start positions when starts is true, else where the cars are
  // now.
  std::vector<int> Cars(bool starts) const {
    std::vector<int> positions;
    const auto& group = set->GetAnimator().GetAnimatorGroup();
    for (int car = 0; car < group.GetTotalLength(); ++car) {
      positions.push_back(starts ? group.GetAnimator(car).GetStartPosition()
                                 : group.GetAnimator(car).GetCurrentPos());
    }
    return positions;
  }

  // Members are destroyed in reverse order, so the kernel goes last, after the module that holds a
  // non-owning handle to it.
  Engine::DI::Kernel kernel;
  TrainAnimatorModule module;
  std::shared_ptr<TestSupport::CallRecorder> recorder = std::make_shared<TestSupport::CallRecorder>();
  std::shared_ptr<Feed::MockBrightLampView> lamps = std::make_shared<Feed::MockBrightLampView>();
  std::shared_ptr<TrainAnimatorSet> set;
  Engine::Subscription end;
  Engine::Subscription start;
};

// Lists six train lamps counting down from trainStart and wrapping at zero: 3 gives 3, 2, 1, 0,
// 23, 22. The + 24 is needed because % keeps the sign of a negative left side in C++.
std::shared_ptr<Feed::DrawAwardData> TrainAward(int normalLamp, int trainStart) {
  auto award = std::make_shared<Feed::DrawAwardData>();
  award->awardType = Feed::AwardType::Train;
  award->AwardID = normalLamp;
  for (int lamp = trainStart; lamp > trainStart - 6; --lamp)
    award->AdditionalAwards.push_back({{}, (lamp + 24) % 24, 1});
  return award;
}

TEST(TrainAnimatorSet, CarsLeaveTheNormalLampAndStopOnTheSixTrainLampsAfterTheFullTurns) {
  TrainRig rig;
  rig.set->SetDrawAward(TrainAward(10, 15));
  EXPECT_EQ(rig.Cars(true), (std::vector<int>{10, 9, 8, 7, 6, 5}));
  rig.set->Start();
  EXPECT_EQ(rig.recorder->Calls(), (Strings{"banner shown", "start"}));
  rig.RunToTheEnd();
  EXPECT_EQ(rig.Cars(false), (std::vector<int>{15, 14, 13, 12, 11, 10}));
  std::set<int> lit;
  // Looks at the whole ring, so a lamp left burning behind the train would fail the test too.
  for (int lamp = 0; lamp < 24; ++lamp)
    if (rig.lamps->IsLampOn(lamp)) lit.insert(lamp);
  EXPECT_EQ(lit, (std::set<int>{10, 11, 12, 13, 14, 15}));
  EXPECT_EQ(rig.recorder->Calls(), (Strings{"banner shown", "start", "banner closes", "end"}));
}

TEST(TrainAnimatorSet, EveryFullTurnIsTwentyFourStepsMore) {
  std::vector<int> frames;
  for (int rounds : {1, 2, 3}) {
    TrainRig rig(rounds);
    rig.set->SetDrawAward(TrainAward(10, 15));
    rig.set->Start();
    frames.push_back(rig.RunToTheEnd());
  }
  // Only differences are compared, so the steps that each run shares cancel out. The train moves
  // one lamp per 0.1 s tick, so one more turn costs 24 ticks.
  EXPECT_EQ(frames[1] - frames[0], 24);
  EXPECT_EQ(frames[2] - frames[1], 24);
}

TEST(TrainAnimatorSet, TheBannerHidesAfterItsCloseAlsoWhenLeavingMidBanner) {
  TrainRig rig;
  rig.set->SetDrawAward(TrainAward(3, 20));
  rig.set->Start();
  rig.RunToTheEnd();
  rig.recorder->Clear();
  // The close began in the tick that ended the set, and the set's own ticks must go on for the
  // hide to come: nothing at 0.25 s, hidden at 0.5 s.
  rig.set->AnimatorUpdate(0.25f);
  EXPECT_EQ(rig.recorder->Calls(), Strings{});
  rig.set->AnimatorUpdate(0.25f);
  EXPECT_EQ(rig.recorder->Calls(), Strings{"banner hidden"});

  TrainRig leaving;
  leaving.set->SetDrawAward(TrainAward(3, 20));
  leaving.set->Start();
  leaving.set->AnimatorUpdate(0.1f);
  leaving.kernel.Get<Feed::TrainAwardPresenter>()->Hide();  // the player leaves the feed room
  leaving.set->Stop();
  // Drops what Hide and Stop recorded, so the checks below see only what later ticks cause.
  leaving.recorder->Clear();
  leaving.set->AnimatorUpdate(0.25f);
  EXPECT_EQ(leaving.recorder->Calls(), Strings{});
  for (int frame = 0; frame < 100; ++frame) leaving.set->AnimatorUpdate(0.25f);
  EXPECT_EQ(leaving.recorder->Calls(), Strings{"banner hidden"});  // and the stopped train never ends
}

TEST(TrainAnimatorSet, RefusesAnAwardWithoutTrainLamps) {
  TrainRig rig;
  auto gold = std::make_shared<Feed::GoldAward>();
  auto bare = std::make_shared<Feed::DrawAwardData>();
  // An award of another class, a drawn award with an empty lamp list, and null must all meet the
  // same refusal.
  for (const std::shared_ptr<Feed::BaseAwardData>& award :
       std::vector<std::shared_ptr<Feed::BaseAwardData>>{gold, bare, nullptr}) {
    try {
      rig.set->SetDrawAward(award);
      ADD_FAILURE() << "accepted";
    } catch (const GameFramework::ArgumentException& e) {
      EXPECT_NE(std::string(e.what()).find("the train show needs a drawn award"), std::string::npos);
    }
  }
  // A refused award leaves no trace: the six cars still start at 0 and the banner was never shown.
  EXPECT_EQ(rig.Cars(true), (std::vector<int>(6, 0)));
  EXPECT_EQ(rig.recorder->Calls(), Strings{});
}

struct BothTrains {
  using Inject = Engine::DI::Deps<Engine::DI::Tagged<TrainAnimator, TrainAnimatorTag>,
                                  Engine::DI::Tagged<TrainAnimator, SimpleAnimatorTag>>;
  // Both parameters have the same type, so only the order of the tags in Inject tells them apart;
  // a swap would still compile.
  BothTrains(std::shared_ptr<TrainAnimator> award, std::shared_ptr<TrainAnimator> simple)
      : award(std::move(award)), simple(std::move(simple)) {}
  std::shared_ptr<TrainAnimator> award;
  std::shared_ptr<TrainAnimator> simple;
};
ENGINE_DI_FACTORY_DECL(BothTrains)
ENGINE_DI_FACTORY(BothTrains)

TEST(TrainAnimatorModule, TheAwardsTrainHasSixCarsTheSimpleOneThreeEachANewOne) {
  TrainRig rig;
  auto first = rig.kernel.Get<BothTrains>();
  auto second = rig.kernel.Get<BothTrains>();
  EXPECT_EQ(first->award->GetAnimatorGroup().GetTotalLength(), 6);
  EXPECT_EQ(first->simple->GetAnimatorGroup().GetTotalLength(), 3);
  EXPECT_NE(first->award, second->award);
  // Both pairs are still alive here, so different addresses prove that the trains share no group
  // of cars. The set, by contrast, is one shared object.
  EXPECT_NE(&first->award->GetAnimatorGroup(), &second->award->GetAnimatorGroup());
  EXPECT_EQ(rig.set, rig.kernel.Get<TrainAnimatorSet>());
}

}  // namespace
