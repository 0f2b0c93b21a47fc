#pragma once
// The award card as the milestones open it for a big currency, cat or facility award.
#include <functional>
#include <memory>

#include "engine/container/deps.h"

namespace GameUI {
class StackCoinSpriteGetter;
class StackDiamondSpriteGetter;
}  // namespace GameUI
namespace GameLogic::FacilitySystem {
class BuildFacilitySettingTable;
}
namespace GameLogic::PetRoomSystem {
class PetInfoFinder;
}

namespace GameLogic::RewardSystem {

class SpecialAwardCardPresenter;
struct MileStoneSetting;

// Sets neither the award type nor the rarity: the sound and badge follow the card's last opening.
class MileStoneAwardCardPresenter {
 public:
  using Inject = Engine::DI::Deps<SpecialAwardCardPresenter, FacilitySystem::BuildFacilitySettingTable,
                                  PetRoomSystem::PetInfoFinder, GameUI::StackDiamondSpriteGetter,
                                  GameUI::StackCoinSpriteGetter>;
  MileStoneAwardCardPresenter(
      std::shared_ptr<SpecialAwardCardPresenter> specialAwardCardPresenter,
      std::shared_ptr<FacilitySystem::BuildFacilitySettingTable> buildFacilitySettingTable,
      std::shared_ptr<PetRoomSystem::PetInfoFinder> petInfoFinder,
      std::shared_ptr<GameUI::StackDiamondSpriteGetter> stackDiamondSpriteGetter,
      std::shared_ptr<GameUI::StackCoinSpriteGetter> stackCoinSpriteGetter);
  // The coin or diamond pile for the amount (none for another award type); the description as the name.
  void OpenCurrencyAward(const MileStoneSetting& setting);
  void OpenFacilityAward(const MileStoneSetting& setting);
  // The description's {0} becomes the cat's name; the button closes the card until the caller registers.
  void OpenPetAward(const MileStoneSetting& setting);
  void CloseSpecialAwardCard();
  void RegisterOnClickButton(std::function<void()> action);

 private:
  void PlaySoundAndOpen_();

  std::shared_ptr<SpecialAwardCardPresenter> specialAwardCardPresenter_;
  std::shared_ptr<FacilitySystem::BuildFacilitySettingTable> buildFacilitySettingTable_;
  std::shared_ptr<PetRoomSystem::PetInfoFinder> petInfoFinder_;
  std::shared_ptr<GameUI::StackDiamondSpriteGetter> stackDiamondSpriteGetter_;
  std::shared_ptr<GameUI::StackCoinSpriteGetter> stackCoinSpriteGetter_;
};
ENGINE_DI_FACTORY_DECL(MileStoneAwardCardPresenter)

}  // namespace GameLogic::RewardSystem
