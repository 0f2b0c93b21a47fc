// The bubble layer: each slot's bubbles over its cat on the canvas, nearer cats on top, taps once a showing.
#include "bubbles/pet_bubble_presenter.h"

#include <gtest/gtest.h>

#include <memory>

#include "bubbles/pet_bubble_model.h"
#include "bubbles/views/pet_bubble_views.h"
#include "engine/camera/camera.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/transform.h"
#include "engine/ui/canvas.h"
#include "framework/exceptions.h"
#include "petroom/definitions/pet_editor_settings.h"
#include "ui/widgets/ui_button_view.h"

namespace {

using namespace GameLogic::PetBubbleSystem;

// Wraps a raw pointer in a shared_ptr whose deleter does nothing, for an object that something
// else owns. The caller must keep the object alive for as long as any copy of the pointer is used.
template <class T>
std::shared_ptr<T> Borrowed(T* object) {
  return std::shared_ptr<T>(object, [](T*) {});
}

// Builds the layer as a small scene: a canvas, a camera, one anchor transform per slot in place of
// a cat, and the view made from its template. Tests ask the presenter to open or close bubbles and
// move the anchors, then call runtime.Step(), because visibility, position and draw order are
// brought up to date in the step and not at the call. Reads of a unit before the next step
// therefore show the previous state.
struct BubbleLayer : ::testing::Test {
  static constexpr int kSlots = 3;
  void SetUp() override {
    Engine::GameObject& canvasObject = runtime.CreateObject("PetRoomEffectCanvas");
    canvasRect = canvasObject.AddComponent<Engine::RectTransform>();
    canvasObject.AddComponent<Engine::UI::Canvas>();
    camera = runtime.CreateObject("Camera").AddComponent<Engine::Camera>();
    for (int i = 0; i < kSlots; ++i)
      anchors[i] = &runtime.CreateObject("Anchor" + std::to_string(i)).GetTransform();
    // The presenter is built around this view, so the view is created and set up first.
    view = PetBubbleViewTemplate().InstantiateAs<PetBubbleView>(canvasObject);
    view->SetUp();
    // These three numbers give the lifts expected in the distance test: growth by ratio, held
    // between 0 and 20.
    offset->distanceRatio = 10;
    offset->dockMinHeightOffset = 0;
    offset->dockMaxHeightOffset = 20;
    amount->PetAmount = kSlots;
    presenter = std::make_shared<PetBubblePresenter>(Borrowed<IPetBubbleView>(view), model, offset,
                                                     std::make_shared<BubbleHierarchyIndexSorter>(), amount);
    // The canvas and camera are handed over before SetUp, and the cats' transforms after it.
    presenter->SetCanvasRectTransform(canvasRect);
    presenter->SetLookCanvasCamera(camera);
    presenter->SetUp();
    for (int i = 0; i < kSlots; ++i) presenter->SetPetTransform(i, anchors[i]);
  }
  // The cat at (x, 0, z) in front of the camera at the origin.
  void Place(int slot, float x, float z) { anchors[slot]->SetPosition({x, 0, z}); }
  PetAwardCreditBubbleUnitView& Credit(int slot) const {
    return *view->GetBubbleCombinationView()[static_cast<std::size_t>(slot)].creditBubble;
  }
  PetConversationBubbleUnitView& Conversation(int slot) const {
    return *view->GetBubbleCombinationView()[static_cast<std::size_t>(slot)].conversationBubble;
  }
  // Looks at the unit's own active flag, so hiding the layer above it does not by itself count as
  // hiding the unit.
  bool Shown(const GameFramework::ScreenViewBase& unit) const { return unit.GetGameObject().ActiveSelf(); }
  // Finds the button by its child name, so renaming that child in the template breaks the tap
  // test.
  GameUI::UIButtonView& CreditButton(int slot) const {
    return *Credit(slot)
                .GetGameObject()
                .FindChild("clickBubbleButton_")
                ->GetComponent<GameUI::UIButtonView>();
  }

  // Declared first and so destroyed last, after the presenter that merely borrows the view living
  // in this runtime.
  Engine::Runtime runtime;
  Engine::RectTransform* canvasRect = nullptr;
  Engine::Camera* camera = nullptr;
  Engine::Transform* anchors[kSlots]{};
  PetBubbleView* view = nullptr;
  std::shared_ptr<PetBubbleModel> model = std::make_shared<PetBubbleModel>();
  std::shared_ptr<PetBubbleOffset> offset = std::make_shared<PetBubbleOffset>();
  std::shared_ptr<GameLogic::PetRoomSystem::PetInRoomAmountSetting> amount =
      std::make_shared<GameLogic::PetRoomSystem::PetInRoomAmountSetting>();
  std::shared_ptr<PetBubblePresenter> presenter;
};

TEST_F(BubbleLayer, BuildsOneHiddenPairPerSlotWithConversationsDrawnAboveCoins) {
  Engine::GameObject& layer = view->GetGameObject();
  // An assertion that stops the test, since the child lookups that follow need both parents to
  // exist.
  ASSERT_EQ(layer.ChildCount(), 2);
  EXPECT_EQ(layer.GetChild(0).Name(), "CreditBubbleParent");
  // Later siblings draw over earlier ones, so index 1 puts all conversation bubbles above all coin
  // bubbles, whatever the order of the cats.
  EXPECT_EQ(layer.GetChild(1).Name(), "ConversationBubbleParent");
  for (int i = 0; i < kSlots; ++i) {
    EXPECT_EQ(Credit(i).GetGameObject().Name(), "PetAwardCreditBubbleUnitView" + std::to_string(i));
    EXPECT_EQ(Conversation(i).GetGameObject().Name(), "PetConversationBubbleUnitView" + std::to_string(i));
    EXPECT_EQ(Credit(i).GetTransform().LocalScale(), Engine::Vector3(0.5f, 0.5f, 1));
    EXPECT_FALSE(Shown(Credit(i)));
    EXPECT_FALSE(Shown(Conversation(i)));
  }
  EXPECT_FLOAT_EQ(presenter->GetBubbleAnimationDuration(), 1.0f);
}

TEST_F(BubbleLayer, LiftGrowsWithDistanceWithinItsBounds) {
  // Distance 1 falls between the bounds and lifts by 8, distance 3 is held at the upper bound of
  // 20, and 0.1 at the lower bound of 0.
  struct Case {
    float distance;
    float lift;
  } cases[] = {{1, 8}, {3, 20}, {0.1f, 0}};
  // Opened once for all cases; the open flag lasts across steps while the cat moves.
  presenter->OpenCreditBubble(0);
  for (const auto& c : cases) {
    Place(0, 0, c.distance);
    runtime.Step();
    ASSERT_TRUE(Shown(Credit(0))) << c.distance;
    // Straight ahead: the screen's centre, which is the canvas's centre.
    EXPECT_NEAR(Credit(0).GetGameObject().GetRectTransform()->AnchoredPosition().x, 0, 1e-3) << c.distance;
    EXPECT_NEAR(Credit(0).GetGameObject().GetRectTransform()->AnchoredPosition().y, c.lift, 1e-3)
        << c.distance;
  }
}

TEST_F(BubbleLayer, ACatBehindTheCameraShowsNeitherBubbleAndKeepsItsDrawOrder) {
  Place(0, 0, 2);
  Place(1, 0, 4);
  presenter->OpenCreditBubble(0);
  // The presenter shows both bubbles of a slot if told to. Keeping them apart is the activator's
  // work.
  presenter->ShowConversationBubble(0);
  presenter->OpenCreditBubble(1);
  runtime.Step();
  ASSERT_EQ(Credit(1).GetGameObject().GetSiblingIndex(), 0);  // the farther one below
  // A negative z puts the cat behind the camera. Its open flag is left alone, which is why it can
  // return later without a second OpenCreditBubble.
  Place(1, 0, -4);
  runtime.Step();
  EXPECT_FALSE(Shown(Credit(1)));
  EXPECT_TRUE(Shown(Credit(0)));
  EXPECT_TRUE(Shown(Conversation(0)));
  // Not placed: the sorter leaves it where it was.
  const int before = Credit(1).GetGameObject().GetSiblingIndex();
  presenter->CloseCreditBubble(0);
  presenter->HideConversationBubble(0);
  runtime.Step();
  EXPECT_FALSE(Shown(Credit(0)));
  EXPECT_EQ(Credit(1).GetGameObject().GetSiblingIndex(), before);
  presenter->OpenCreditBubble(0);
  Place(0, 0, 5);
  // In front again: shown at once, the flags having stayed.
  Place(1, 0, 1);
  runtime.Step();
  EXPECT_TRUE(Shown(Credit(1)));
  EXPECT_EQ(Credit(1).GetGameObject().GetSiblingIndex(), 1);
  // The conversation bubble of slot 1 was never opened, yet it takes the same index: the order is
  // applied to both kinds together.
  EXPECT_EQ(Conversation(1).GetGameObject().GetSiblingIndex(), 1);
}

TEST_F(BubbleLayer, NearerCatsDrawOnTopAndEqualDistancesKeepSlotOrder) {
  for (int i = 0; i < kSlots; ++i) presenter->OpenCreditBubble(i);
  // Slots 0 and 1 mirror each other at x = 1 and -1, so they are equally far away, and slot 2 is
  // the farthest. From back to front that gives 2, 0, 1, with the lower slot behind in the tie.
  Place(0, 1, 2);
  Place(1, -1, 2);
  Place(2, 0, 6);
  runtime.Step();
  EXPECT_EQ(Credit(2).GetGameObject().GetSiblingIndex(), 0);
  EXPECT_EQ(Credit(0).GetGameObject().GetSiblingIndex(), 1);
  EXPECT_EQ(Credit(1).GetGameObject().GetSiblingIndex(), 2);
  // Slot 2 is now the nearest and moves to the front, while the tied pair keeps its order.
  Place(2, 0, 1);
  runtime.Step();
  EXPECT_EQ(Credit(0).GetGameObject().GetSiblingIndex(), 0);
  EXPECT_EQ(Credit(1).GetGameObject().GetSiblingIndex(), 1);
  EXPECT_EQ(Credit(2).GetGameObject().GetSiblingIndex(), 2);
}

TEST_F(BubbleLayer, ACoinBubbleTakesOneTapPerFrameWhileShown) {
  int taps = 0;
  // Registered before the bubble opens, so the zero count that follows is due to the bubble being
  // hidden, not to a missing listener.
  presenter->RegisterCreditBubbleClickEvent(0, [&] { ++taps; });
  Place(0, 0, 2);
  CreditButton(0).InvokeOnClick();
  EXPECT_EQ(taps, 0);  // not shown yet
  presenter->OpenCreditBubble(0);
  runtime.Step();
  CreditButton(0).InvokeOnClick();
  // A second tap in the same frame is dropped; the next step makes the button accept one again.
  CreditButton(0).InvokeOnClick();
  EXPECT_EQ(taps, 1);
  runtime.Step();
  CreditButton(0).InvokeOnClick();
  EXPECT_EQ(taps, 2);
}

TEST_F(BubbleLayer, TheHiddenLayerKeepsItsFlagsAndPausesItsStep) {
  Place(0, 0, 2);
  presenter->Hide();
  // The request is stored although the layer is hidden. The step leaves the unit inactive, and the
  // first step after Show() applies it.
  presenter->ShowConversationBubble(0);
  runtime.Step();
  EXPECT_FALSE(Shown(Conversation(0)));
  presenter->Show();
  runtime.Step();
  EXPECT_TRUE(Shown(Conversation(0)));
  // Closing after the layer is back shows that the step has resumed for hiding as well as for
  // showing.
  presenter->HideConversationBubble(0);
  runtime.Step();
  EXPECT_FALSE(Shown(Conversation(0)));
}

TEST(BubbleViews, AMissingTemplateIsAnUnsetReferenceAtSetUp) {
  Engine::Runtime runtime;
  Engine::GameObject& object = runtime.CreateObject("PetBubbleView");
  // Adding the component directly, instead of instantiating the template, leaves its template
  // references empty.
  auto* view = object.AddComponent<PetBubbleView>();
  // The rect transform is supplied so that it is not the unset reference behind the exception.
  view->SetRectTransform(object.AddComponent<Engine::RectTransform>());
  EXPECT_THROW(view->SetUp(), GameFramework::NullReferenceException);
}

}  // namespace
