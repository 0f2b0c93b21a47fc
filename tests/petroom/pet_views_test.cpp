/*
 * Builds small rooms of cats with TestSupport::RoomCats and checks how the container, the per-cat
 * presenters, the minds and the spawned models act on one another. Calls go in through the
 * container or a PetPresenter, time goes in through OnUpdate or Runtime::Step, and results are
 * read back from transforms, animators, materials and the log. PetViewsTest gives each test only a
 * runtime, and the tests build rooms to their own size. PetPresenterTest adds a ready room of two
 * cats and looks closely at slot 0. Where chance plays a part, the tests check ranges, or compare
 * with a value read earlier, instead of fixed results.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "apparel/customize/pet_customize.h"
#include "engine/animation/animator.h"
#include "engine/animation/particle_system.h"
#include "engine/core/runtime.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "framework/exceptions.h"
#include "petroom/animation/face_changer_view.h"
#include "petroom/animation/pet_animator_view.h"
#include "petroom/holders/room_holders.h"
#include "petroom/touching/pet_touch_collider_view.h"
#include "petroom/views/pet_presenter.h"
#include "petroom/views/pet_view.h"
#include "support/captured_log.h"
#include "support/room_cats.h"
#include "support/thrown_message.h"

namespace {

using namespace GameLogic::PetRoomSystem;
using Engine::Vector3;
using Strings = std::vector<std::string>;
using GameLogic::ApparelSystem::PetCustomize;

// The model is taken as the anchor's first child, so the anchor must have one. The reference goes
// stale when the rarity changes, because the swap destroys this object and spawns another; call it
// again after the frame step that follows a swap.
Engine::GameObject& ModelOf(PetView& view) { return view.GetSpawnPetAnchor()->GetChild(0).GetGameObject(); }

// Reads the first skin material only, so the list must not be empty. A model that has not been
// dressed gives an empty name.
std::string MainTexture(const CompositePetViewContainer& cats, int slot) {
  return cats.GetPetCustomize(slot)->GetPetSkinMaterials().front()->GetTexture("_MainTex").Name();
}

// The face is a second texture on the same material as the coat. It depends on the animation, so
// the tests call Run or Walk on the animator view before they read it.
std::string Face(const CompositePetViewContainer& cats, int slot) {
  return cats.GetPetCustomize(slot)->GetPetSkinMaterials().front()->GetTexture("_FaceTex").Name();
}

PetPersonalityHandler& Mind(const CompositePetViewContainer& cats, int slot) {
  return cats.GetPetOfSlotIndex(slot)->GetPersonalityHandler();
}

// The runtime sits in the base fixture so that it outlives the rooms: locals of a test body go
// first, and so do the members of a derived fixture.
struct PetViewsTest : ::testing::Test {
  Engine::Runtime runtime;
};

TEST_F(PetViewsTest, CreateMakesNamedOneStarCatsDressedAsCatZero) {
  TestSupport::RoomCats room(runtime, ShippedPetInRoomAmount().PetAmount);
  auto& cats = *room.container;
  // Stops the test on a wrong amount, since the loop below asks for slots 0 to 19 without further
  // checks.
  ASSERT_EQ(cats.GetPetAmount(), 20);
  for (int slot = 0; slot < 20; ++slot) {
    auto& pet = *cats.GetPetOfSlotIndex(slot);
    PetView& view = *pet.GetPetView();
    EXPECT_EQ(view.GetGameObject().Name(), "Pet" + std::to_string(slot));
    EXPECT_EQ(pet.GetPetSlotIndex(), slot);
    EXPECT_EQ(view.GetGameObject().Parent(), &room.table->GetGameObject());
    ASSERT_EQ(view.GetSpawnPetAnchor()->ChildCount(), 1);
    EXPECT_EQ(ModelOf(view).Name(), "PetStar1Model");
    // Compares pointers, not just types: the view, the container and the spawned model must all
    // lead to one and the same component.
    EXPECT_EQ(view.GetAnimatorView(), ModelOf(view).GetComponent<PetAnimatorView>());
    EXPECT_EQ(cats.GetPetAnimatorPresenter(slot)->View().GetAnimator(),
              view.GetAnimatorView()->GetAnimator());
    EXPECT_EQ(MainTexture(cats, slot), "PetTexture_Mochi");
    // Running picks the happy face; walking, in the rarity test below, picks the normal one.
    view.GetAnimatorView()->Run();
    EXPECT_EQ(Face(cats, slot), "Face_Mochi_Happy") << "the faces of cat 0";
    // Creating a cat must dress it exactly once; a second pass through the set-up would show here
    // as 2.
    EXPECT_EQ(cats.GetPetCustomize(slot)->SetUpCount(), 1);
    // Wired: the mind was set up with the view, and a touch reaches the touching presenter.
    EXPECT_EQ(Mind(cats, slot).GetView(), &view);
    EXPECT_EQ(pet.GetTouchingPresenter().GetAnimatorView(), view.GetAnimatorView());
    view.GetTouchColliderView()->InvokePlayerTouchPetEvent();
    EXPECT_TRUE(pet.GetTouchingPresenter().IsPetInTouchingAnimation());
    EXPECT_EQ(pet.GetPetMovingSituation(), PetMovingSituation::Touching);
  }
  // Two slots must have separate PetCustomize components, or dressing one cat would also change
  // the other.
  EXPECT_NE(ModelOf(*cats.GetPetOfSlotIndex(0)->GetPetView()).GetComponent<PetCustomize>(),
            ModelOf(*cats.GetPetOfSlotIndex(1)->GetPetView()).GetComponent<PetCustomize>());
  // Each cat's presenter is built with the touch sounds in order.
  EXPECT_EQ(cats.GetPetOfSlotIndex(0)->GetTouchingPresenter().Sounds().size(), 3u);
}

TEST_F(PetViewsTest, PersonalitiesGoToSlotsInOrderAndFewerArePaddedWithCopiesOfTheAuthoredOnes) {
  const PetPersonality a{0.1f, 0.2f, 0.7f}, b{0.5f, 0.4f, 0.1f}, c{0.3f, 0.3f, 0.4f};
  // Exact comparison of floats is right here, because the expected values are copies of the same
  // literals and not results of arithmetic.
  auto same = [](const PetPersonality& x, const PetPersonality& y) {
    return x.runningProbability == y.runningProbability && x.walkingProbability == y.walkingProbability &&
           x.idlingProbability == y.idlingProbability;
  };
  {
    // The inner scope ends this RoomCats before the larger one is built in the same runtime. Two
    // slots take a and b, and c stays in the table unused.
    TestSupport::RoomCats room(runtime, 2, {{a, b, c}});
    EXPECT_TRUE(same(Mind(*room.container, 0).GetPersonality(), a));
    EXPECT_TRUE(same(Mind(*room.container, 1).GetPersonality(), b));
    EXPECT_EQ(room.personality->PetPersonalities.size(), 3u) << "more than the slots: left as they are";
  }
  TestSupport::RoomCats room(runtime, 12, {{a, b}}, PetRootTemplate(), ShippedPetRarityTemplateDefinitions(),
                             11);
  // The padding goes into the personality table itself, so its size must equal the number of slots
  // before the single slots are looked at.
  ASSERT_EQ(room.personality->PetPersonalities.size(), 12u);
  EXPECT_TRUE(same(Mind(*room.container, 0).GetPersonality(), a));
  EXPECT_TRUE(same(Mind(*room.container, 1).GetPersonality(), b));
  int copiesOfA = 0;
  // Slots 0 and 1 hold the authored entries, which leaves ten padded ones, 2 to 11. Each must
  // equal a or b in full, so a blend of the two would fail.
  for (int slot = 2; slot < 12; ++slot) {
    const auto& p = Mind(*room.container, slot).GetPersonality();
    EXPECT_TRUE(same(p, a) || same(p, b)) << slot;
    // Counting only the copies of a is enough: 0 would mean that every draw gave b, and 10 that
    // every draw gave a.
    copiesOfA += same(p, a) ? 1 : 0;
  }
  EXPECT_GT(copiesOfA, 0);
  EXPECT_LT(copiesOfA, 10) << "both authored entries are drawn with seed 11";
}

TEST_F(PetViewsTest, ARaritySwapDestroysTheOldModelAndTheContainerSeesTheNewParts) {
  TestSupport::RoomCats room(runtime, 2);
  auto& cats = *room.container;
  PetView& view = *cats.GetPetOfSlotIndex(1)->GetPetView();
  // Taken before the swap, because afterwards ModelOf would no longer be a sure way to reach the
  // old model. It is asked for its state before the next frame step.
  Engine::GameObject& old = ModelOf(view);
  cats.SetPetRarity(1, PetRarity::Star3);
  EXPECT_TRUE(old.IsDestroyed());
  // Lets a frame pass so that the destruction is finished before the children are counted and
  // child 0 is read as the new model.
  runtime.Step(1.0f / 60);
  ASSERT_EQ(view.GetSpawnPetAnchor()->ChildCount(), 1);
  Engine::GameObject& model = ModelOf(view);
  EXPECT_EQ(model.Name(), "PetStar3Model");
  // The container's getters and the presenters must follow the swap. A pointer remembered from the
  // old model would differ from the component found on the new one.
  EXPECT_EQ(cats.GetPetCustomize(1), model.GetComponent<PetCustomize>());
  EXPECT_EQ(cats.GetPetAnimatorPresenter(1)->View().GetAnimator(), model.GetComponent<Engine::Animator>());
  EXPECT_EQ(view.GetAnimatorView(), model.GetComponent<PetAnimatorView>());
  EXPECT_EQ(cats.GetPetOfSlotIndex(1)->GetTouchingPresenter().GetAnimatorView(), view.GetAnimatorView());
  // The new model has no cat's art until the slot is switched.
  EXPECT_EQ(MainTexture(cats, 1), "");
  // The first argument is the cat and the second the slot: cat 3 goes to slot 1. Swapping the
  // rarity changes the model alone, so this call is what brings the art.
  cats.SwitchPetSlot(3, 1);
  EXPECT_EQ(MainTexture(cats, 1), "PetTexture_Pudding");
  view.GetAnimatorView()->Walk();
  EXPECT_EQ(Face(cats, 1), "Face_Pudding_Normal");
  // The neighbour in slot 0 keeps its one-star model, so the swap is limited to the slot it names.
  EXPECT_EQ(ModelOf(*cats.GetPetOfSlotIndex(0)->GetPetView()).Name(), "PetStar1Model");
}

TEST_F(PetViewsTest, ARarityWithoutAModelLogsAndTakesTheOneStarModel) {
  // The table has an entry for Star1 only, so asking for Star5 finds nothing and must fall back.
  TestSupport::RoomCats room(
      runtime, 1, ShippedPetPersonalities(), PetRootTemplate(),
      PetRarityTemplateDefinitionTable({{PetRarity::Star1, PetModelTemplate(PetRarity::Star1)}}));
  // Capturing starts after the room is built, so the count of one belongs to the swap and not to
  // the creation of the cat.
  TestSupport::CapturedLog log;
  room.container->SetPetRarity(0, PetRarity::Star5);
  EXPECT_EQ(log.Count(Logging::LogLevelEnum::Error, "PetRarityTemplateDefinitionTable"), 1);
  runtime.Step(1.0f / 60);
  EXPECT_EQ(ModelOf(*room.container->GetPetOfSlotIndex(0)->GetPetView()).Name(), "PetStar1Model");
}

TEST_F(PetViewsTest, SlotsOutsideTheRoomRaiseAMessage) {
  TestSupport::RoomCats room(runtime, 2);
  auto& cats = *room.container;
  // Two cats make 0 and 1 the valid slots, so 2 is the first one too high and -1 the first too
  // low. The message gives the last valid index, not the amount.
  EXPECT_EQ(ThrownMessage<GameFramework::ArgumentOutOfRangeException>([&] { cats.GetPetOfSlotIndex(2); }),
            "pet slot 2 is outside the room's 0..1");
  EXPECT_EQ(ThrownMessage<GameFramework::ArgumentOutOfRangeException>([&] { cats.GetPetCustomize(-1); }),
            "pet slot -1 is outside the room's 0..1");
  EXPECT_THROW(cats.SetPetRarity(5, PetRarity::Star2), GameFramework::ArgumentOutOfRangeException);
  // Cat 0 is a valid choice here; it is the slot, 2, that is refused. Changing calls are held to
  // the same range as the getters.
  EXPECT_THROW(cats.SwitchPetSlot(0, 2), GameFramework::ArgumentOutOfRangeException);
}

// Keeps slot 0 at hand. The view is a bare pointer that the fixture does not own; it stays usable
// across calls because the presenter's view object remains while its model may be replaced.
struct PetPresenterTest : PetViewsTest {
  void SetUp() override {
    room = std::make_unique<TestSupport::RoomCats>(runtime, 2);
    pet = room->container->GetPetOfSlotIndex(0);
    view = pet->GetPetView();
  }
  std::unique_ptr<TestSupport::RoomCats> room;
  std::shared_ptr<PetPresenter> pet;
  PetView* view = nullptr;
};

TEST_F(PetPresenterTest, UpdateRulesForHiddenStandingByAndTouchedCats) {
  auto& touching = pet->GetTouchingPresenter();
  // The frame time the cat's animator view has been given.
  auto updates = [&] {
    // The processor's played time serves as a meter: it grows by the frame time whenever the
    // animator view is updated, and stays put when the update is skipped.
    return view->GetAnimatorView()->GetChangePetSlotAnimationProcessor().GetPlayedTime();
  };
  auto position = [&] { return view->GetTransform().Position(); };
  // Walking only, so that every update moves the cat.
  pet->SetPersonality({0, 1, 0});
  room->container->HideAllPets();
  const Vector3 start = position();
  // Half a second goes by while the cat is hidden. Neither its position nor its animation time may
  // take any of it.
  room->container->OnUpdate(0.5f);
  EXPECT_TRUE(position() == start) << "a hidden cat stands still";
  EXPECT_EQ(updates(), 0.0f);
  // The list names the cats to show, so slot 1, which is not in it, stays hidden.
  room->container->SetActivePetBySlotIds({0});
  EXPECT_TRUE(pet->IsActive());
  EXPECT_FALSE(room->container->GetPetOfSlotIndex(1)->IsActive());
  room->container->OnUpdate(0.1f);
  EXPECT_FALSE(position() == start) << "its mind walks it";
  // The value is 0.1 and not 0.6: the half second spent hidden is dropped, not caught up on.
  EXPECT_FLOAT_EQ(updates(), 0.1f);

  // Standing by splits the update in two: the mind goes on and may move the cat, while the
  // animator view gets no time. The meter therefore stays at 0.1 after another 0.1 has passed.
  pet->StandByForInteraction();
  EXPECT_EQ(view->GetAnimatorView()->GetAnimator()->GetCurrentAnimatorStateInfo(0).name, "IdleStand");
  const Vector3 standingBy = position();
  room->container->OnUpdate(0.1f);
  EXPECT_FALSE(position() == standingBy) << "the mind still runs at the dock";
  EXPECT_FLOAT_EQ(updates(), 0.1f) << "the view does not";
  pet->SetFree();

  // A running touch: its id is cleared once the animator is in a touch state, and both timers advance.
  view->GetTouchColliderView()->InvokePlayerTouchPetEvent();
  auto* animator = view->GetAnimatorView()->GetAnimator();
  // The id is kept for comparison, as the test does not count on a certain touch being picked.
  // Zero means that no touch is waiting, so a running one must be above it.
  const int touchId = animator->GetInteger("TouchID");
  EXPECT_GT(touchId, 0);
  int invoked = 0;
  // The delay equals the next frame time, so the action must run in that very update: it is due
  // when the elapsed time reaches the delay, not a frame later.
  pet->GetEventInvoker().Invoke(GameFramework::Timer::Action([&] { ++invoked; }), 0.1f);
  room->container->OnUpdate(0.1f);
  EXPECT_EQ(animator->GetInteger("TouchID"), touchId) << "not yet in a touch state";
  EXPECT_EQ(invoked, 1);
  // Puts the animator straight into a touch state. Only then may the next update set the id back
  // to 0; until that point it has to stay, as the check above shows.
  animator->Play("FallDownTouchAction");
  room->container->OnUpdate(0.1f);
  EXPECT_EQ(animator->GetInteger("TouchID"), 0);
  // Together with the two updates above this makes 0.1 + 0.1 + 3.3 = 3.5 seconds since the touch,
  // a little more than the 3.45 that other tests use to outlast one.
  room->container->OnUpdate(3.3f);
  EXPECT_FALSE(touching.IsPetInTouchingAnimation()) << "the touch's own timer ran out";
}

TEST_F(PetPresenterTest, ShowAndHideSwitchTheCatAndStopItsParticles) {
  view->PlayHeartEffect();
  // Both effects are started first, so that finding them stopped after Hide is the work of Hide.
  view->GetNoticeParticle()->Play();
  pet->Hide();
  EXPECT_FALSE(pet->IsActive());
  EXPECT_FALSE(view->GetGameObject().ActiveSelf());
  EXPECT_FALSE(view->GetHeartParticle()->IsPlaying());
  EXPECT_FALSE(view->GetNoticeParticle()->IsPlaying());
  // From here the container's calls by slot are used instead of the presenter's own, and they must
  // switch the same object.
  room->container->ShowPetView(0);
  EXPECT_TRUE(pet->IsActive());
  EXPECT_TRUE(view->GetGameObject().ActiveSelf());
  room->container->HideSlotPet(0);
  EXPECT_FALSE(view->GetGameObject().ActiveSelf());
}

TEST_F(PetPresenterTest, AViewDestroyedMeanwhileIsLoggedAndRaisedWithTheCatsName) {
  view->GetGameObject().Destroy();
  // Hide and Show both check the view before they use it. Each failed call logs one error with the
  // same text that it throws, which makes two in all.
  TestSupport::CapturedLog log;
  EXPECT_EQ(ThrownMessage<GameFramework::ArgumentException>([&] { pet->Hide(); }), "Pet0 is disappear.");
  EXPECT_EQ(ThrownMessage<GameFramework::ArgumentException>([&] { pet->Show(); }), "Pet0 is disappear.");
  EXPECT_EQ(log.Count(Logging::LogLevelEnum::Error, "Pet0 is disappear."), 2);
  EXPECT_TRUE(pet->IsActive()) << "the flag is left as it was";
}

TEST_F(PetPresenterTest, DockParentingKeepsOnlyTheYawAndLeavingTheDockRestoresTheSlotParentAtUnitScale) {
  // The dock is scaled by 2 on purpose: if any of that scale stayed on the cat after it left, the
  // comparison with unit scale at the end would fail.
  auto& dock = runtime.CreateObject("Dock");
  dock.GetTransform().SetPosition({2, 0, 1});
  dock.GetTransform().SetLocalScale({2, 2, 2});
  view->GetTransform().SetPosition({1, 0, 1});
  view->GetTransform().SetEulerAngles({20, 70, -15});
  pet->TraceDock(&dock.GetTransform());
  EXPECT_EQ(view->GetTransform().Parent(), &dock.GetTransform());
  // The cat came with a pitch of 20, a yaw of 70 and a roll of -15. Only the yaw survives, so it
  // stands upright at the dock and still faces the same way.
  const Vector3 euler = view->GetTransform().EulerAngles();
  EXPECT_NEAR(euler.x, 0, 1e-3);
  EXPECT_NEAR(euler.z, 0, 1e-3);
  EXPECT_NEAR(euler.y, 70, 0.5);
  EXPECT_TRUE(view->GetTransform().Position() == Vector3(0, 0, 0));
  EXPECT_TRUE(pet->GetPersonalityHandler().IsTracingTarget());

  // With walking as the only possible action, any action the mind picks shows as a change of
  // position. The two updates below rely on this.
  pet->SetPersonality({0, 1, 0});
  pet->TraceDock(nullptr);
  EXPECT_EQ(view->GetTransform().Parent(), &room->table->GetTransform());
  EXPECT_TRUE(view->GetTransform().LocalScale() == Vector3::One());
  EXPECT_FALSE(pet->GetPersonalityHandler().IsTracingTarget());
  const Vector3 left = view->GetTransform().Position();
  pet->OnUpdate(0.1f);
  EXPECT_TRUE(view->GetTransform().Position() == left)
      << "a dock trace never lets the mind pick its next action";
  pet->TraceTarget(nullptr);
  pet->OnUpdate(0.1f);
  EXPECT_FALSE(view->GetTransform().Position() == left) << "a trace of nothing does: it walks";
}

TEST_F(PetPresenterTest, AreaDataMinusOneKeepsTheMoveBox) {
  auto& otherBox = runtime.CreateObject("Area3");
  auto* boundary = otherBox.AddComponent<GameLogic::FacilitySystem::MoveBoundary>();
  room->areas->SetBoundary(3, boundary);
  auto& mind = pet->GetPersonalityHandler();
  // Confirms the starting box, that of area 0, so that the later comparisons show a real change.
  ASSERT_EQ(mind.GetMoveBoundary(), room->areas->GetBoundary(0));
  pet->SetAreaData(3);
  EXPECT_EQ(mind.GetMoveBoundary(), boundary);
  EXPECT_EQ(pet->GetAreaId(), 3);
  // The id is stored even though it stands for no box. After this call the area id and the move
  // box no longer belong together: the id reads -1 and the box is still that of area 3.
  pet->SetAreaData(-1);
  EXPECT_EQ(mind.GetMoveBoundary(), boundary);
  EXPECT_EQ(pet->GetAreaId(), -1);
}

TEST_F(PetPresenterTest, TheMindsSituationReachesThePhysicsViewAndKeepsAFacilityCatFromWalkingOff) {
  auto* physics = view->GetPhysicsView();
  // A touched cat walks or runs off once its touch animation has played.
  view->GetTouchColliderView()->InvokePlayerTouchPetEvent();
  EXPECT_EQ(physics->GetPetMovingSituation(), PetMovingSituation::Touching);
  // Long enough for the touch animation to play out in one update. Its end is what turns Touching
  // into RandomMoving.
  pet->OnUpdate(3.45f);
  EXPECT_EQ(physics->GetPetMovingSituation(), PetMovingSituation::RandomMoving);
  // The physics view's contacts reach the mind: a bumped facility sends the cat running off.
  auto& facility = runtime.CreateObject("Facility");
  facility.SetTag("Facility");
  auto* block = facility.AddComponent<Engine::BoxCollider>();
  // Goes back to Touching so that the RandomMoving expected after the contact can only come from
  // the contact.
  pet->SetPetMovingSituation(PetMovingSituation::Touching);
  physics->OnCollisionEnter(*block);
  EXPECT_EQ(physics->GetPetMovingSituation(), PetMovingSituation::RandomMoving);
  // At a facility a touch neither walks nor runs the cat off.
  pet->SetPetMovingSituation(PetMovingSituation::Facility);
  view->GetTouchColliderView()->InvokePlayerTouchPetEvent();
  // The same touch and the same time as above, with the other outcome: the Facility situation must
  // outlive the end of the touch.
  pet->OnUpdate(3.45f);
  EXPECT_EQ(pet->GetPetMovingSituation(), PetMovingSituation::Facility);
  // The view's cancel-trace is a trace of nothing.
  pet->TraceDock(&facility.GetTransform());
  view->OnCancelTrace();
  EXPECT_FALSE(pet->GetPersonalityHandler().IsTracingTarget());
}

TEST_F(PetPresenterTest, CollidersSwitchTogetherAndTheTouchColliderAlone) {
  // An empty list would let the loops below pass without checking a single collider.
  ASSERT_FALSE(view->GetPetColliders().empty());
  pet->ClosePetColliders();
  for (auto* collider : view->GetPetColliders()) EXPECT_FALSE(collider->IsEnabled());
  pet->OpenPetColliders();
  // Closed through the view and opened through the presenter: both ways must act on the same
  // collider.
  view->CloseTouchPetCollider();
  EXPECT_FALSE(view->GetTouchColliderView()->GetCollider()->IsEnabled());
  pet->OpenTouchPetCollider();
  EXPECT_TRUE(view->GetTouchColliderView()->GetCollider()->IsEnabled());
}

TEST_F(PetPresenterTest, StatusResetFreesEveryShownCatOffItsDockAtARandomPointOfTheBoxAndWalksItOff) {
  // The initializer wants a shared pointer, but the boundary belongs to the room. The non-owning
  // wrapper keeps the initializer from deleting it.
  auto moveBoundary = Engine::DI::NonOwning(room->areas->GetBoundary(0));
  PetStatusInitializer initializer(room->container, moveBoundary, room->random);
  initializer.SetUp();
  auto other = room->container->GetPetOfSlotIndex(1);
  other->Hide();
  auto& dock = runtime.CreateObject("Dock");
  // Brings the cat into a state with everything to undo: busy at a facility, standing by, parented
  // to a dock, colliders off, without an area and stopped.
  pet->InteractiveFacility();
  pet->StandByForInteraction();
  pet->TraceDock(&dock.GetTransform());
  pet->ClosePetColliders();
  pet->SetAreaData(-1);
  other->SetAreaData(-1);
  pet->ForceStop();
  other->ForceStop();

  // This step reaches every cat, hidden ones too, which is why the other cat ends in area 0. The
  // status reset after it passes hidden cats by.
  initializer.InitializePetBoundaryToArea0();
  initializer.InitializeAllPetStatus();
  EXPECT_EQ(pet->GetAreaId(), 0);
  EXPECT_EQ(other->GetAreaId(), 0);
  EXPECT_FALSE(pet->IsInteractiveFacility());
  EXPECT_FALSE(pet->IsStandByForInteraction());
  for (auto* collider : view->GetPetColliders()) EXPECT_TRUE(collider->IsEnabled());
  EXPECT_EQ(view->GetTransform().Parent(), &room->table->GetTransform());
  // The point is drawn at random, so only the limits of the box can be checked: x from -3 to 3 and
  // z from -2 to 2.
  const Vector3 p = view->GetTransform().Position();
  EXPECT_GE(p.x, -3);
  EXPECT_LE(p.x, 3);
  EXPECT_GE(p.z, -2);
  EXPECT_LE(p.z, 2);
  EXPECT_FALSE(pet->GetPersonalityHandler().IsTracingTarget());
  EXPECT_EQ(pet->GetPetMovingSituation(), PetMovingSituation::RandomMoving) << "walking off";
  EXPECT_EQ(other->GetPetMovingSituation(), PetMovingSituation::Facility) << "a hidden cat is skipped";
}

TEST_F(PetPresenterTest, IdleCatsAreTheOtherShownFreeCatsOfTheSameArea) {
  // A second room beside the fixture's own. The getter is given this container, so the fixture's
  // two cats must not turn up in its answers.
  TestSupport::RoomCats five(runtime, 5);
  auto& cats = *five.container;
  IdlePetGetter getter(five.container);
  auto slot = [&](int i) { return cats.GetPetOfSlotIndex(i); };
  // Each of these three cats fails a different condition: 1 is hidden, 2 is at a facility and 3 is
  // in another area. Only 0 and 4 are left, and since a cat is never in its own answer, each finds
  // just the other.
  slot(1)->Hide();
  slot(2)->SetPetMovingSituation(PetMovingSituation::Facility);
  slot(3)->SetAreaData(2);
  std::vector<int> idle;
  for (const auto& p : getter.GetIdlePets(*slot(0))) idle.push_back(p->GetPetSlotIndex());
  EXPECT_EQ(idle, (std::vector<int>{4}));
  idle.clear();
  for (const auto& p : getter.GetIdlePets(*slot(4))) idle.push_back(p->GetPetSlotIndex());
  EXPECT_EQ(idle, (std::vector<int>{0}));
}

TEST(FaceChangerViewTest, TheWarehousesTextureAtTheIdBecomesTheBodysMainTexture) {
  Engine::Runtime runtime;
  auto& object = runtime.CreateObject("FaceChangerView");
  auto* warehouse = object.AddComponent<TextureWarehouse>();
  warehouse->SetTextures({PetTexture("smile"), PetTexture("wink")});
  auto* changer = object.AddComponent<FaceChangerView>();
  // The test keeps its own share of the material, so it can read what the changer writes to it.
  auto body = std::make_shared<PetSkinMaterial>();
  changer->SetParts(body);
  changer->SetEmotionTexture(warehouse);
  changer->ChangeToEmotion(1);
  EXPECT_EQ(body->GetTexture("_MainTex").Name(), "wink");
  // Two textures make 1 the last valid id. The lookup fails before the material is written, so the
  // earlier texture stays.
  EXPECT_THROW(changer->ChangeToEmotion(2), GameFramework::IndexOutOfRangeException);
  EXPECT_EQ(body->GetTexture("_MainTex").Name(), "wink");
}

}  // namespace
