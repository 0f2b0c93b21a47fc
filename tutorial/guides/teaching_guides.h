#pragma once
// What a tutorial step shows besides the mask and the hand: the sprite table of the spotlight's hole, the
// label, the cat conversation box, and the handler that shows a step's guides and closes them all.
#include <memory>
#include <optional>
#include <vector>

#include "engine/container/deps.h"
#include "engine/ui/sprite.h"
#include "tutorial/steps/step_data.h"

namespace GameLogic::PetRoomSystem {
class NewPetPresenter;
}

namespace GameLogic::TutorialSystem {

class CatConversationView;
class IntroducedUIView;
class SpotLightHintPresenter;
class TouchUIPresenter;

struct SpotLightSpriteDefinition {
  GameLogic::TutorialSystem::SpotLightSpriteType SpotLightSpriteType =
      GameLogic::TutorialSystem::SpotLightSpriteType::Circle_blur;
  Engine::Sprite SpotLightSprite;
};

class SpotLightSpriteSettingTable {
 public:
  SpotLightSpriteSettingTable() = default;
  explicit SpotLightSpriteSettingTable(std::vector<SpotLightSpriteDefinition> definitions)
      : SpotLightSpriteDefinition_(std::move(definitions)) {}
  // The sprite of the first definition of that kind; none when the table has none.
  std::optional<Engine::Sprite> GetSpotLightSprite(SpotLightSpriteType type) const;

 private:
  std::vector<SpotLightSpriteDefinition> SpotLightSpriteDefinition_;
};
ENGINE_DI_FACTORY_DECL(SpotLightSpriteSettingTable)

class IntroducedUIPresenter {
 public:
  using Inject = Engine::DI::Deps<IntroducedUIView>;
  explicit IntroducedUIPresenter(std::shared_ptr<IntroducedUIView> view) : view_(std::move(view)) {}
  void DisplayByData(const IntroducedUIData& data);
  void Hide();

 private:
  std::shared_ptr<IntroducedUIView> view_;
};
ENGINE_DI_FACTORY_DECL(IntroducedUIPresenter)

class CatConversationPresenter {
 public:
  using Inject = Engine::DI::Deps<CatConversationView>;
  explicit CatConversationPresenter(std::shared_ptr<CatConversationView> view) : view_(std::move(view)) {}
  // Shown with the data when it is to be shown, else hidden.
  void ShowMessage(const CatUIData& data);
  void Hide();

 private:
  std::shared_ptr<CatConversationView> view_;
};
ENGINE_DI_FACTORY_DECL(CatConversationPresenter)

class TeachingElementDisplayHandler {
 public:
  using Inject = Engine::DI::Deps<SpotLightHintPresenter, SpotLightSpriteSettingTable, IntroducedUIPresenter,
                                  PetRoomSystem::NewPetPresenter, CatConversationPresenter, TouchUIPresenter>;
  TeachingElementDisplayHandler(std::shared_ptr<SpotLightHintPresenter> spotLightHintPresenter,
                                std::shared_ptr<SpotLightSpriteSettingTable> spotLightSpriteSettingTable,
                                std::shared_ptr<IntroducedUIPresenter> introducedUIPresenter,
                                std::shared_ptr<PetRoomSystem::NewPetPresenter> newPetPresenter,
                                std::shared_ptr<CatConversationPresenter> catConversationPresenter,
                                std::shared_ptr<TouchUIPresenter> touchUIPresenter)
      : spotLightHintPresenter_(std::move(spotLightHintPresenter)),
        spotLightSpriteSettingTable_(std::move(spotLightSpriteSettingTable)),
        introducedUIPresenter_(std::move(introducedUIPresenter)),
        newPetPresenter_(std::move(newPetPresenter)),
        catConversationPresenter_(std::move(catConversationPresenter)),
        touchUIPresenter_(std::move(touchUIPresenter)) {}
  virtual ~TeachingElementDisplayHandler() = default;
  // Closes everything, then shows the step's guides; a shown mask or hand gets a listener that does nothing,
  // so the step registers its own afterwards.
  virtual void DisplayByData(const StepData& data);
  // The new-pet card, the cat box, the spotlight, the label, the touch hand.
  virtual void CloseAll();

 private:
  std::shared_ptr<SpotLightHintPresenter> spotLightHintPresenter_;
  std::shared_ptr<SpotLightSpriteSettingTable> spotLightSpriteSettingTable_;
  std::shared_ptr<IntroducedUIPresenter> introducedUIPresenter_;
  std::shared_ptr<PetRoomSystem::NewPetPresenter> newPetPresenter_;
  std::shared_ptr<CatConversationPresenter> catConversationPresenter_;
  std::shared_ptr<TouchUIPresenter> touchUIPresenter_;
};
ENGINE_DI_FACTORY_DECL(TeachingElementDisplayHandler)

}  // namespace GameLogic::TutorialSystem
