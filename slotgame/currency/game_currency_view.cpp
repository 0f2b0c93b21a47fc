#include "slotgame/currency/game_currency_view.h"

#include "engine/core/transform.h"
#include "engine/ui/graphics.h"

namespace GameLogic::LittlePirrinGame {

void GameCurrencyView::SetNumber(int amount) {
  if (numberTxt_ != nullptr) numberTxt_->SetText(std::to_string(amount));
}

Engine::ObjectTemplate GameCurrencyViewTemplate(const std::string& name) {
  return Engine::ObjectTemplate(name, [](Engine::GameObject& object) {
    auto* view = object.AddComponent<GameCurrencyView>();
    view->SetRectTransform(object.AddComponent<Engine::RectTransform>());
    view->SetParts(object.CreateChild("numberTxt_").AddComponent<Engine::UI::Text>());
  });
}

}  // namespace GameLogic::LittlePirrinGame
