/*
 * Steps the lamp animations by hand and compares the result with a log. The updater test sends one
 * tick to four animator sets that write their name and the time on a shared list, so the list
 * shows the order of the calls. The flasher tests build a blinker over two lamps whose content and
 * flasher both write to one log, then advance it 0.1 s at a time and read the lamps between the
 * steps.
 */
#include "slotgame/award/lamp_animation_updater.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "slotgame/animation/flasher.h"
#include "slotgame/award/grand_champion_flashing.h"
#include "slotgame/award/train_animation.h"
#include "slotgame/lamps/lamp_views.h"
#include "slotgame/lamps/one_continuous_animator_set.h"
#include "slotgame/lamps/shooting_animator_set.h"

namespace {

using namespace GameLogic::AnimationSystem;
using Animator::LampFlashingContent;
using Animator::LampFlashingSetting;
using Strings = std::vector<std::string>;

// A set whose ticks are written on a shared list.
template <class Set>
class Ticked : public Set {
 public:
  // The arguments are taken by value, so a nullptr is deduced as std::nullptr_t and still converts
  // to whichever pointer parameter the base constructor has in that place.
  template <class... BaseArgs>
  Ticked(Strings* ticks, std::string name, BaseArgs... baseArgs)
      : Set(baseArgs...), ticks_(ticks), name_(std::move(name)) {}
  // Replaces the base's update without calling it, so a tick runs none of the real animation and
  // the null arguments given to the base do not matter here.
  void AnimatorUpdate(float deltaTime) override {
    ticks_->push_back(name_ + " " + std::to_string(deltaTime));
  }

 private:
  Strings* ticks_;
  std::string name_;
};

TEST(LampAnimatorSetUpdator, TicksTheSpinTheShotsTheFlashingAndTheTrainInThisOrder) {
  Strings ticks;
  LampAnimatorSetUpdator updator(
      std::make_shared<Ticked<OneContinuousAnimatorSet>>(&ticks, "spin", nullptr, nullptr, nullptr),
      std::make_shared<Ticked<ShootingAnimatorSet>>(&ticks, "shots", nullptr, nullptr, nullptr, nullptr,
                                                    nullptr, nullptr),
      std::make_shared<Ticked<GrandChampionFlashingAnimator>>(&ticks, "flashing", nullptr, nullptr, nullptr,
                                                              nullptr),
      std::make_shared<Ticked<TrainAnimatorSet>>(&ticks, "train", nullptr, nullptr));
  updator.OnUpdate(0.5f);
  EXPECT_EQ(ticks, (Strings{"spin 0.500000", "shots 0.500000", "flashing 0.500000", "train 0.500000"}));
}

// The developer keys' blinker over two lamps, 1 s each at 0.1 s, the next entry started on progress.
struct BlinkerRig {
  BlinkerRig() {
    LampFlashingSetting first;
    first.positionId = 3;
    first.duration = 1.0f;
    first.interval = 0.1f;
    LampFlashingSetting second = first;
    second.positionId = 4;
    content->AddSequence(first);
    content->AddSequence(second);
    next = content->RegisterOnProgress([this] { flasher.StartCurrentFlashing(); });
    end = content->RegisterOnEnd([this] { log.push_back("content end"); });
    progress = flasher.RegisterOnProgress([this] { log.push_back("progress"); });
    flasher.SetUp();
    flasher.SetFlashingContent(content);
  }
  // Has to stay above the flasher, whose initializer uses this pointer: members are initialised in
  // the order of their declaration.
  std::shared_ptr<GameLogic::LittlePirrinGame::MockBrightLampView> lamps =
      std::make_shared<GameLogic::LittlePirrinGame::MockBrightLampView>();
  std::shared_ptr<LampFlashingContent> content = std::make_shared<LampFlashingContent>();
  TrainFlasher flasher{std::make_shared<Flasher>(), lamps};
  Strings log;
  Engine::Subscription next;
  Engine::Subscription end;
  Engine::Subscription progress;
};

TEST(TrainFlasher, AnEntryBlinksItsLampFiveTimesAndLeavesItDarkBeforeTheNext) {
  BlinkerRig rig;
  rig.flasher.Start();
  std::vector<bool> lampThree;
  // Ten steps of 0.1 s fill the first entry's 1 s. Lamp 3 changes at each step, so it is lit after
  // steps 1, 3, 5, 7 and 9 and dark after step 10.
  for (int tick = 0; tick < 10; ++tick) {
    rig.flasher.AddTime(0.1f);
    lampThree.push_back(rig.lamps->IsLampOn(3));
  }
  EXPECT_EQ(lampThree, (std::vector<bool>{true, false, true, false, true, false, true, false, true, false}));
  EXPECT_EQ(rig.log, Strings{"progress"});
  // The tenth step has ended the first entry and logged its progress, yet lamp 4 stays dark until
  // the step after it.
  EXPECT_FALSE(rig.lamps->IsLampOn(4));
  rig.flasher.AddTime(0.1f);
  EXPECT_TRUE(rig.lamps->IsLampOn(4));
  EXPECT_FALSE(rig.lamps->IsLampOn(3));
  for (int tick = 0; tick < 9; ++tick) rig.flasher.AddTime(0.1f);
  EXPECT_FALSE(rig.lamps->IsLampOn(4));
  EXPECT_EQ(rig.log,
            (Strings{"progress", "content end", "progress"}));  // after the last entry the content ends
}

TEST(TrainFlasher, TurnOnInTheEndLightsThePreviousLampAgain) {
  BlinkerRig rig;
  rig.flasher.SetTurnOnInEnd(true);
  rig.flasher.Start();
  for (int tick = 0; tick < 10; ++tick) rig.flasher.AddTime(0.1f);
  EXPECT_TRUE(rig.lamps->IsLampOn(3));
  rig.flasher.Stop();
  // Thirty steps are more than the second entry's 1 s, so the unchanged log shows that nothing ran
  // on after Stop.
  for (int tick = 0; tick < 30; ++tick) rig.flasher.AddTime(0.1f);
  EXPECT_FALSE(rig.lamps->IsLampOn(4));
  EXPECT_EQ(rig.log, Strings{"progress"});
}

}  // namespace
