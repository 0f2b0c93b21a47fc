/*
 * Runs an award pop-up that shows itself, plays a clip and closes on a timer of the clip's length.
 * The template builds the object and hands its parts over through SetParts; SetUpHook_ then checks
 * them and leaves the view hidden. Play needs both that and Inject to have run. After Play,
 * OnUpdate has to be called with the frame time, since that is what advances the closing timer.
 */
#include "slotgame/shell/love_award_view.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/transform.h"
#include "engine/ui/graphics.h"
#include "framework/numbers/ui_number.h"
#include "framework/toolkit/object_checker.h"
#include "slotgame/award/gold_round.h"

namespace GameLogic::LittlePirrinGame {

namespace {
// Length of the Show clip, and through it the time the pop-up stays open.
constexpr float kClipSeconds = 3.0f;
constexpr int kDigits = 3;
constexpr int kRandomNumbers = 4;

GameFramework::Numbers::UINumber* MakeNumber(Engine::GameObject& parent, const std::string& name) {
  Engine::GameObject& numberObject = parent.CreateChild(name);
  for (int digit = 0; digit < kDigits; ++digit)
    numberObject.CreateChild("NumberImage" + std::to_string(digit)).AddComponent<Engine::UI::Image>();
  return numberObject.AddComponent<GameFramework::Numbers::UINumber>(
      GameFramework::Numbers::UINumber::Settings{});
}
}  // namespace

// Keeps plain pointers that the view never deletes, so the parts have to stay valid for as long as
// the view uses them.
void LoveAwardView::SetParts(GameFramework::Numbers::UINumber* gainRateNumber,
                             GameFramework::Numbers::UINumber* betNumber,
                             std::vector<GameFramework::Numbers::UINumber*> randomNumbers,
                             Engine::Animator* animator,
                             const Engine::AnimationClipInfo* loveAwardAnimationClip) {
  gainRateNumber_ = gainRateNumber;
  betNumber_ = betNumber;
  randomNumbers_ = std::move(randomNumbers);
  animator_ = animator;
  loveAwardAnimationClip_ = loveAwardAnimationClip;
}

void LoveAwardView::Inject(std::shared_ptr<GoldMagnificationSetting> goldMagnificationSetting,
                           std::shared_ptr<Engine::Random> random) {
  goldMagnificationSetting_ = std::move(goldMagnificationSetting);
  random_ = std::move(random);
}

// The checks come first because the SetUp calls after them dereference the same pointers.
void LoveAwardView::SetUpHook_() {
  GameFramework::ObjectChecker::CheckNull(rectTransform_);
  GameFramework::ObjectChecker::CheckNull(gainRateNumber_);
  GameFramework::ObjectChecker::CheckNull(betNumber_);
  GameFramework::ObjectChecker::CheckNull(animator_);
  GameFramework::ObjectChecker::CheckNull(loveAwardAnimationClip_);
  GameFramework::ObjectChecker::CheckListNull(randomNumbers_);
  gainRateNumber_->SetUp();
  betNumber_->SetUp();
  for (auto* number : randomNumbers_) number->SetUp();
  // Built once here and handed to the timer again by each Play.
  close_ = GameFramework::Timer::Action([this] { Hide(); });
  Hide();
}

// Play does not touch the rate or the bet, so a caller sets both separately for the award it is
// about to show.
void LoveAwardView::SetRateNumber(int goldAwardGoldNumber) {
  gainRateNumber_->SetNumber(goldAwardGoldNumber);
}

void LoveAwardView::SetBetNumber(int betNumber) { betNumber_->SetNumber(betNumber); }

void LoveAwardView::Play() {
  const int smallest = goldMagnificationSetting_->GetMinNumber();
  const int largest = goldMagnificationSetting_->GetMaxNumber();
  // Range leaves out its upper bound, hence the + 1: a setting of 2 to 5 calls Range(2, 6), which
  // can give 5. Each number is drawn on its own, so repeats can occur.
  for (auto* number : randomNumbers_) number->SetNumber(random_->Range(smallest, largest + 1));
  Show();
  eventInvoker_.Invoke(close_, GetLoveAwardAnimationDurationTime());
  animator_->Play("Show");
}

float LoveAwardView::GetLoveAwardAnimationDurationTime() { return loveAwardAnimationClip_->length; }

Engine::ObjectTemplate LoveAwardViewTemplate() {
  return Engine::ObjectTemplate("LoveAwardView", [](Engine::GameObject& object) {
    auto* view = object.AddComponent<LoveAwardView>();
    view->SetRectTransform(object.AddComponent<Engine::RectTransform>());
    Engine::AnimatorSettings settings;
    // The order matters: Show is the second state, and the clip passed to SetParts is picked by
    // index 1.
    settings.layers.push_back({.states = {{.name = "Idle", .length = 1.0f, .loop = true},
                                          {.name = "Show", .length = kClipSeconds}}});
    auto* animator = object.AddComponent<Engine::Animator>(settings);
    std::vector<GameFramework::Numbers::UINumber*> randomNumbers;
    for (int i = 0; i < kRandomNumbers; ++i)
      randomNumbers.push_back(MakeNumber(object, "randomNumbers_" + std::to_string(i)));
    view->SetParts(MakeNumber(object, "gainRateNumber_"), MakeNumber(object, "betNumber_"),
                   std::move(randomNumbers), animator, &animator->AnimationClips()[1]);
  });
}

}  // namespace GameLogic::LittlePirrinGame
