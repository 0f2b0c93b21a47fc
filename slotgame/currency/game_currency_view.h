#pragma once
// One counter of the currency bar on screen. Stand-in until the currency bar lands: it writes the number
// as its text.
#include <string>

#include "engine/core/object_template.h"
#include "framework/bases/views.h"

namespace Engine::UI {
class Text;
}

namespace GameLogic::LittlePirrinGame {

class IGameCurrencyView {
 public:
  virtual ~IGameCurrencyView() = default;
  // Shows the amount.
  virtual void SetNumber(int amount) = 0;
};

class GameCurrencyView : public GameFramework::ScreenViewBase, public IGameCurrencyView {
 public:
  void SetParts(Engine::UI::Text* numberTxt) { numberTxt_ = numberTxt; }
  void SetNumber(int amount) override;

 protected:
  void SetUpHook_() override {}

 private:
  Engine::UI::Text* numberTxt_ = nullptr;
};

// A counter named name (the field that holds its template) with its number text.
Engine::ObjectTemplate GameCurrencyViewTemplate(const std::string& name);

}  // namespace GameLogic::LittlePirrinGame
