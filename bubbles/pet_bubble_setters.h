#pragma once
// Joins the bubble feature to its neighbours: the selected cat's coin collect button, the milestone window's
// room info after a room level-up, and the season pass's hint after every reward flow.
#include <memory>

#include "engine/container/deps.h"
#include "engine/core/subscription.h"

namespace GameLogic::PetSlotSystem {
class PetAwardCreditButtonFacade;
class SelectPetCreditPresenter;
}  // namespace GameLogic::PetSlotSystem
namespace GameLogic::RewardSystem {
class MileStoneFacade;
class SeasonPassFacade;
}  // namespace GameLogic::RewardSystem
namespace GameNetwork {
class ApplicationGettingCorrectTimePresenter;
class GetServerTimeQueueCommand;
}  // namespace GameNetwork

namespace GameLogic::PetBubbleSystem {

class PetBubbleFacade;

class PetBubbleSetter {
 public:
  using Inject =
      Engine::DI::Deps<PetSlotSystem::SelectPetCreditPresenter, PetSlotSystem::PetAwardCreditButtonFacade,
                       GameNetwork::ApplicationGettingCorrectTimePresenter,
                       GameNetwork::GetServerTimeQueueCommand, PetBubbleFacade, RewardSystem::MileStoneFacade,
                       RewardSystem::SeasonPassFacade>;
  PetBubbleSetter(std::shared_ptr<PetSlotSystem::SelectPetCreditPresenter> selectPetCreditPresenter,
                  std::shared_ptr<PetSlotSystem::PetAwardCreditButtonFacade> petAwardCreditButtonFacade,
                  std::shared_ptr<GameNetwork::ApplicationGettingCorrectTimePresenter> correctTime,
                  std::shared_ptr<GameNetwork::GetServerTimeQueueCommand> getServerTimeQueueCommand,
                  std::shared_ptr<PetBubbleFacade> petBubbleFacade,
                  std::shared_ptr<RewardSystem::MileStoneFacade> mileStoneFacade,
                  std::shared_ptr<RewardSystem::SeasonPassFacade> seasonPassFacade);
  virtual ~PetBubbleSetter();
  // The collect button pays the selected cat's coins, after fetching the server time when the app came back
  // since it was last fetched; a room level-up shows the milestone window's room info again; the end of a
  // reward flow recomputes the season pass's hint.
  virtual void SetUp();

 private:
  std::shared_ptr<PetSlotSystem::SelectPetCreditPresenter> selectPetCreditPresenter_;
  std::shared_ptr<PetSlotSystem::PetAwardCreditButtonFacade> petAwardCreditButtonFacade_;
  std::shared_ptr<GameNetwork::ApplicationGettingCorrectTimePresenter> correctTime_;
  std::shared_ptr<GameNetwork::GetServerTimeQueueCommand> getServerTimeQueueCommand_;
  std::shared_ptr<PetBubbleFacade> petBubbleFacade_;
  std::shared_ptr<RewardSystem::MileStoneFacade> mileStoneFacade_;
  std::shared_ptr<RewardSystem::SeasonPassFacade> seasonPassFacade_;
  Engine::Subscription serverTimeEnd_;
  Engine::Subscription roomLevelUp_;
  Engine::Subscription flowEnd_;
  Engine::Subscription lifetime_;
};
ENGINE_DI_FACTORY_DECL(PetBubbleSetter)

}  // namespace GameLogic::PetBubbleSystem
