/*
 * Implements the full-screen touch button, the end effect of the treasure-box bar and the
 * bounds-checked texture lookup, and defines two container factories.
 */
#include "petroom/holders/room_holders.h"

#include <string>

#include "engine/container/factory.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "framework/exceptions.h"
#include "framework/toolkit/object_checker.h"
#include "ui/widgets/ui_button_view.h"
#include "ui/world/effect_players.h"

namespace GameLogic::PetRoomSystem {

void InvisibleTouchView::SetUpHook_() {
  // The check comes first because the next line already uses the button; SetParts must have run by
  // then.
  GameFramework::ObjectChecker::CheckNull(fullScreenButton_);
  fullScreenButton_->SetUp();
  Hide();
}

void InvisibleTouchView::RegisterTouchScreenEvent(std::function<void()> action) {
  touch_ = fullScreenButton_->RegisterOnClick(std::move(action));
}

Engine::ObjectTemplate InvisibleTouchViewTemplate() {
  return Engine::ObjectTemplate("InvisibleTouchView", [](Engine::GameObject& object) {
    auto* view = object.AddComponent<InvisibleTouchView>();
    view->SetRectTransform(object.AddComponent<Engine::RectTransform>());
    view->SetParts(GameUI::CreateUIButton(object, "fullScreenButton_"));
  });
}

// Needs SetParts first, as animator_ starts out null.
void BgViewController::PlayProgressBarEndAnimation() { animator_->Play("Show"); }

void BgViewController::CloseScoreShinning() { shinning_->SetActive(false); }

const Engine::Sprite& TextureWarehouse::GetTexture(int index) const {
  // With 3 textures, 0 to 2 pass while -1 and 3 throw. The cast to int keeps a negative index from
  // being compared as a huge unsigned number.
  if (index < 0 || index >= static_cast<int>(textures_.size())) {
    throw GameFramework::IndexOutOfRangeException("texture " + std::to_string(index) + " of " +
                                                  std::to_string(textures_.size()));
  }
  return textures_[static_cast<std::size_t>(index)];
}

ENGINE_DI_FACTORY(SpendTotalCreditHolder)
ENGINE_DI_FACTORY(InvisibleTouchPresenter)

}  // namespace GameLogic::PetRoomSystem
