#include "rewards/views/reward_stand_ins.h"

#include "engine/container/factory.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/graphics.h"
#include "engine/ui/hit_test.h"
#include "ui/widgets/ui_button_view.h"

namespace GameLogic::RewardSystem {

void SpecialAwardCardView::SetUpHook_() {
  goToHouseButton_->SetUp();
  Hide();
}

void SpecialAwardCardView::SetAwardName(const std::string& name) { petName_->SetText(name); }

void SpecialAwardCardView::EnableClickButton() { goToHouseButton_->EnableAction(); }

void SpecialAwardCardView::DisableClickButton() { goToHouseButton_->DisableAction(); }

void SpecialAwardCardView::RegisterOnClickBtn(std::function<void()> action) {
  onClick_ = goToHouseButton_->RegisterOnClick([this, action = std::move(action)] {
    Hide();
    action();
  });
}

Engine::ObjectTemplate SpecialAwardCardViewTemplate() {
  return Engine::ObjectTemplate("SpecialAwardCardView", [](Engine::GameObject& object) {
    auto* view = object.AddComponent<SpecialAwardCardView>();
    view->SetRectTransform(object.AddComponent<Engine::RectTransform>());
    Engine::UI::MakeCover(object);  // the card takes the touches around it
    auto* name = object.CreateChild("petName_").AddComponent<Engine::UI::Text>();
    view->SetParts(name, GameUI::CreateUIButton(object, "goToHouseButton_"));
  });
}

ENGINE_DI_FACTORY(StatementPresenter)
ENGINE_DI_FACTORY(TreasureBoxAwardDrawer)
ENGINE_DI_FACTORY(TreasureBoxGetter)
ENGINE_DI_FACTORY(OpenAwardBoxHandler)
ENGINE_DI_FACTORY(PetLevelUpPanelPresenter)
ENGINE_DI_FACTORY(SkipPetLevelUpgradeHandler)
ENGINE_DI_FACTORY(LevelAwardHandler)

}  // namespace GameLogic::RewardSystem
