/*
 * Draws the stake and the bet ratio and describes how their objects are built. Each template adds
 * the view component, creates the child that displays the value and passes it in through SetParts.
 * SetUpHook_ then checks those pointers, so it has to run after the template has filled them in.
 */
#include "slotgame/betting/bet_views.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/graphics.h"
#include "framework/numbers/ui_number.h"
#include "framework/toolkit/object_checker.h"

namespace GameLogic::LittlePirrinGame {
namespace {
// One image is made per digit, so 999999 is the largest stake with an image for every digit.
constexpr int kStakeDigits = 6;
}

void CurrentBetView::SetUpHook_() {
  GameFramework::ObjectChecker::CheckNull(rectTransform_);
  GameFramework::ObjectChecker::CheckNull(currentBetNumber_);
  // The number is set up before its first value is written; the stake then starts at 0.
  currentBetNumber_->SetUp();
  currentBetNumber_->SetNumber(0);
}

void CurrentBetView::SetNumber(int number) { currentBetNumber_->SetNumber(number); }

int CurrentBetView::GetNumber() const { return currentBetNumber_->GetNumber(); }

Engine::ObjectTemplate CurrentBetViewTemplate() {
  return Engine::ObjectTemplate("CurrentBetView", [](Engine::GameObject& object) {
    auto* view = object.AddComponent<CurrentBetView>();
    view->SetRectTransform(object.AddComponent<Engine::RectTransform>());
    Engine::GameObject& numberObject = object.CreateChild("currentBetNumber_");
    // Makes NumberImage0 to NumberImage5, so they already exist when the UINumber is added to
    // their parent below.
    for (int digit = 0; digit < kStakeDigits; ++digit) {
      numberObject.CreateChild("NumberImage" + std::to_string(digit)).AddComponent<Engine::UI::Image>();
    }
    view->SetParts(numberObject.AddComponent<GameFramework::Numbers::UINumber>(
        GameFramework::Numbers::UINumber::Settings{}));
  });
}

// Writes no starting text, unlike the stake view, so the label stays as built until the first
// SetRatio.
void BetRatioView::SetUpHook_() {
  GameFramework::ObjectChecker::CheckNull(rectTransform_);
  GameFramework::ObjectChecker::CheckNull(betRatio_);
}

void BetRatioView::SetRatio(const std::string& ratio) { betRatio_->SetText(ratio); }

const std::string& BetRatioView::GetRatio() const { return betRatio_->GetText(); }

Engine::ObjectTemplate BetRatioViewTemplate() {
  return Engine::ObjectTemplate("BetRatioView", [](Engine::GameObject& object) {
    auto* view = object.AddComponent<BetRatioView>();
    view->SetRectTransform(object.AddComponent<Engine::RectTransform>());
    view->SetParts(object.CreateChild("betRatio_").AddComponent<Engine::UI::Text>());
  });
}

}  // namespace GameLogic::LittlePirrinGame
