/*
 * Plays the award shows from queueing to the last lamp and checks the queue, the music, the lit
 * lamps and the end event. ShowRig builds the container, the runtime and the recorder; a test
 * queues phases through an award's animator or the parser, starts them and ticks until the end is
 * counted. Time runs on two clocks: spin and shots move by AnimatorUpdate, delays by the runtime's
 * Step, so a test can move one and hold the other. Further tests take the once-more presenter and
 * view without the rig, and the lamp setter with its key bindings.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/container/kernel.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/runtime.h"
#include "engine/input/input.h"
#include "framework/audio/audio_players.h"
#include "framework/bases/views.h"
#include "once_more_view_fake.h"
#include "show_services.h"
#include "slotgame/animation/animation_module.h"
#include "slotgame/animation/animation_sounds.h"
#include "slotgame/animation/animator_sets.h"
#include "slotgame/animation/award_animators.h"
#include "slotgame/animation/bonus_lamp_effect.h"
#include "slotgame/animation/draw_award_animation.h"
#include "slotgame/animation/flasher.h"
#include "slotgame/animation/lamp_animator_setter.h"
#include "slotgame/animation/once_more_award.h"
#include "slotgame/animation/special_award_module.h"
#include "slotgame/lamps/lamp_modules.h"
#include "slotgame/lamps/lamp_setter.h"
#include "slotgame/lamps/lamp_views.h"
#include "slotgame/lamps/one_continuous_animator_set.h"
#include "slotgame/lamps/shooting_animator_set.h"
#include "slotgame/lamps/shooting_animators.h"
#include "slotgame/shell/little_game_cat.h"
#include "support/call_recorder.h"
#include "support/captured_log.h"

namespace {

using namespace GameLogic::AnimationSystem;
namespace Feed = GameLogic::LittlePirrinGame;
using Feed::AwardType;
using Strings = std::vector<std::string>;

// The lamp shows as the main scene binds them, set up as the slot game's set-up does; the spin and the
// shots are ticked as the sets' updater ticks them, the delays by the runtime's frames.
class ShowRig {
 public:
  ShowRig() {
    kernel_->Bind<Engine::Runtime>().ToConstant(Engine::DI::NonOwning(&runtime_));
    // A fixed seed makes the random draws repeat from run to run.
    kernel_->Bind<Engine::Random>().ToConstant(std::make_shared<Engine::Random>(3u));
    kernel_->Bind<TestSupport::CallRecorder>().ToConstant(recorder_);
    auto& sound = runtime_.CreateObject("SoundPlayer");
    auto* effects =
        sound.AddComponent<GameFramework::Audio::SoundPlayer>(sound.AddComponent<Engine::AudioSource>());
    kernel_->Bind<GameFramework::Audio::GameSoundPlayer>().ToConstant(
        std::make_shared<GameFramework::Audio::GameSoundPlayer>(
            Engine::DI::NonOwning(effects), std::make_shared<GameFramework::Audio::SoundPackage>()));
    music_ = SlotGameTest::BindShowServices(*kernel_, runtime_);
    SlotGameTest::BindGoldSetting(*kernel_);
    SlotGameTest::LoadShowModules(kernel_, runtime_, true);
    // Comes after the last Bind here and before the first Get below, so the whole set of bindings
    // is in place when it is checked.
    kernel_->SetStrict(true);
    kernel_->Verify();
    Get<Feed::IBrightLampsView>()->SetUp();
    SetUpView<Feed::IBonusAwardEffectView>();
    SetUpView<Feed::IOnceMoreAwardView>();
    Get<LampAnimatorSetter>()->SetUp();
    end_ = Get<AnimatorSetContainer>()->RegisterOnEndOfAnimatorSet([this] { ++ends; });
    // Forgets the calls made during set-up, so a test's expected list starts with its own first
    // action.
    recorder_->Clear();
  }
  template <class T>
  std::shared_ptr<T> Get() {
    return kernel_->Get<T>();
  }
  template <class View>
  GameFramework::ScreenViewBase& SetUpView() {
    auto* view = dynamic_cast<GameFramework::ScreenViewBase*>(Get<View>().get());
    view->SetUp();
    return *view;
  }
  // One frame of the shows.
  void Tick(float deltaTime) {
    // The sets go before the runtime, so a delay that begins when a spin lands already gets this
    // frame's time from Step.
    Get<OneContinuousAnimatorSet>()->AnimatorUpdate(deltaTime);
    Get<ShootingAnimatorSet>()->AnimatorUpdate(deltaTime);
    runtime_.Step(deltaTime);
  }
  // Frames until the predicate holds (false after a minute of frames).
  bool TickUntil(const std::function<bool()>& done, float deltaTime = 0.01f) {
    for (int frame = 0; frame < 6000; ++frame) {
      if (done()) return true;
      Tick(deltaTime);
    }
    return done();
  }
  // An empty name means that no clip has been set, which the tests read as music left alone.
  std::string Music() const { return music_->Clip() ? music_->Clip()->name : ""; }
  bool IsLit(int lamp) { return Get<Feed::IBrightLampsView>()->IsLampOn(lamp); }
  const Strings& Calls() const { return recorder_->Calls(); }

  // Declared before the kernel, so it is destroyed after it; the container holds only a non-owning
  // handle to this runtime.
  Engine::Runtime runtime_;
  int ends = 0;

 private:
  std::shared_ptr<Engine::DI::Kernel> kernel_ = std::make_shared<Engine::DI::Kernel>();
  std::shared_ptr<TestSupport::CallRecorder> recorder_ = std::make_shared<TestSupport::CallRecorder>();
  Engine::AudioSource* music_ = nullptr;
  Engine::Subscription end_;
};

// Makes the class that fits the kind: GoldAward for the golden coin, where extra is ignored, and
// DrawAwardData for the rest. Award(AwardType::Additional, 5, {9}) gives AwardID 5 and one
// additional award at position 9.
std::shared_ptr<Feed::BaseAwardData> Award(AwardType type, int lamp, std::vector<int> extra = {}) {
  std::shared_ptr<Feed::BaseAwardData> award;
  if (type == AwardType::GoldenCoin) {
    award = std::make_shared<Feed::GoldAward>();
  } else {
    auto draw = std::make_shared<Feed::DrawAwardData>();
    for (int position : extra) draw->AdditionalAwards.push_back({Feed::LampEnum::Apple, position, 5});
    award = draw;
  }
  award->AwardID = lamp;
  award->awardType = type;
  return award;
}

// Queues the award's show with its animator and starts it.
template <class Animator>
void Play(ShowRig& rig, const std::shared_ptr<Feed::BaseAwardData>& award, std::size_t queued) {
  auto animator = rig.Get<Animator>();
  animator->SetUpAnimator(award);
  // Must be counted before Start, which takes the first set off the queue: a spin with one more
  // phase counts 2 here and 1 once it plays.
  EXPECT_EQ(rig.Get<AnimatorSetContainer>()->GetQueuedCount(), queued);
  animator->Start();
}

TEST(AwardAnimators, EachSpecialAwardQueuesTheSpinThenItsPhaseAndSwitchesTheMusicAsItsKindDoes) {
  struct Case {
    AwardType type;
    std::function<void(ShowRig&)> play;
    std::string musicAtTheEnd;
    // The calls recorded over the whole show. They come from the phase after the spin; the shots
    // of the additional award record none, so its list is empty.
    Strings secondPhase;
  };
  const Case cases[] = {
      {AwardType::Additional,
       [](ShowRig& rig) {
         Play<Feed::AdditionalAwardAnimator>(rig, Award(AwardType::Additional, 5, {9}), 2);
       },
       "",
       {}},
      {AwardType::BarAward,
       [](ShowRig& rig) { Play<Feed::BarAwardAnimator>(rig, Award(AwardType::BarAward, 23), 2); },
       "Jackpot",
       {"GrandChampionFlashingAnimator.SetDrawAward 6", "GrandChampionFlashingAnimator.Start"}},
      {AwardType::GoldenCoin,
       [](ShowRig& rig) { Play<Feed::GoldNumberAwardAnimator>(rig, Award(AwardType::GoldenCoin, 5), 2); },
       "Jackpot",
       {"GrandChampionFlashingAnimator.SetDrawAward 4", "GrandChampionFlashingAnimator.Start"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    // Each case needs a new rig, because the end count, the music and the recorded calls would
    // carry over.
    ShowRig rig;
    c.play(rig);
    EXPECT_EQ(rig.Get<AnimatorSetContainer>()->GetQueuedCount(), 1u);  // the spin plays
    EXPECT_EQ(rig.Music(), "");
    ASSERT_TRUE(rig.TickUntil([&] { return rig.ends == 1; }));
    EXPECT_EQ(rig.Music(), c.musicAtTheEnd);
    EXPECT_EQ(rig.Get<Feed::DrawAwardDataAnimationAudioChecker>()->GetThisRoundAwardType(), c.type);
    EXPECT_EQ(rig.Calls(), c.secondPhase);
    if (c.type == AwardType::Additional) {
      EXPECT_TRUE(rig.IsLit(9));
    }
  }
}

TEST(BonusAwardAnimator, TheFruitShowEndsExactlyThreePointEightSecondsAfterTheSpinLands) {
  ShowRig rig;
  Play<Feed::BonusAwardAnimator>(rig, Award(AwardType::Fruit, 12), 2);
  // The rig has already set this view up; the call is repeated here to get hold of the view, which
  // must still be hidden while the spin plays.
  auto& effect = rig.SetUpView<Feed::IBonusAwardEffectView>();
  EXPECT_FALSE(effect.IsActive());
  // The bonus phase starts inside the frame the spin lands in; the runtime has not moved on yet.
  for (int frame = 0; frame < 1000 && rig.Music() != "Jackpot"; ++frame) {
    rig.Get<OneContinuousAnimatorSet>()->AnimatorUpdate(0.01f);
    // Skips Step in the frame that switches the music, so none of the bonus wait has run when the
    // loop ends. One extra step of 0.01 s would bring the 3.79 s below to the full 3.8 s and end
    // the show too early for the check.
    if (rig.Music() != "Jackpot") rig.runtime_.Step(0.01f);
  }
  ASSERT_EQ(rig.Music(), "Jackpot");
  EXPECT_TRUE(rig.IsLit(12));
  EXPECT_TRUE(effect.IsActive());
  EXPECT_EQ(rig.Calls(), (Strings{"LittleGameCatPresenter.PlayGainBonusAnim"}));
  rig.runtime_.Step(3.79f);
  EXPECT_EQ(rig.ends, 0);
  rig.runtime_.Step(0.02f);
  EXPECT_EQ(rig.ends, 1);
  EXPECT_FALSE(effect.IsActive());
}

TEST(BonusLampEffectAnimatorSet, AStartBeforeTheEndRestartsTheWait) {
  ShowRig rig;
  auto bonus = rig.Get<BonusLampEffectAnimatorSet>();
  bonus->Start();
  rig.runtime_.Step(2.0f);
  // The first start alone would end at 3.8 s. Starting again at 2.0 s moves the end to 5.8 s, so
  // nothing has ended at 5.79 s and one end has come by 5.81 s.
  bonus->Start();
  rig.runtime_.Step(3.79f);
  EXPECT_EQ(rig.ends, 0);
  rig.runtime_.Step(0.02f);
  EXPECT_EQ(rig.ends, 1);
  // A long step shows that the first wait was dropped, not merely late: a second end would raise
  // the count to 2.
  rig.runtime_.Step(10.0f);
  EXPECT_EQ(rig.ends, 1);
}

TEST(DrawAwardDataAnimationAudioChecker, OnlySpecialAwardsTouchTheMusic) {
  const std::pair<AwardType, bool> cases[] = {
      {AwardType::Normal, false},  {AwardType::Additional, false}, {AwardType::OnceMore, false},
      {AwardType::Fruit, true},    {AwardType::GoldenCoin, true},  {AwardType::Train, true},
      {AwardType::BarAward, true},
  };
  for (const auto& [type, special] : cases) {
    SCOPED_TRACE(static_cast<int>(type));
    ShowRig rig;
    auto checker = rig.Get<Feed::DrawAwardDataAnimationAudioChecker>();
    EXPECT_FALSE(checker->IsSpecialAwardType());  // Normal until the first draw
    checker->SetThisRoundAwardType(type);
    EXPECT_EQ(checker->IsSpecialAwardType(), special);
    checker->CheckPetRoomAudioStart();
    EXPECT_EQ(rig.Music(), special ? "PlayGame" : "");
    // The jackpot tune waits for the set's start.
    auto flashing = rig.Get<GrandChampionFlashingAnimator>();
    // Only arranges the switch: a special award still has the "PlayGame" clip after this call and
    // changes to "Jackpot" when the flashing set starts. An ordinary award stays silent through
    // both.
    checker->CheckPetRoomAudioJackpot(*flashing);
    EXPECT_EQ(rig.Music(), special ? "PlayGame" : "");
    flashing->Start();
    EXPECT_EQ(rig.Music(), special ? "Jackpot" : "");
  }
}

TEST(DrawAwardDataAnimationParser, OrdinaryAwardsSpinAndExtraLampsAreShotAfterwards) {
  struct Case {
    AwardType type;
    std::vector<int> extra;
    // One set for the spin and one for all the extra lamps together: lamps 3 and 20 make a queue
    // of 2, not 3, and a single log line about shooting.
    std::size_t queued;
    int shootingLogs;
  } cases[] = {
      {AwardType::Normal, {}, 1, 0},
      {AwardType::OnceMore, {}, 1, 0},
      {AwardType::Additional, {3, 20}, 2, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    // Declared before the rig, so it also catches what the rig logs while it is built and torn
    // down.
    TestSupport::CapturedLog log;
    ShowRig rig;
    auto parser = rig.Get<Feed::DrawAwardDataAnimationParser>();
    parser->ParseDrawAwardDataToAnimationSets(Award(c.type, 7, c.extra));
    EXPECT_EQ(rig.Get<AnimatorSetContainer>()->GetQueuedCount(), c.queued);
    EXPECT_EQ(log.Count(Logging::LogLevelEnum::Info, "shooting animator"), c.shootingLogs);
    EXPECT_EQ(rig.Get<Feed::DrawAwardDataAnimationAudioChecker>()->GetThisRoundAwardType(), c.type);
    parser->StartAnimatorSets();
    ASSERT_TRUE(rig.TickUntil([&] { return rig.ends == 1; }));
    EXPECT_TRUE(rig.IsLit(7));
    // The extra lamps join the lamp of the spin, so 7, 3 and 20 all burn at the end.
    for (int lamp : c.extra) EXPECT_TRUE(rig.IsLit(lamp)) << lamp;
    EXPECT_EQ(rig.Music(), "");
  }
}

TEST(OnceMoreAwardPresenter, LampsDuringTheOpeningRiseWithoutTheUpAnimationAndEachShowStartsAtZero) {
  auto recorder = std::make_shared<TestSupport::CallRecorder>();
  // The opening lasts 0.5 s and the closing 0.3 s. The updates reach 0.4 s, still opening, then
  // 0.6 s, when it is over. After Hide, 0.2 s is too short to close, and the next 0.2 s completes
  // it.
  auto presenter = SlotGameTest::RecordingOnceMorePresenter(recorder, 0.5f, 0.3f);
  presenter->Show();
  presenter->PlayOnceMoreLamp(1);
  presenter->OnUpdate(0.4f);
  presenter->PlayOnceMoreLamp(2);
  presenter->OnUpdate(0.2f);  // the opening is over
  presenter->PlayOnceMoreLamp(1);
  presenter->PlayOnceMoreLamp(1);
  presenter->Hide();
  presenter->OnUpdate(0.2f);
  // Amounts add up: 1, then 1 + 2 = 3 during the opening without Up, then 4 and 5, each followed
  // by Up. The view's own Hide is absent, because the closing animation is still running.
  EXPECT_EQ(recorder->Calls(),
            (Strings{"OnceMoreAwardView.Show", "OnceMoreAwardView.SetOnceMoreLampAmount 0",
                     "OnceMoreAwardView.SetOnceMoreLampAmount 1", "OnceMoreAwardView.SetOnceMoreLampAmount 3",
                     "OnceMoreAwardView.SetOnceMoreLampAmount 4", "OnceMoreAwardView.Up",
                     "OnceMoreAwardView.SetOnceMoreLampAmount 5", "OnceMoreAwardView.Up",
                     "OnceMoreAwardView.PlayHideAnimation"}));
  recorder->Clear();
  presenter->OnUpdate(0.2f);
  // The count goes back to 0 here, so the 2 lamps below give 2 and not 5 + 2 = 7.
  presenter->Show();
  presenter->PlayOnceMoreLamp(2);
  EXPECT_EQ(recorder->Calls(), (Strings{"OnceMoreAwardView.Hide", "OnceMoreAwardView.Show",
                                        "OnceMoreAwardView.SetOnceMoreLampAmount 0",
                                        "OnceMoreAwardView.SetOnceMoreLampAmount 2"}));
}

TEST(OnceMoreAwardView, IsHiddenAtSetUpAndTimesItselfByItsClips) {
  Engine::Runtime runtime;
  // Works without a container: the template builds the view under a plain canvas object. The
  // runtime is declared first because the raw pointer must not outlive it.
  auto* view = Feed::OnceMoreAwardViewTemplate().InstantiateAs<Feed::OnceMoreAwardView>(
      runtime.CreateObject("Canvas"));
  view->SetUp();
  EXPECT_FALSE(view->IsActive());
  view->Show();
  view->SetOnceMoreLampAmount(12);
  EXPECT_TRUE(view->IsActive());
  EXPECT_GT(view->GetShowAnimationTime(), 0.0f);
  EXPECT_GT(view->GetHideAnimationTime(), 0.0f);
  EXPECT_NO_THROW(view->PlayIncreaseOnceMoreLampAnimation());
  EXPECT_NO_THROW(view->PlayHideAnimation());
}

TEST(LampSetter, SetsUpTheTrainPiecesTicksTheShowsInOrderAndCarriesTheDeveloperKeys) {
  ShowRig rig;
  auto setter = rig.Get<Feed::LampSetter>();
  setter->SetUp();
  EXPECT_EQ(rig.Calls(), (Strings{"TrainAnimator.SetUp", "TrainAnimator.SetMoveNextDuration 0.100000",
                                  "TrainAnimator.SetPosition 0", "TrainFlasher.SetUp",
                                  "TrainFlasher.SetFlashingContent"}));
  auto content = rig.Get<TrainFlasher>()->GetFlashingContent();
  ASSERT_NE(content, nullptr);
  EXPECT_EQ(content->GetCurrentFlashSetting().positionId, 3);
  EXPECT_FLOAT_EQ(content->GetCurrentFlashSetting().interval, 0.1f);
  EXPECT_FLOAT_EQ(content->GetCurrentFlashSetting().duration, 1.0f);
  // Cleared before the content moves on from lamp 3 to 4, so the list below covers that move and
  // the tick together, in order.
  rig.Get<TestSupport::CallRecorder>()->Clear();
  content->ProgressNextFlashing();
  EXPECT_EQ(content->GetCurrentFlashSetting().positionId, 4);
  setter->OnUpdate(0.5f);
  EXPECT_EQ(rig.Calls(),
            (Strings{"TrainFlasher.StartCurrentFlashing", "LampAnimatorSetUpdator.OnUpdate 0.500000",
                     "TrainAnimator.OnUpdate 0.500000", "TrainFlasher.AddTime 0.500000"}));

  struct Keys {
    Engine::KeyCode second;
    // Compared with the last call alone, since P records two: a new position, then the start.
    std::string last;
  };
#ifndef CATGAME_DEVELOPER_HOTKEYS
  // Shipped builds carry no developer keys.
  auto keyMap = rig.Get<GameFramework::ActionKeyMap>();
  Engine::Input input;
  input.PressKey(Engine::KeyCode::A);
  for (auto second : {Engine::KeyCode::P, Engine::KeyCode::S, Engine::KeyCode::Space}) {
    rig.Get<TestSupport::CallRecorder>()->Clear();
    input.PressKey(second);
    keyMap->OnUpdate(input);
    // A stays held throughout. The second key is released and the frame closed again, so the next
    // key arrives as a fresh press with no other key but A down.
    input.EndFrame();
    input.ReleaseKey(second);
    input.EndFrame();
    EXPECT_TRUE(rig.Calls().empty());
  }
#else
  Keys keys[] = {{Engine::KeyCode::P, "TrainAnimator.Start"},
                 {Engine::KeyCode::S, "TrainAnimator.Stop"},
                 {Engine::KeyCode::Space, "TrainFlasher.Start"}};
  auto keyMap = rig.Get<GameFramework::ActionKeyMap>();
  Engine::Input input;
  input.PressKey(Engine::KeyCode::A);
  for (const auto& k : keys) {
    rig.Get<TestSupport::CallRecorder>()->Clear();
    input.PressKey(k.second);
    keyMap->OnUpdate(input);
    input.EndFrame();
    input.ReleaseKey(k.second);
    input.EndFrame();
    ASSERT_FALSE(rig.Calls().empty());
    EXPECT_EQ(rig.Calls().back(), k.last);
  }
  // A with P moves the train to a ring position first.
  rig.Get<TestSupport::CallRecorder>()->Clear();
  input.PressKey(Engine::KeyCode::P);
  keyMap->OnUpdate(input);
  // Has to stop the test when it fails, because the next line reads the first call and parses the
  // number behind its prefix.
  ASSERT_EQ(rig.Calls().size(), 2u);
  const int position = std::stoi(rig.Calls()[0].substr(std::string("TrainAnimator.SetPosition ").size()));
  EXPECT_GE(position, 0);
  EXPECT_LT(position, 24);
  // Without A held nothing runs.
  Engine::Input alone;
  alone.PressKey(Engine::KeyCode::S);
  rig.Get<TestSupport::CallRecorder>()->Clear();
  keyMap->OnUpdate(alone);
  EXPECT_TRUE(rig.Calls().empty());
#endif
}

}  // namespace
