/*
 * Shows the odds on nine animated number displays and builds the object that carries them. The
 * template creates the displays and hands them to the view through SetParts; set-up then checks
 * and prepares them, and after that SetNumber starts changes and OnUpdate moves them on. Set-up
 * may run more than once, but prepares the displays only the first time.
 */
#include "slotgame/award/magnification_view.h"

#include <fmt/format.h>

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/graphics.h"
#include "framework/exceptions.h"
#include "framework/numbers/ui_number.h"
#include "framework/toolkit/object_checker.h"
#include "ui/widgets/ui_number_animator.h"

namespace GameLogic::LittlePirrinGame {

namespace {
constexpr int kDigits = 3;
}

void GameMagnificationView::SetUpHook_() {
  // The null checks stand before the early return, so they run at every set-up.
  GameFramework::ObjectChecker::CheckNull(rectTransform_);
  for (auto* display : animatorNumbers_) GameFramework::ObjectChecker::CheckNull(display);
  // The presenter sets the board up again after the scene build, when the feed room is hidden: the
  // displays keep the digits and counts of their first set-up.
  if (displaysSetUp_) return;
  for (auto* display : animatorNumbers_) display->SetUp();
  // Set only after the loop, so if a display throws, the next set-up tries again.
  displaysSetUp_ = true;
}

// The range is tested while the index is still signed; a negative one would turn into a huge
// number in the cast. 8 is the last valid index, 9 throws.
GameUI::UINumberAnimator& GameMagnificationView::Display_(int index) const {
  if (index < 0 || index >= kDisplayCount) {
    throw GameFramework::IndexOutOfRangeException(
        fmt::format("magnification display out of range: {}, displays: {}", index, kDisplayCount));
  }
  return *animatorNumbers_[static_cast<std::size_t>(index)];
}

void GameMagnificationView::SetNumber(int index, int number) {
  Display_(index).SetNumberWithIncreasingAnimation(number, 0.0f);
}

void GameMagnificationView::OnUpdate(float deltaTime) {
  for (auto* display : animatorNumbers_) display->AddTime(deltaTime);
}

// Reads the UINumber on the display's own object, so while a number is counting this can differ
// from the value last given to SetNumber.
int GameMagnificationView::GetShownNumber(int index) const {
  return Display_(index).GetGameObject().GetComponent<GameFramework::Numbers::UINumber>()->GetNumber();
}

Engine::ObjectTemplate GameMagnificationViewTemplate() {
  return Engine::ObjectTemplate("GameMagnificationView", [](Engine::GameObject& object) {
    auto* view = object.AddComponent<GameMagnificationView>();
    view->SetRectTransform(object.AddComponent<Engine::RectTransform>());
    std::array<GameUI::UINumberAnimator*, GameMagnificationView::kDisplayCount> displays{};
    for (int index = 0; index < GameMagnificationView::kDisplayCount; ++index) {
      Engine::GameObject& numberObject = object.CreateChild("animatorNumbers_" + std::to_string(index));
      for (int digit = 0; digit < kDigits; ++digit) {
        numberObject.CreateChild("NumberImage" + std::to_string(digit)).AddComponent<Engine::UI::Image>();
      }
      // Has to sit on the same object as the animator, because GetShownNumber looks for it there.
      numberObject.AddComponent<GameFramework::Numbers::UINumber>(
          GameFramework::Numbers::UINumber::Settings{});
      displays[static_cast<std::size_t>(index)] = numberObject.AddComponent<GameUI::UINumberAnimator>();
    }
    // Handed over once all nine slots are filled; an empty slot would be null and fail the set-up
    // check.
    view->SetParts(displays);
  });
}

}  // namespace GameLogic::LittlePirrinGame
