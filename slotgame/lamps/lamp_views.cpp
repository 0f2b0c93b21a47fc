/*
 * Implements the canvas views for the lamp layers and the bet numbers, together with the templates
 * that build their objects. A template creates the children and components; SetUp then checks and
 * prepares the parts and has to run before the views are used. The bright layer collects its lamps
 * from its children during set-up, while the bet view is handed its numbers by its template. Both
 * send single-index access through one checked lookup that raises on a bad index.
 */
#include "slotgame/lamps/lamp_views.h"

#include <fmt/format.h>

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/graphics.h"
#include "framework/exceptions.h"
#include "framework/numbers/ui_number.h"
#include "framework/toolkit/object_checker.h"
#include "slotgame/views/image_view.h"

namespace GameLogic::LittlePirrinGame {
namespace {

constexpr int kLampCount = 24;
constexpr int kBetSlotCount = 9;
constexpr int kBetDigits = 2;

// Gives the view a RectTransform on the same object, which the set-up hooks here then check for
// null.
template <class View>
View* AddScreenView(Engine::GameObject& object) {
  auto* view = object.AddComponent<View>();
  view->SetRectTransform(object.AddComponent<Engine::RectTransform>());
  return view;
}

}  // namespace

void BrightLampsView::SetUpHook_() {
  // Emptied first, so that a second set-up rebuilds the list from the children instead of doubling
  // it to 48 entries.
  lamps_.clear();
  for (Engine::GameObject* child : GetGameObject().GetChildren()) {
    lamps_.push_back(child->GetComponent<ImageView>());
  }
  GameFramework::ObjectChecker::CheckNull(rectTransform_);
  GameFramework::ObjectChecker::CheckListNull(lamps_);
  for (ImageView* lamp : lamps_) lamp->SetUp();
}

ImageView& BrightLampsView::Lamp_(int index) const {
  // With 24 lamps, 23 is the last index accepted and -1 or 24 raises; before set-up the list is
  // empty, so every index raises.
  if (index < 0 || index >= static_cast<int>(lamps_.size())) {
    throw GameFramework::IndexOutOfRangeException(
        fmt::format("lamp index out of range: {}, lamps: {}", index, lamps_.size()));
  }
  return *lamps_[static_cast<std::size_t>(index)];
}

void BrightLampsView::TurnOnLamp(int index) { Lamp_(index).SetActive(true); }

void BrightLampsView::TurnOffLamp(int index) { Lamp_(index).SetActive(false); }

void BrightLampsView::TurnOffAll() {
  for (ImageView* lamp : lamps_) lamp->SetActive(false);
}

bool BrightLampsView::IsLampOn(int index) const { return Lamp_(index).IsActive(); }

void BrightLampsView::ChangeSpriteOf(int index, const Engine::Sprite& sprite) {
  Lamp_(index).SetSprite(sprite);
}

Engine::ObjectTemplate BrightLampsViewTemplate() {
  return Engine::ObjectTemplate("BrightLampsView", [](Engine::GameObject& object) {
    AddScreenView<BrightLampsView>(object);
    // Creation order matters: set-up reads the children back in order, so Lamp5 answers to index
    // 5, and a child put in between would shift the lamps after it.
    for (int i = 0; i < kLampCount; ++i) {
      Engine::GameObject& lamp = object.CreateChild("Lamp" + std::to_string(i));
      lamp.AddComponent<Engine::UI::Image>();
      lamp.AddComponent<ImageView>();
    }
  });
}

void DarkLampsView::SetUpHook_() { GameFramework::ObjectChecker::CheckNull(rectTransform_); }

Engine::ObjectTemplate DarkLampsViewTemplate() {
  return Engine::ObjectTemplate("DarkLampsView",
                                [](Engine::GameObject& object) { AddScreenView<DarkLampsView>(object); });
}

void BetNumbersView::SetUpHook_() {
  GameFramework::ObjectChecker::CheckNull(rectTransform_);
  GameFramework::ObjectChecker::CheckListNull(betsNumbers_);
  // A repeated set-up also resets the shown bets to 0.
  for (auto* number : betsNumbers_) {
    number->SetUp();
    number->SetNumber(0);
  }
}

GameFramework::Numbers::UINumber& BetNumbersView::Number_(int index) const {
  if (index < 0 || index >= static_cast<int>(betsNumbers_.size())) {
    throw GameFramework::ArgumentOutOfRangeException("out of range");
  }
  return *betsNumbers_[static_cast<std::size_t>(index)];
}

void BetNumbersView::SetBetNumbers(const std::vector<int>& bets) {
  // Checked before the first write, so a list that is too long changes nothing. A shorter one
  // leaves the rest as it was: 3 bets write slots 0 to 2, and slots 3 to 8 keep their numbers.
  if (bets.size() > betsNumbers_.size()) throw GameFramework::ArgumentOutOfRangeException("out of range");
  for (std::size_t i = 0; i < bets.size(); ++i) Number_(static_cast<int>(i)).SetNumber(bets[i]);
}

void BetNumbersView::SetCountsOfBet(int indexOfBet, int bet) { Number_(indexOfBet).SetNumber(bet); }

void BetNumbersView::ClearAllNumberToZero() {
  for (auto* number : betsNumbers_) number->SetNumber(0);
}

Engine::GameObject& BetNumbersView::GetBetNumberByIndex(int index) const {
  return Number_(index).GetGameObject();
}

int BetNumbersView::GetBetNumber(int index) const { return Number_(index).GetNumber(); }

Engine::ObjectTemplate BetNumbersViewTemplate() {
  return Engine::ObjectTemplate("BetNumbersView", [](Engine::GameObject& object) {
    auto* view = AddScreenView<BetNumbersView>(object);
    std::vector<GameFramework::Numbers::UINumber*> numbers;
    for (int slot = 0; slot < kBetSlotCount; ++slot) {
      Engine::GameObject& numberObject = object.CreateChild("betsNumbers_" + std::to_string(slot));
      for (int digit = 0; digit < kBetDigits; ++digit) {
        numberObject.CreateChild("NumberImage" + std::to_string(digit)).AddComponent<Engine::UI::Image>();
      }
      numbers.push_back(numberObject.AddComponent<GameFramework::Numbers::UINumber>(
          GameFramework::Numbers::UINumber::Settings{}));
    }
    // Set-up doesn't look for the numbers itself, so they have to be handed over before it runs;
    // with an empty list every index raises.
    view->SetParts(std::move(numbers));
  });
}

}  // namespace GameLogic::LittlePirrinGame
