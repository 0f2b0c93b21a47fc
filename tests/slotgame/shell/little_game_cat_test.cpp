/*
 * Checks which animator state and face a cat model shows at given moments, and when its listeners
 * and sounds fire. A rig loads the cat's module into a container; the tests call play operations
 * on the presenter, let time pass through OnUpdate in fixed steps, and read the state name and
 * face texture from the model of the current rarity. A timed state lasts as long as its clip and
 * is then followed by a next state or by Waiting. The last test drives the animator component
 * alone, without module or presenter.
 */
#include "slotgame/shell/little_game_cat.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "../feed_room_rig.h"
#include "apparel/customize/pet_customize.h"
#include "engine/container/kernel.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "support/captured_log.h"

namespace LittleGameCatTest {
namespace {

using namespace GameLogic::LittlePirrinGame;
using PetRarity = GameLogic::PetRoomSystem::PetRarity;

// Faces named after their emotion, so a material's face tells which emotion was shown.
PetEmotionSettingTable Faces(const std::string& prefix) {
  GameLogic::PetRoomSystem::PetEmotionSetting s;
  s.Angry = Engine::Sprite(prefix + "Angry");
  s.Bring = Engine::Sprite(prefix + "Bring");
  s.Happy = Engine::Sprite(prefix + "Happy");
  s.Normal = Engine::Sprite(prefix + "Normal");
  s.Sad = Engine::Sprite(prefix + "Sad");
  s.Shock = Engine::Sprite(prefix + "Shock");
  s.Sweet = Engine::Sprite(prefix + "Sweet");
  s.UnHappy = Engine::Sprite(prefix + "UnHappy");
  s.Giggle = Engine::Sprite(prefix + "Giggle");
  return PetEmotionSettingTable(s);
}

// The cat as the room switch prepares it: module-bound, set up, rarity Star3, faces "F", Waiting.
class CatRig : public FeedRoomTest::ViewRig {
 public:
  // The bindings and the module's kernel must be in place before Load. The runtime belongs to the
  // rig, so the container gets a handle that does not own it. The view fetched here must be the
  // one the presenter drives, because states and faces are read through it.
  CatRig() {
    kernel->Bind<Engine::Runtime>().ToConstant(Engine::DI::NonOwning(&runtime));
    kernel->Bind<GameFramework::Audio::GameSoundPlayer>().ToConstant(sound);
    auto* module = runtime.CreateObject("Modules").AddComponent<LittleGameCatModule>();
    module->SetKernel(kernel);
    module->Load();
    cat = kernel->Get<LittleGameCatPresenter>();
    view = kernel->Get<LittleGameCatView>();
    cat->SetUp();
    Prepare(PetRarity::Star3);
  }
  // The rarity goes first because it selects the model that is read afterwards. The idle play then
  // leaves that model in FeedWaiting with the Normal face, the starting point the tests rely on.
  void Prepare(PetRarity rarity) {
    cat->SetCurrentPetRarity(rarity);
    cat->SetCatEmotionTexture(Faces("F"));
    cat->PlayLittlePirrinIdleAnim();
  }
  // The model's animator state and face now.
  std::string State() const {
    return Model_().GetComponent<Engine::Animator>()->GetCurrentAnimatorStateInfo(0).name;
  }
  std::string Face() const { return Skin_(0).GetTexture(kFaceTextureSlot).Name(); }
  // Frames of `step` seconds; steps exact in binary keep sums of frames exact.
  void Pass(float seconds, float step = 0.1f) {
    // Half a step of tolerance gives the nearest whole number of frames in spite of rounding in t.
    // Pass(0.5f) runs 5 frames: t = 0.4 tests 0.45 and goes on, t = 0.5 tests 0.55 and stops.
    // Pass(0) runs none, which shows the moment of the call itself.
    for (float t = 0; t + step / 2 < seconds; t += step) cat->OnUpdate(step);
  }
  Engine::GameObject& Model_(PetRarity rarity) const {
    // The rarity's numeric value is the child index, so the models under the view must stay in the
    // order of the enum.
    return view->GetGameObject().GetChild(static_cast<int>(rarity));
  }
  Engine::GameObject& Model_() const { return Model_(cat->GetCurrentPetRarity()); }
  const Engine::Material& Skin_(int part, PetRarity rarity) const {
    return Model_(rarity).GetChild(part).GetComponent<Engine::Renderer>()->GetMaterial();
  }
  const Engine::Material& Skin_(int part) const { return Skin_(part, cat->GetCurrentPetRarity()); }

  std::shared_ptr<Engine::DI::Kernel> kernel = std::make_shared<Engine::DI::Kernel>();
  std::shared_ptr<LittleGameCatPresenter> cat;
  std::shared_ptr<LittleGameCatView> view;
};

// Each operation's first state and face, and where it goes after its clips (sample lengths).
TEST(LittleGameCatPresenter, TimedPlaysShowEachStateWithItsFaceThenReturn) {
  struct Step {
    float after;  // seconds since the call
    std::string state, face;
  };
  struct Case {
    const char* name;
    std::function<void(LittleGameCatPresenter&)> play;
    std::vector<Step> steps;
  };
  // Samples on both sides of a clip's end pin the change: UseItem still shows at 1.9 s and is gone
  // at 2.0 s. GainBonus runs 1.5 s and then 2 s, so it is back at 3.5 s. The samples at 10 s show
  // that DoubleHeart and UpgradeIdle hold their last state and do not return.
  const Case cases[] = {
      {"UseItem",
       &LittleGameCatPresenter::PlayUseItemAnim,
       {{0, "FeedUseItem", "FHappy"}, {1.9f, "FeedUseItem", "FHappy"}, {2.0f, "FeedWaiting", "FNormal"}}},
      {"DoubleHeart",
       &LittleGameCatPresenter::PlayDoubleHeartAnim,
       {{0, "DoubleHeart1", "FBring"}, {1.5f, "DoubleHeart2", "FHappy"}, {10, "DoubleHeart2", "FHappy"}}},
      {"GainBonus",
       &LittleGameCatPresenter::PlayGainBonusAnim,
       {{0, "FeedBonus1", "FBring"}, {1.5f, "FeedBonus2", "FSweet"}, {3.5f, "FeedWaiting", "FNormal"}}},
      {"UpgradeHappy",
       &LittleGameCatPresenter::PlayUpgradeHappyAnim,
       {{0, "UpgradeHappy", "FBring"}, {2.0f, "UpgradeSit", "FSweet"}}},
      {"UpgradeIdle",
       &LittleGameCatPresenter::PlayUpgradeIdleAnim,
       {{0, "UpgradeSit", "FSweet"}, {10, "UpgradeSit", "FSweet"}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CatRig rig;
    c.play(*rig.cat);
    float now = 0;
    for (const auto& step : c.steps) {
      rig.Pass(step.after - now);
      now = step.after;
      EXPECT_EQ(rig.State(), step.state) << "at " << now;
      EXPECT_EQ(rig.Face(), step.face) << "at " << now;
      EXPECT_EQ(rig.Skin_(1).GetTexture(kFaceTextureSlot).Name(), step.face);  // every skin part
    }
  }
}

// The clip is chosen inside the cat, so the test reads the state first and then looks up the
// length and face that belong to it.
TEST(LittleGameCatPresenter, EatFruitNeverRepeatsIsIgnoredWhileEatingAndCallsItsEndListener) {
  CatRig rig;
  int ends = 0;
  rig.cat->RegisterTheLastEatFruitAnimEnd([&] { ++ends; });
  const std::map<std::string, std::pair<float, std::string>> eating = {{"FeedEating1", {1.2f, "FSweet"}},
                                                                       {"FeedEating2", {1.4f, "FHappy"}},
                                                                       {"FeedEating3", {1.6f, "FGiggle"}}};
  std::string previous;
  std::set<std::string> seen;
  for (int round = 0; round < 30; ++round) {
    rig.cat->PlayEatFruitAnim();
    const std::string state = rig.State();
    ASSERT_EQ(eating.count(state), 1u) << state;
    EXPECT_NE(state, previous);
    EXPECT_EQ(rig.Face(), eating.at(state).second);
    rig.Pass(0.5f);
    rig.cat->PlayEatFruitAnim();  // still eating: ignored, the clip's end is not moved
    EXPECT_EQ(rig.State(), state);
    // The end counts from the first call: FeedEating1 has 1.2 - 0.5 = 0.7 s left. Had the second
    // call restarted it, the end would come at 1.7 s and the Waiting check would fail.
    rig.Pass(eating.at(state).first - 0.5f);
    EXPECT_EQ(rig.State(), "FeedWaiting");
    EXPECT_EQ(ends, round + 1);
    previous = state;
    seen.insert(state);
  }
  // Two clips taking turns would also never repeat, so the third has to be asked for separately.
  EXPECT_EQ(seen.size(), 3u);
}

// The end check calls the listener again: after the last eat-fruit clip, or 2 s before any was chosen.
TEST(LittleGameCatPresenter, EndCheckCallsTheEatFruitListenerAfterTheLastClip) {
  {
    CatRig rig;
    int ends = 0;
    rig.cat->RegisterTheLastEatFruitAnimEnd([&] { ++ends; });
    rig.cat->StartCheckTheLastEatFruitAnimEnd();
    rig.Pass(1.9f);
    EXPECT_EQ(ends, 0);
    rig.Pass(0.1f);
    EXPECT_EQ(ends, 1);
  }
  CatRig rig;
  int ends = 0;
  rig.cat->RegisterTheLastEatFruitAnimEnd([&] { ++ends; });
  rig.cat->PlayEatFruitAnim();
  // The wait has to match the clip that was drawn. Passing 1.6 s for a 1.2 s clip would no longer
  // show that the check uses the clip's own length.
  const float clip = rig.State() == "FeedEating1" ? 1.2f : rig.State() == "FeedEating2" ? 1.4f : 1.6f;
  rig.cat->StartCheckTheLastEatFruitAnimEnd();
  rig.Pass(clip);
  EXPECT_EQ(ends, 2);  // the animation's end and the check
}

TEST(LittleGameCatPresenter, NotEatPlaysARefusalThenItsListenerAndWaiting) {
  CatRig rig;
  int ends = 0;
  rig.cat->RegisterPlayNotEatAnimEndEvent([&] { ++ends; });
  std::set<std::string> seen;
  for (int round = 0; round < 20; ++round) {
    rig.cat->PlayNotEatAnim();
    const std::string state = rig.State();
    ASSERT_TRUE(state == "FeedNotEat1" || state == "FeedNotEat2") << state;
    EXPECT_EQ(rig.Face(), state == "FeedNotEat1" ? "FSad" : "FShock");
    seen.insert(state);
    rig.Pass(1.5f);
    EXPECT_EQ(rig.State(), "FeedWaiting");
    EXPECT_EQ(ends, round + 1);
  }
  EXPECT_EQ(seen.size(), 2u);
}

// 1.5 + 0.5 s is exactly the 2 s clip counted from the first call. A restart would keep
// UpgradeHappy running until 3.5 s.
TEST(LittleGameCatPresenter, UpgradeHappyIsIgnoredWhilePlaying) {
  CatRig rig;
  rig.cat->PlayUpgradeHappyAnim();
  rig.Pass(1.5f);
  rig.cat->PlayUpgradeHappyAnim();  // would restart the 2 s clip
  rig.Pass(0.5f);
  EXPECT_EQ(rig.State(), "UpgradeSit");
}

// The state name is the same before and after, so the replay can be seen only in the face, which
// changes without a further play call.
TEST(LittleGameCatPresenter, NewFacesReplayWaitingEvenWhileItPlays) {
  CatRig rig;
  ASSERT_EQ(rig.State(), "FeedWaiting");
  rig.cat->SetCatEmotionTexture(Faces("G"));
  EXPECT_EQ(rig.State(), "FeedWaiting");
  EXPECT_EQ(rig.Face(), "GNormal");
  rig.cat->PlayLittlePirrinIdleAnim();  // an ordinary Waiting while Waiting plays changes nothing
  EXPECT_EQ(rig.Face(), "GNormal");
}

// The listener is registered under Star1, cleared under Star5 and tried under Star1 again. A clear
// that reached only the current model would leave it in place and calls would be 1.
TEST(LittleGameCatPresenter, ClearingAListenerClearsItOnEveryModel) {
  struct Case {
    const char* name;
    std::function<void(LittleGameCatPresenter&, std::function<void()>)> registerOn;
    std::function<void(LittleGameCatPresenter&)> clear;
    std::function<void(LittleGameCatPresenter&)> play;
    float clip;
  };
  const Case cases[] = {
      {"EatFruit", &LittleGameCatPresenter::RegisterTheLastEatFruitAnimEnd,
       &LittleGameCatPresenter::UnRegisterTheLastEatFruitAnimEnd, &LittleGameCatPresenter::PlayEatFruitAnim,
       1.6f},
      {"NotEat", &LittleGameCatPresenter::RegisterPlayNotEatAnimEndEvent,
       &LittleGameCatPresenter::UnRegisterPlayNotEatAnimEnd, &LittleGameCatPresenter::PlayNotEatAnim, 1.5f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CatRig rig;
    int calls = 0;
    rig.Prepare(PetRarity::Star1);
    c.registerOn(*rig.cat, [&] { ++calls; });
    rig.Prepare(PetRarity::Star5);
    c.clear(*rig.cat);  // from another rarity
    rig.Prepare(PetRarity::Star1);
    c.play(*rig.cat);
    // For EatFruit this is the longest of the three clips, so whichever was drawn has ended. The
    // Waiting check confirms it; otherwise zero calls could just mean stopping too early.
    rig.Pass(c.clip);
    EXPECT_EQ(rig.State(), "FeedWaiting");
    EXPECT_EQ(calls, 0);
  }
}

// Both skin parts of all five models are read, so a texture that also landed on a hidden model
// would be noticed.
TEST(LittleGameCatPresenter, RarityShowsOneModelAndSkinGoesOnItsMaterialsOnly) {
  CatRig rig;
  EXPECT_FALSE(rig.view->IsActive());  // hidden after set-up
  rig.cat->Show();
  rig.cat->SetCatSkinTexture(Engine::Sprite("Skin3"));
  for (int star = 0; star < 5; ++star) {
    const auto rarity = static_cast<PetRarity>(star);
    EXPECT_EQ(rig.Model_(rarity).ActiveSelf(), rarity == PetRarity::Star3) << star;
    for (int part = 0; part < 2; ++part)
      EXPECT_EQ(rig.Skin_(part, rarity).GetTexture(kMainTextureSlot).Name(),
                rarity == PetRarity::Star3 ? "Skin3" : "");
  }
  EXPECT_EQ(rig.cat->GetCurrentCustomize(),
            rig.Model_(PetRarity::Star3).GetComponent<GameLogic::ApparelSystem::PetCustomize>());
}

// The root is first put at (1, 2, 3), which no placement uses, so a placement that did nothing
// would fail. 3 and -1 are outside the known placements and must change neither position, rotation
// nor scale.
TEST(LittleGameCatPointChanger, PlacesTheModelRootAndIgnoresUnknownPlacements) {
  struct Case {
    int position;
    Engine::Vector3 local;
    float rotation;
    float scale;
  };
  const Case cases[] = {
      {0, {0, -1.55f, 62}, 180, 8.6f},
      {1, {-0.2f, 29.41f, 23}, 157, 5.5f},
      {2, {-0.422f, 0.6768f, 0.303f}, 180, 0.8f},
      {3, {1, 2, 3}, 0, 1},  // unchanged
      {-1, {1, 2, 3}, 0, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.position);
    CatRig rig;
    auto& root = rig.Model_().GetTransform();
    root.SetLocalPosition({1, 2, 3});
    rig.cat->SetCatObjectInformation(static_cast<LittleGameCatPosition>(c.position));
    EXPECT_NEAR(root.LocalPosition().x, c.local.x, 1e-4);
    EXPECT_NEAR(root.LocalPosition().y, c.local.y, 1e-4);
    EXPECT_NEAR(root.LocalPosition().z, c.local.z, 1e-4);
    EXPECT_NEAR(root.EulerAngles().y, c.rotation, 1e-3);
    EXPECT_NEAR(root.LocalScale().x, c.scale, 1e-5);
    EXPECT_NEAR(root.LocalScale().z, c.scale, 1e-5);
  }
}

// Face and end of each pin-ball animation, with the sample clips (idle 2 s and 3 s, little happy 1 s and
// 0.5 s, big happy 2.5 s).
TEST(LittleGameCatPresenter, PinBallAnimationsEndAfterTheirClips) {
  struct Case {
    const char* name;
    std::function<void(LittleGameCatPresenter&)> play;
    float second;  // when the second step begins, 0 for none
    std::string secondState, secondFace;
    float end;
  };
  // Times count from the call. Idle x2 plays the 2 s clip twice, changes at 4 s and adds 3 s,
  // which ends it at 7 s. LittleHappy changes at 1 s and ends at 2.5 s, later than a single run of
  // its 0.5 s clip would. BigHappy has one step, so its second-step fields stay unused.
  const Case cases[] = {
      {"Idle x2", [](LittleGameCatPresenter& c) { c.PlayPinBallIdleAnim(2); }, 4.0f, "PinBallIdle2",
       "FNormal", 7.0f},
      {"LittleHappy", &LittleGameCatPresenter::PlayPinBallLittleHappyAnim, 1.0f, "PinBallLittleHappy2",
       "FHappy", 2.5f},
      {"BigHappy", &LittleGameCatPresenter::PlayPinBallBigHappyAnim, 0, "", "", 2.5f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CatRig rig;
    rig.cat->Show();
    int ends = 0;
    std::string faceAtEnd;
    // The face is taken inside the listener because it has to be Normal already when the event
    // fires, not some frames later.
    rig.cat->RegisterPlayPinBallAnimEndEvent([&] {
      ++ends;
      faceAtEnd = rig.Face();
    });
    c.play(*rig.cat);
    float now = 0;
    if (c.second > 0) {
      rig.Pass(c.second - 0.25f, 0.25f);
      EXPECT_NE(rig.State(), c.secondState);
      rig.Pass(0.25f, 0.25f);
      EXPECT_EQ(rig.State(), c.secondState);
      EXPECT_EQ(rig.Face(), c.secondFace);
      now = c.second;
    }
    rig.Pass(c.end - now - 0.25f, 0.25f);
    EXPECT_EQ(ends, 0);
    rig.Pass(0.25f, 0.25f);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(faceAtEnd, "FNormal");
    rig.Pass(5, 0.25f);
    EXPECT_EQ(ends, 1);
  }
}

// An idle with 1 would end at 2 + 3 = 5 s. Big happy starts at 1 s and ends at 3.5 s; the
// following 5 s run past the idle's old end, and the count stays at 1. The stop comes at 1.25 s,
// when little happy is already in its second step, and must still hold back the end due at 2.5 s.
TEST(LittleGameCatPresenter, HappyCancelsPendingStepsAndStopCancelsAll) {
  CatRig rig;
  int ends = 0;
  rig.cat->RegisterPlayPinBallAnimEndEvent([&] { ++ends; });
  rig.cat->PlayPinBallIdleAnim(1);
  rig.Pass(1, 0.25f);
  rig.cat->PlayPinBallBigHappyAnim();  // the idle's steps are dropped
  rig.Pass(2.5f, 0.25f);
  EXPECT_EQ(ends, 1);
  rig.Pass(5, 0.25f);
  EXPECT_EQ(ends, 1);
  rig.cat->PlayPinBallLittleHappyAnim();
  rig.Pass(1.25f, 0.25f);
  rig.cat->StopPlayingPinBallAnim();
  rig.Pass(5, 0.25f);
  EXPECT_EQ(ends, 1);
}

// Both delays run side by side from the same start, so neither request replaces the other. Heard()
// returns only what was played since its last call, which would reveal a repeat.
TEST(LittleGameCatPresenter, DelayedSoundsPlayOnceAfterTheirDelay) {
  CatRig rig;
  rig.cat->DelayPlayEatFruitSound(0.3f);
  rig.cat->DelayPlayCatCapturedSound(0.5f);
  rig.Pass(0.2f);
  EXPECT_TRUE(rig.Heard().empty());
  rig.Pass(0.1f);
  EXPECT_EQ(rig.Heard(), std::vector<std::string>{"CatEatFruit"});
  rig.Pass(0.2f);
  EXPECT_EQ(rig.Heard(), std::vector<std::string>{"CatCaptured"});
  rig.Pass(2);
  EXPECT_TRUE(rig.Heard().empty());
}

// A timed state without a clip logs a warning naming the state and returns at the next frame.
TEST(LittlePirrinCatAnimator, MissingClipWarnsAndReturnsAtOnce) {
  TestSupport::CapturedLog log;
  FeedRoomTest::ViewRig rig;
  // The model is built by hand so that its animator can list FeedUseItem as a state without a
  // clip. Parts are handed over before SetUp, and faces before the first play.
  auto& model = rig.runtime.CreateObject("Model");
  auto* animator = model.AddComponent<Engine::Animator>(
      Engine::AnimatorSettings{{{"Base Layer", {{"FeedWaiting"}, {"FeedUseItem"}}}}});
  auto* skin = model.AddComponent<Engine::Renderer>();
  auto* cat = model.AddComponent<LittlePirrinCatAnimator>();
  cat->SetParts({skin}, animator, {});
  cat->SetUp();
  cat->SetCatEmotionTexture(Faces("F"));
  cat->PlayUseItemAnim();
  EXPECT_EQ(cat->GetCurrentTriggerType(), FeedRoomPetStateType::UseItem);
  // The warning comes from the play call itself. The state is entered all the same, and one frame
  // of a sixtieth of a second is enough to leave it.
  EXPECT_EQ(log.Count(Logging::LogLevelEnum::Warn, "UseItem"), 1);
  cat->OnUpdate(1.0f / 60);
  EXPECT_EQ(cat->GetCurrentTriggerType(), FeedRoomPetStateType::Waiting);
}

}  // namespace
}  // namespace LittleGameCatTest
