/*
 * Turns one step's data into the guides on screen. The display handler first closes every guide it
 * holds, then opens those whose isShow flag is set, giving each presenter its part of the step
 * data. The label and cat-box presenters pass calls on to a view and hide it when their data is
 * not to be shown. The sprite for the spotlight's hole comes from a table searched by kind.
 */
#include "tutorial/guides/teaching_guides.h"

#include "engine/container/factory.h"
#include "petroom/widgets/new_pet_presenter.h"
#include "tutorial/tutorial_room_setters.h"
#include "tutorial/views/teaching_views.h"

namespace GameLogic::TutorialSystem {

std::optional<Engine::Sprite> SpotLightSpriteSettingTable::GetSpotLightSprite(
    SpotLightSpriteType type) const {
  for (const auto& definition : SpotLightSpriteDefinition_)
    if (definition.SpotLightSpriteType == type) return definition.SpotLightSprite;
  return std::nullopt;
}

void IntroducedUIPresenter::DisplayByData(const IntroducedUIData& data) {
  if (!data.isShow) {
    Hide();
    return;
  }
  // The view gets its position, direction and text before Show, so the label does not appear with
  // the values of the step before.
  view_->SetLabelPosition({data.position.x, data.position.y});
  view_->SetDirection(data.direction);
  view_->SetText(data.infoName);
  view_->Show();
}

void IntroducedUIPresenter::Hide() { view_->Hide(); }

void CatConversationPresenter::ShowMessage(const CatUIData& data) {
  if (data.isShow)
    view_->Show(data);
  else
    Hide();
}

void CatConversationPresenter::Hide() { view_->Hide(); }

void TeachingElementDisplayHandler::DisplayByData(const StepData& data) {
  // Needed because a cat, label or touch part that is not to be shown is simply skipped below;
  // without this call the previous step's guide would stay open.
  CloseAll();
  // The sprite is looked up whether or not the spotlight shows.
  const std::optional<Engine::Sprite> sprite =
      spotLightSpriteSettingTable_->GetSpotLightSprite(data.spotLightUiData.spotLightSpriteType);
  if (!data.spotLightUiData.isShow) {
    spotLightHintPresenter_->CloseSpotLightAndMask();
  } else {
    // The previous step's click listener goes before the mask is shown again, so it does not
    // answer a click meant for this step.
    spotLightHintPresenter_->UnRegisterPreviousClickEvent();
    spotLightHintPresenter_->ShowSpotLightAndMask(data.spotLightUiData);
    // A kind without a table entry gives a default Sprite, which replaces whatever an earlier step
    // had set.
    spotLightHintPresenter_->SetSpotLightSprite(sprite.value_or(Engine::Sprite()));
  }
  if (data.catUIData_.isShow) {
    // One cat part feeds two guides: the flag picks either the conversation box or the new-pet
    // card, so a step never opens both.
    if (data.catUIData_.isCatConversation)
      catConversationPresenter_->ShowMessage(data.catUIData_);
    else
      newPetPresenter_->DisplayByData(data.catUIData_);
  }
  if (data.introducedUiData.isShow) introducedUIPresenter_->DisplayByData(data.introducedUiData);
  if (data.touchUiData.isShow) {
    touchUIPresenter_->UnRegisterClickEvent();
    touchUIPresenter_->DisplayByData(data);
  }
}

void TeachingElementDisplayHandler::CloseAll() {
  newPetPresenter_->Close();
  catConversationPresenter_->Hide();
  spotLightHintPresenter_->CloseSpotLightAndMask();
  introducedUIPresenter_->Hide();
  touchUIPresenter_->Close();
}

ENGINE_DI_FACTORY(SpotLightSpriteSettingTable)
ENGINE_DI_FACTORY(IntroducedUIPresenter)
ENGINE_DI_FACTORY(CatConversationPresenter)
ENGINE_DI_FACTORY(TeachingElementDisplayHandler)

}  // namespace GameLogic::TutorialSystem
