// A placed facility driving its cats: the entering cats run to the docks, the drawn path starts once every
// dock is reached and is selected for half a second, the end lets the cats go and shows the trigger again;
// a passage hands its cat to the next area; releases from the room, the pet-to-pet contact and the
// controllers that bind the areas' triggers.
#include "facilities/views/facility_view.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "facilities/areas/area_group_slot.h"
#include "facilities/areas/area_passages.h"
#include "facilities/facility/area_views.h"
#include "facilities/views/facility_template_view.h"
#include "facilities/views/pet_trigger_controllers.h"
#include "petroom/animation/pet_animator_view.h"
#include "petroom/docks/pet_dock_trigger_handler.h"
#include "petroom/docks/pet_dock_trigger_view.h"
#include "petroom/models/pet_behaviour_models.h"
#include "petroom/models/pet_status.h"
#include "petroom/views/pet_presenter.h"
#include "support/captured_log.h"
#include "support/room_cats.h"

namespace {

using namespace GameLogic::FacilitySystem;
using GameLogic::PetRoomSystem::PetMovingSituation;
using GameLogic::PetRoomSystem::PetPresenter;
using Pets = std::vector<std::shared_ptr<PetPresenter>>;

// Three docks; two cats play path 7 (its events name cat 2 too), one cat path 3.
FacilityPlay ThreeDocks() {
  return {
      .docks = {{-1, 0, -1}, {1, 0, -1}, {0, 0, 1.2f}},
      .amounts = {{1, 0.5f}, {2, 0.5f}},
      .paths = {{.cats = 2,
                 .actionId = 7,
                 .length = 2,
                 .events = {{.time = 0.2f, .functionName = "PlayAllPetAnim", .stringParameter = "IdleSit"},
                            {.time = 0.3f,
                             .functionName = "PlayPetAnimByIndex",
                             .stringParameter = "Jump",
                             .intParameter = 2}}},
                {.cats = 1, .actionId = 3, .length = 1}}};
}

struct FacilityViewTest : ::testing::Test {
  // Area 0's facility view connected to a template of `play`, as the bag's build connects it.
  void Place(FacilityPlay play) {
    FacilityStatusSettingView* area = cats.areas->GetFacilityStatusSettingView(0);
    view = area->GetFacilityView();
    trigger = area->GetPetDockTriggerView();
    instance = FacilityTemplateViewTemplate("Tower", std::move(play))
                   .InstantiateAs<FacilityTemplateView>(area->GetFacilityPivot()->GetGameObject());
    view->SetFacilityTemplateView(instance);
    view->SetDockTransform(instance->GetPetDockTransforms());
    view->SetFacilityAnimView(instance->GetFacilityAnimEvent());
    view->SetFacilityIsActive(true);
  }
  std::shared_ptr<PetPresenter> Cat(int slot) { return cats.container->GetPetOfSlotIndex(slot); }
  Engine::Animator& Path() { return *instance->GetPetPlayPathAnim(); }
  int ActionId() { return Path().GetInteger("ActionID"); }
  // One frame: the given cats' minds, then the scene (the view's delayed call, the path animator).
  void Frame(const Pets& moving, float dt = 0.125f) {
    for (const auto& pet : moving) pet->OnUpdate(dt);
    runtime.Step(dt);
  }
  // Frames until `done` holds; false when it does not within the bound.
  bool Until(const Pets& moving, const std::function<bool()>& done, int frames = 800) {
    for (int i = 0; i < frames; ++i) {
      if (done()) return true;
      Frame(moving);
    }
    return done();
  }

  Engine::Runtime runtime;
  TestSupport::RoomCats cats{runtime, 3};
  FacilityView* view = nullptr;
  GameLogic::PetRoomSystem::PetDockTriggerView* trigger = nullptr;
  FacilityTemplateView* instance = nullptr;
};

TEST_F(FacilityViewTest, TwoCatsOnThreeDocksPlayTheDrawnPathOnceAndAreLetGo) {
  Place(ThreeDocks());
  EXPECT_TRUE(instance->IsSetUp()) << "connecting sets the template up";
  EXPECT_EQ(view->GetDockProbabilities().size(), 2u);
  const Pets pair{Cat(0), Cat(1)};
  view->OnMultiPetEnter(pair);
  EXPECT_EQ(view->GetEnterPetAmount(), 2);
  EXPECT_EQ(view->GetPlayingPetPresenters(), (Pets{Cat(0), Cat(1), nullptr, nullptr, nullptr}));
  EXPECT_FALSE(trigger->GetGameObject().ActiveSelf()) << "no other cat enters while they gather";
  for (const auto& pet : pair) EXPECT_EQ(pet->GetPetMovingSituation(), PetMovingSituation::RunToFacility);

  ASSERT_TRUE(Until(pair, [&] { return ActionId() != 0; }));
  EXPECT_EQ(ActionId(), 7);
  auto* events = instance->GetFacilityAnimEvent();
  EXPECT_EQ(events->GetCurrentPetView(0), Cat(0)->GetAnimatorView());
  EXPECT_EQ(events->GetCurrentPetView(1), Cat(1)->GetAnimatorView());
  EXPECT_EQ(events->GetCurrentPetView(2), nullptr) << "the filled dock has no cat";
  // Selected for half a second, counted from the frame that started it: that one and three more.
  for (int frame = 0; frame < 2; ++frame) {
    Frame(pair);
    EXPECT_EQ(ActionId(), 7) << frame;
  }
  Frame(pair);
  EXPECT_EQ(ActionId(), 0);
  EXPECT_EQ(Path().GetCurrentAnimatorStateInfo(0).name, "Path7");
  EXPECT_EQ(Cat(0)->GetAnimatorView()->GetAnimator()->GetCurrentAnimatorStateInfo(0).name, "IdleSit");
  EXPECT_TRUE(trigger->GetGameObject().ActiveSelf() == false);

  // The clip's end: every cat walks off, the docks are free, the trigger is shown again.
  ASSERT_TRUE(Until(
      pair, [&] { return view->GetPlayingPetPresenters()[0] == nullptr; }, 20));
  EXPECT_EQ(view->GetPlayingPetPresenters(), Pets(5));
  for (const auto& pet : pair) {
    EXPECT_EQ(pet->GetPetMovingSituation(), PetMovingSituation::RandomMoving);
    EXPECT_FALSE(pet->IsInteractiveFacility());
    for (auto* collider : pet->GetPetView()->GetPetColliders()) EXPECT_TRUE(collider->IsEnabled());
  }
  EXPECT_EQ(events->GetCurrentPetView(0), nullptr);
  EXPECT_TRUE(trigger->GetGameObject().ActiveSelf());
  EXPECT_EQ(trigger->GetCurrentTriggerPetView(), nullptr);
  Frame(pair);
  EXPECT_EQ(Path().GetCurrentAnimatorStateInfo(0).name, "Idle") << "played once";
}

TEST_F(FacilityViewTest, ACatRefusedWhileGatheringKeepsTheOtherWaitingUntilARelease) {
  Place(ThreeDocks());
  Cat(1)->SetPetMovingSituation(PetMovingSituation::RunToFacility);  // busy elsewhere
  const Pets pair{Cat(0), Cat(1)};
  view->OnMultiPetEnter(pair);
  EXPECT_EQ(view->GetPlayingPetPresenters()[1], nullptr);
  ASSERT_TRUE(Until({Cat(0)}, [&] { return Cat(0)->IsStandByForInteraction(); }));
  for (int frame = 0; frame < 80; ++frame) Frame({Cat(0)});
  EXPECT_EQ(ActionId(), 0) << "dock 1 never arrived";
  EXPECT_EQ(view->GetPlayingPetPresenters()[0], Cat(0));

  view->OnPetRelease();
  EXPECT_EQ(view->GetEnterPetAmount(), 0);
  EXPECT_EQ(view->GetPlayingPetPresenters(), Pets(5));
  EXPECT_FALSE(Cat(0)->IsStandByForInteraction());
  EXPECT_EQ(Cat(0)->GetPetMovingSituation(), PetMovingSituation::RandomMoving);
  EXPECT_TRUE(trigger->GetGameObject().ActiveSelf());
}

TEST_F(FacilityViewTest, ADrawnCountWithoutPathsLetsTheCatsGoAtOnceAndAViewSwitchedOffKeepsItsActionId) {
  // One cat, but paths only for two: logged at set-up, released when the cat arrives.
  TestSupport::CapturedLog log;
  Place({.docks = {{1, 0, 0}}, .amounts = {{1, 1}}, .paths = {{.cats = 2, .actionId = 5}}});
  EXPECT_EQ(log.Count(Logging::LogLevelEnum::Error, "No path for 1 cats, please check Tower"), 1);
  view->OnMultiPetEnter({Cat(0)});
  ASSERT_TRUE(Until({Cat(0)}, [&] { return view->GetPlayingPetPresenters()[0] == nullptr; }));
  EXPECT_EQ(ActionId(), 0);
  EXPECT_EQ(Cat(0)->GetPetMovingSituation(), PetMovingSituation::RandomMoving);

  // A view switched off within the half second keeps "ActionID" until the next release.
  Place(ThreeDocks());
  view->OnMultiPetEnter({Cat(1)});
  ASSERT_TRUE(Until({Cat(1)}, [&] { return ActionId() != 0; }));
  view->GetGameObject().SetActive(false);
  for (int frame = 0; frame < 8; ++frame) Frame({Cat(1)});
  view->GetGameObject().SetActive(true);
  for (int frame = 0; frame < 8; ++frame) Frame({});
  EXPECT_EQ(ActionId(), 3);
  view->OnPetRelease();
  EXPECT_EQ(ActionId(), 0) << "the path animator starts over";
  EXPECT_EQ(Path().GetCurrentAnimatorStateInfo(0).name, "Idle");
}

TEST_F(FacilityViewTest, APassageHandsItsCatToTheAreaAcross) {
  SwitchAreaSetter(cats.areas, cats.container, nullptr).SetUp();
  const auto& passages = cats.areas->GetAllSwitchAreaStatusSettingViews();
  ASSERT_EQ(passages.size(), 18u);
  FacilityView* passage = passages[0]->GetFacilityView();
  FacilityView* back = passages[1]->GetFacilityView();
  EXPECT_TRUE(passage->IsFacilityExist()) << "a passage reports a facility at once";
  EXPECT_FALSE(passages[0]->GetTriggerView()->GetGameObject().GetComponent<Engine::Collider>()->IsEnabled())
      << "closed until its area is unlocked";
  passage->OnMultiPetEnter({Cat(0)});
  ASSERT_TRUE(Until({Cat(0)}, [&] { return Cat(0)->IsStandByForInteraction(); }));
  ASSERT_TRUE(Until({Cat(0)}, [&] { return passage->GetPlayingPetPresenters()[0] == nullptr; }));
  EXPECT_EQ(Cat(0)->GetAreaId(), 1);
  back->OnMultiPetEnter({Cat(0)});
  ASSERT_TRUE(Until({Cat(0)}, [&] { return Cat(0)->IsStandByForInteraction(); }));
  ASSERT_TRUE(Until({Cat(0)}, [&] { return back->GetPlayingPetPresenters()[0] == nullptr; }));
  EXPECT_EQ(Cat(0)->GetAreaId(), 0);
  // A release is no play: the area stays.
  passage->OnMultiPetEnter({Cat(1)});
  passage->OnPetRelease();
  EXPECT_EQ(Cat(1)->GetAreaId(), 0);
}

TEST_F(FacilityViewTest, TheControllersBindEveryAreasTriggerToTheCatsAndTheirContacts) {
  Place({.docks = {{1, 0, 0}}, .amounts = {{1, 1}}, .paths = {{.cats = 1, .actionId = 1, .length = 3}}});
  auto handler = std::make_shared<GameLogic::PetRoomSystem::PetDockTriggerHandler>(
      std::make_shared<GameLogic::PetRoomSystem::IdlePetGetter>(cats.container), cats.random);
  PetDockTriggerController docks(cats.areas, cats.container, handler);
  docks.SetUp();
  PetMutualTriggerController mutual(cats.areas, cats.container);
  mutual.SetUp();
  // Cat 0 walks into area 0's trigger; cats 1 and 2 are in another area, so it plays alone.
  for (int slot = 1; slot <= 2; ++slot) Cat(slot)->SetAreaData(3);
  trigger->OnTriggerEnter(*Cat(0)->GetPetView()->GetPetColliders().front());
  EXPECT_EQ(view->GetPlayingPetPresenters()[0], Cat(0));
  // Two cats bump: every area whose trigger holds a room cat lets its cats go.
  Cat(1)->SetPetMovingSituation(PetMovingSituation::RunToFacility);
  Cat(1)->GetPersonalityHandler().OnCollisionWithOtherPet(PetMovingSituation::RunToFacility, {0, 0, 0});
  EXPECT_EQ(view->GetPlayingPetPresenters(), Pets(5));
  EXPECT_EQ(Cat(0)->GetPetMovingSituation(), PetMovingSituation::RandomMoving);
}

TEST_F(FacilityViewTest, AnEmptiedAreaForgetsTheTakenFacilityAndItsReleaseIsSafe) {
  Place(ThreeDocks());
  view->OnMultiPetEnter({Cat(0)});
  view->OnPetRelease();
  // The bag empties the area: its template goes away.
  instance->GetGameObject().Destroy();
  view->SetFacilityIsActive(false);
  view->ClearFacilityTemplateView();
  view->SetFacilityAnimView(nullptr);
  view->SetDockTransform({});
  runtime.Step(0.125f);
  view->OnPetRelease();
  EXPECT_TRUE(view->GetDockProbabilities().empty());
  EXPECT_FALSE(view->IsFacilityExist());
}

}  // namespace
