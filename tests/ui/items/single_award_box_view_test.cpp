/*
 * Assembles one award box with its animator, two open buttons, texts and effect objects, and
 * checks that calls on the box reach the right part. The constructor hands the parts over but
 * leaves SetUp to the tests, so that one of them can take a part away first. Calls about the free
 * button, the paid button and the price end in the button view, the others in the box's own parts.
 * Results are read from the parts themselves: active flags, texts, the animator's state name and
 * the rotation flag.
 */
#include "ui/items/single_award_box_view.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphics.h"
#include "engine/ui/selectables.h"
#include "framework/animators/rotation_components.h"
#include "framework/exceptions.h"
#include "rewards/views/treasure_open_button_view.h"
#include "ui/widgets/ui_button_view.h"

namespace {

using GameLogic::RewardSystem::TreasureOpenButtonView;

// One box with every part, as the treasure panel's template gives it.
struct AwardBoxTest : ::testing::Test {
  AwardBoxTest() {
    Engine::GameObject& root = runtime.CreateObject("SingleAwardBoxView");
    view = root.AddComponent<GameUI::SingleAwardBoxView>();
    Engine::AnimatorSettings settings;
    // The animation calls are checked by state name, so Init, OpenBox and Unlock must exist here
    // with exactly these spellings.
    settings.layers.push_back(
        {.states = {{.name = "Idle"}, {.name = "Init"}, {.name = "OpenBox"}, {.name = "Unlock"}}});
    animator = root.AddComponent<Engine::Animator>(settings);
    Engine::GameObject& buttons = root.CreateChild("treasureBoxBtn_");
    openButtons = buttons.AddComponent<TreasureOpenButtonView>();
    TreasureOpenButtonView::Parts buttonParts{
        Button("freeBtn_", buttons), Button("paymentBtn_", buttons), Text("paymentAmount_", buttons),
        buttons.CreateChild("paymentTypeImage_").AddComponent<Engine::UI::Image>()};
    // The button view needs its parts before the box is set up, because setting up the box already
    // leaves one button shown and the other hidden.
    openButtons->SetParts(buttonParts);
    free = buttonParts.freeBtn;
    payment = buttonParts.paymentBtn;
    paymentAmount = buttonParts.paymentAmount;
    parts.animator = animator;
    parts.effectsObjects = {&root.CreateChild("Effect0"), &root.CreateChild("Effect1")};
    parts.rotateAwardEffects =
        root.CreateChild("Rotate").AddComponent<GameFramework::Animators::ObjectRotater>();
    parts.awardImage = root.CreateChild("awardImage_").AddComponent<Engine::UI::Image>();
    parts.awardAmount = Text("awardAmount_", root);
    parts.unlockScoreText = Text("unlockScoreText_", root);
    parts.boxStatusTxt = Text("boxStatusTxt_", root);
    parts.treasureBoxBtn = openButtons;
    view->SetParts(parts);
  }
  GameUI::UIButtonView* Button(const std::string& name, Engine::GameObject& parent) {
    Engine::GameObject& o = parent.CreateChild(name);
    o.AddComponent<Engine::UI::Button>();
    o.AddComponent<Engine::UI::Image>();
    return o.AddComponent<GameUI::UIButtonView>();
  }
  static Engine::UI::Text* Text(const std::string& name, Engine::GameObject& parent) {
    return parent.CreateChild(name).AddComponent<Engine::UI::Text>();
  }
  std::string State() const { return animator->GetCurrentAnimatorStateInfo(0).name; }

  Engine::Runtime runtime;
  GameUI::SingleAwardBoxView* view = nullptr;
  Engine::Animator* animator = nullptr;
  TreasureOpenButtonView* openButtons = nullptr;
  GameUI::UIButtonView* free = nullptr;
  GameUI::UIButtonView* payment = nullptr;
  Engine::UI::Text* paymentAmount = nullptr;
  // Kept after the constructor so that tests can look at the parts, or change one and call
  // SetParts again.
  GameUI::SingleAwardBoxView::Parts parts;
};

TEST_F(AwardBoxTest, SetUpShowsThePaidButtonAndEachButtonOpensInTurn) {
  view->SetUp();
  // The paid button is the default after set-up, and opening either button closes the other, so
  // one of the two shows at a time.
  EXPECT_TRUE(payment->IsActive());
  EXPECT_FALSE(free->IsActive());
  view->OpenFreeBtn();
  EXPECT_TRUE(free->IsActive());
  EXPECT_FALSE(payment->IsActive());
  view->OpenPaymentBtn();
  EXPECT_TRUE(payment->IsActive());
  EXPECT_FALSE(free->IsActive());
  // Hides the object that holds both buttons, so neither can be seen whichever was open.
  view->CloseTreasureBtn();
  EXPECT_FALSE(openButtons->IsActive());
  view->OpenTreasureBtn();
  EXPECT_TRUE(openButtons->IsActive());

  std::vector<std::string> clicked;
  auto paid = view->RegisterOnClickPaymentBtnEvent([&] { clicked.push_back("paid"); });
  auto gratis = view->RegisterOnClickFreeBtn([&] { clicked.push_back("free"); });
  runtime.Extension<Engine::UI::EventSystem>().Click(payment->GetGameObject());
  // Must come before the second click, because the free button is inactive until then.
  view->OpenFreeBtn();
  runtime.Extension<Engine::UI::EventSystem>().Click(free->GetGameObject());
  EXPECT_EQ(clicked, (std::vector<std::string>{"paid", "free"}));
}

TEST_F(AwardBoxTest, TextsAnimationsAndEffects) {
  view->SetUp();
  view->SetUnlockScore(300);
  view->SetAwardAmount(0);
  view->SetPaymentAmount(25);
  view->SetBoxStatus("Ready");
  // The unlock score carries a suffix; the award and payment amounts are bare numbers, and zero is
  // written out as 0 and not left blank.
  EXPECT_EQ(parts.unlockScoreText->GetText(), "300分");
  EXPECT_EQ(parts.awardAmount->GetText(), "0");
  EXPECT_EQ(paymentAmount->GetText(), "25");
  EXPECT_EQ(parts.boxStatusTxt->GetText(), "Ready");

  view->PlayInitAnimation();
  EXPECT_EQ(State(), "Init");
  view->PlayOpenBoxAnimation();
  EXPECT_EQ(State(), "OpenBox");
  view->Unlock();
  EXPECT_EQ(State(), "Unlock");

  view->StartRotateEffects();
  EXPECT_TRUE(parts.rotateAwardEffects->IsRotating());
  view->StopRotateEffects();
  EXPECT_FALSE(parts.rotateAwardEffects->IsRotating());
  view->ActiveEffects(false);
  for (auto* effect : parts.effectsObjects) EXPECT_FALSE(effect->ActiveSelf());
  view->ActiveEffects(true);
  for (auto* effect : parts.effectsObjects) EXPECT_TRUE(effect->ActiveSelf());
}

TEST_F(AwardBoxTest, ABoxWithoutItsOpenButtonsFailsItsSetUp) {
  // Takes one part out of an otherwise complete set, so the exception can be traced to the missing
  // button view.
  parts.treasureBoxBtn = nullptr;
  view->SetParts(parts);
  EXPECT_THROW(view->SetUp(), GameFramework::NullReferenceException);
}

}  // namespace
