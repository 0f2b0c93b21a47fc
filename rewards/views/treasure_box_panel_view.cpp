#include "rewards/views/treasure_box_panel_view.h"

#include <algorithm>
#include <string>

#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/graphics.h"
#include "framework/animators/rotation_components.h"
#include "framework/audio/audio_clips.h"
#include "framework/audio/audio_players.h"
#include "framework/exceptions.h"
#include "framework/numbers/ui_number.h"
#include "framework/timer/delay_event_trigger.h"
#include "framework/toolkit/object_checker.h"
#include "petroom/holders/room_holders.h"
#include "rewards/views/treasure_open_button_view.h"
#include "ui/items/single_award_box_view.h"
#include "ui/widgets/ui_button_view.h"
#include "ui/world/effect_players.h"

namespace GameLogic::RewardSystem {

namespace {
constexpr float kNoFreeSeconds = 3.7f;
constexpr int kNumberDigits = 6;
constexpr int kThirdBox = 2;
}  // namespace

void TreasureBoxPanelView::SetUpHook_() {
  using GameFramework::ObjectChecker;
  ObjectChecker::CheckNull(rectTransform_);
  for (GameUI::SingleAwardBoxView* box : parts_.singleAwardBoxView) ObjectChecker::CheckNull(box);
  ObjectChecker::CheckNull(parts_.thirdBoxParticle);
  ObjectChecker::CheckNull(parts_.nextButton);
  ObjectChecker::CheckNull(parts_.skipButton);
  ObjectChecker::CheckNull(parts_.treasureBoxNumber);
  ObjectChecker::CheckNull(parts_.noFreeAnimator);
  ObjectChecker::CheckNull(parts_.progressBarEndAnimator);
  for (Engine::GameObject* bar : parts_.adjustBars) bar->SetActive(false);
  for (GameUI::SingleAwardBoxView* box : parts_.singleAwardBoxView) box->SetUp();
  parts_.treasureBoxNumber->SetUp();
  parts_.nextButton->SetUp();
  parts_.skipButton->SetUp();
  parts_.noFreeAnimator->SetUp();
  parts_.noFreeAnimator->Close();
  // Placed straight on the statement canvas, the panel waits hidden until the check-out opens it.
  ScreenViewBase::Hide();
}

GameUI::SingleAwardBoxView& TreasureBoxPanelView::Box_(int index) const {
  if (index < 0 || index >= kBoxCount) {
    throw GameFramework::IndexOutOfRangeException("treasure box " + std::to_string(index) + " of " +
                                                  std::to_string(kBoxCount));
  }
  return *parts_.singleAwardBoxView[static_cast<std::size_t>(index)];
}

int TreasureBoxPanelView::Clamp_(int count) { return std::clamp(count, 0, kBoxCount); }

void TreasureBoxPanelView::InitTreasureBox() {
  for (GameUI::SingleAwardBoxView* box : parts_.singleAwardBoxView) {
    box->ActiveEffects(false);
    box->StopRotateEffects();
    box->CloseTreasureBtn();
  }
}

void TreasureBoxPanelView::PlayInitBoxAnimation() {
  parts_.thirdBoxParticle->SetActive(false);
  for (GameUI::SingleAwardBoxView* box : parts_.singleAwardBoxView) box->PlayInitAnimation();
}

void TreasureBoxPanelView::CloseScoreShinning() { parts_.progressBarEndAnimator->CloseScoreShinning(); }

void TreasureBoxPanelView::SetNumber(int number) { parts_.treasureBoxNumber->SetNumber(number); }

void TreasureBoxPanelView::SetUnlockScore(const std::vector<int>& scores) {
  for (int i = 0; i < static_cast<int>(scores.size()); ++i)
    Box_(i).SetUnlockScore(scores[static_cast<std::size_t>(i)]);
}

void TreasureBoxPanelView::SetCreditAmount(const std::vector<int>& prices) {
  for (int i = 0; i < static_cast<int>(prices.size()); ++i)
    Box_(i).SetPaymentAmount(prices[static_cast<std::size_t>(i)]);
}

void TreasureBoxPanelView::SetAwardSprite(const std::vector<Engine::Sprite>& sprites) {
  for (int i = 0; i < static_cast<int>(sprites.size()); ++i)
    Box_(i).SetAwardSprite(sprites[static_cast<std::size_t>(i)]);
}

void TreasureBoxPanelView::SetAwardAmounts(const std::vector<int>& amounts) {
  for (int i = 0; i < static_cast<int>(amounts.size()); ++i)
    Box_(i).SetAwardAmount(amounts[static_cast<std::size_t>(i)]);
}

void TreasureBoxPanelView::SetPaymentSprite(int index, const Engine::Sprite& sprite) {
  Box_(index).SetPaymentSprite(sprite);
}

void TreasureBoxPanelView::RegisterOnClickPaymentActionOf(int index, std::function<void()> action) {
  paymentClicks_[static_cast<std::size_t>(index)] =
      Box_(index).RegisterOnClickPaymentBtnEvent(std::move(action));
}

void TreasureBoxPanelView::RegisterOnClickFreeBtnEvent(int index, std::function<void()> action) {
  freeClicks_[static_cast<std::size_t>(index)] = Box_(index).RegisterOnClickFreeBtn(std::move(action));
}

void TreasureBoxPanelView::OpenAllPaymentBtns() {
  for (GameUI::SingleAwardBoxView* box : parts_.singleAwardBoxView) box->OpenPaymentBtn();
}

void TreasureBoxPanelView::OpenFreesBtns(int count) {
  for (int i = 0; i < Clamp_(count); ++i) Box_(i).OpenFreeBtn();
}

void TreasureBoxPanelView::OpenAllTreasureBtn() {
  for (GameUI::SingleAwardBoxView* box : parts_.singleAwardBoxView) box->OpenTreasureBtn();
}

void TreasureBoxPanelView::OpenFreeBtnFromFront(int count) {
  for (int i = 0; i < Clamp_(count); ++i) {
    Box_(i).OpenTreasureBtn();
    Box_(i).OpenFreeBtn();
  }
}

void TreasureBoxPanelView::OpenPayBtnFromLast(int count) {
  for (int i = kBoxCount - 1; i >= kBoxCount - Clamp_(count); --i) {
    Box_(i).OpenTreasureBtn();
    Box_(i).OpenPaymentBtn();
  }
}

void TreasureBoxPanelView::CloseTreasureBtn(int index) { Box_(index).CloseTreasureBtn(); }

void TreasureBoxPanelView::Unlock(int index) {
  Box_(index).Unlock();
  if (index == kThirdBox) parts_.thirdBoxParticle->SetActive(true);
}

void TreasureBoxPanelView::OpenBoxAward(int index) {
  Box_(index).PlayOpenBoxAnimation();
  Box_(index).StartRotateEffects();
  openBoxAward_();
}

void TreasureBoxPanelView::ActiveEffects(bool active) {
  for (GameUI::SingleAwardBoxView* box : parts_.singleAwardBoxView) box->ActiveEffects(active);
}

void TreasureBoxPanelView::OpenNoFree() {
  parts_.noFreeAnimator->PlayAndClosedWhenEnd("Show", kNoFreeSeconds, [] {});
}

void TreasureBoxPanelView::PlayProgressBarEndAnimation() {
  parts_.progressBarEndAnimator->PlayProgressBarEndAnimation();
}

void TreasureBoxPanelView::OpenNextBtn() { parts_.nextButton->Show(); }

void TreasureBoxPanelView::CloseNextBtn() { parts_.nextButton->Hide(); }

void TreasureBoxPanelView::OpenSkipButton() { parts_.skipButton->Show(); }

void TreasureBoxPanelView::CloseSkipButton() { parts_.skipButton->Hide(); }

Engine::Subscription TreasureBoxPanelView::RegisterClickNextBtn(std::function<void()> action) {
  return parts_.nextButton->RegisterOnClick(std::move(action));
}

Engine::Subscription TreasureBoxPanelView::RegisterOnClickSkipButtonEvent(std::function<void()> action) {
  return parts_.skipButton->RegisterOnClick(std::move(action));
}

void TreasureBoxPanelView::PlayOnClickNextButtonSound() {
  if (gameSoundPlayer_) gameSoundPlayer_->Play(GameFramework::Audio::SoundClip::Yes);
}

namespace {

Engine::UI::Text* TextChild(Engine::GameObject& parent, const std::string& name) {
  return parent.CreateChild(name).AddComponent<Engine::UI::Text>();
}

GameUI::SingleAwardBoxView* BoxTemplate(Engine::GameObject& panel, int index) {
  Engine::GameObject& object = panel.CreateChild("SingleAwardBoxView" + std::to_string(index));
  auto* box = object.AddComponent<GameUI::SingleAwardBoxView>();
  GameUI::SingleAwardBoxView::Parts parts;
  Engine::AnimatorSettings animation;
  animation.layers.push_back({.states = {{.name = "Idle"},
                                         {.name = "Init", .length = 0.25f},
                                         {.name = "OpenBox", .length = 0.5f},
                                         {.name = "Unlock", .length = 0.5f}}});
  parts.animator = object.AddComponent<Engine::Animator>(animation);
  parts.awardBoxBtn = GameUI::CreateUIButton(object, "awardBoxBtn_");
  parts.effectsObjects = {&object.CreateChild("effects_")};
  parts.rotateAwardEffects =
      parts.effectsObjects.front()->AddComponent<GameFramework::Animators::ObjectRotater>(
          GameFramework::Animators::ObjectRotater::Settings{{0.0f, 0.0f, 1.0f}});
  parts.awardImage = object.CreateChild("awardImage_").AddComponent<Engine::UI::Image>();
  parts.awardAmount = TextChild(object, "awardAmount_");
  parts.unlockScoreText = TextChild(object, "unlockScoreText_");
  parts.boxStatusTxt = TextChild(object, "boxStatusTxt_");
  Engine::GameObject& buttons = object.CreateChild("treasureBoxBtn_");
  auto* openButtons = buttons.AddComponent<TreasureOpenButtonView>();
  openButtons->SetParts({GameUI::CreateUIButton(buttons, "freeBtn_"),
                         GameUI::CreateUIButton(buttons, "paymentBtn_"), TextChild(buttons, "paymentAmount_"),
                         buttons.CreateChild("paymentTypeImage_").AddComponent<Engine::UI::Image>()});
  parts.treasureBoxBtn = openButtons;
  box->SetParts(parts);
  return box;
}

}  // namespace

Engine::ObjectTemplate TreasureBoxPanelViewTemplate() {
  return Engine::ObjectTemplate("TreasureBoxPanelView", [](Engine::GameObject& object) {
    auto* view = object.AddComponent<TreasureBoxPanelView>();
    view->SetRectTransform(object.AddComponent<Engine::RectTransform>());
    TreasureBoxPanelView::Parts parts;
    for (int i = 0; i < ITreasureBoxPanelView::kBoxCount; ++i)
      parts.singleAwardBoxView[static_cast<std::size_t>(i)] = BoxTemplate(object, i);
    parts.adjustBars = {&object.CreateChild("adjustBar0"), &object.CreateChild("adjustBar1")};
    parts.thirdBoxParticle = &object.CreateChild("thirdBoxParticle");
    parts.nextButton = GameUI::CreateUIButton(object, "nextButton_");
    parts.skipButton = GameUI::CreateUIButton(object, "skipButton_");
    Engine::GameObject& numberObject = object.CreateChild("treasureBoxNumber_");
    for (int digit = 0; digit < kNumberDigits; ++digit)
      numberObject.CreateChild("NumberImage" + std::to_string(digit)).AddComponent<Engine::UI::Image>();
    parts.treasureBoxNumber = numberObject.AddComponent<GameFramework::Numbers::UINumber>(
        GameFramework::Numbers::UINumber::Settings{});
    Engine::GameObject& notice = object.CreateChild("noFreeAnimator_");
    Engine::AnimatorSettings noticeAnimation;
    noticeAnimation.layers.push_back(
        {.states = {{.name = "Idle"}, {.name = "Show", .length = kNoFreeSeconds}}});
    parts.noFreeAnimator = notice.AddComponent<GameUI::AnimatorPlayer>();
    parts.noFreeAnimator->SetParts(notice.AddComponent<Engine::Animator>(noticeAnimation));
    TextChild(notice, "noFreeText_")->SetText("No free box");
    Engine::GameObject& barBackground = object.CreateChild("progressBarEndAnimator_");
    Engine::AnimatorSettings barAnimation;
    barAnimation.layers.push_back({.states = {{.name = "Idle"}, {.name = "Show", .length = 0.5f}}});
    auto* barAnimator = barBackground.AddComponent<GameUI::AnimatorPlayer>();
    barAnimator->SetParts(barBackground.AddComponent<Engine::Animator>(barAnimation));
    parts.progressBarEndAnimator = barBackground.AddComponent<PetRoomSystem::BgViewController>();
    parts.progressBarEndAnimator->SetParts(barAnimator, &barBackground.CreateChild("shinning_"));
    view->SetParts(parts);
  });
}

}  // namespace GameLogic::RewardSystem
