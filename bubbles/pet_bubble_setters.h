#pragma once
// Joins the bubble feature to its neighbours: the selected cat's coin collect button.
#include <memory>

#include "engine/container/deps.h"
#include "engine/core/subscription.h"

namespace GameLogic::PetSlotSystem {
class PetAwardCreditButtonFacade;
class SelectPetCreditPresenter;
}  // namespace GameLogic::PetSlotSystem
namespace GameNetwork {
class ApplicationGettingCorrectTimePresenter;
class GetServerTimeQueueCommand;
}  // namespace GameNetwork

namespace GameLogic::PetBubbleSystem {

class PetBubbleSetter {
 public:
  using Inject =
      Engine::DI::Deps<PetSlotSystem::SelectPetCreditPresenter, PetSlotSystem::PetAwardCreditButtonFacade,
                       GameNetwork::ApplicationGettingCorrectTimePresenter,
                       GameNetwork::GetServerTimeQueueCommand>;
  PetBubbleSetter(std::shared_ptr<PetSlotSystem::SelectPetCreditPresenter> selectPetCreditPresenter,
                  std::shared_ptr<PetSlotSystem::PetAwardCreditButtonFacade> petAwardCreditButtonFacade,
                  std::shared_ptr<GameNetwork::ApplicationGettingCorrectTimePresenter> correctTime,
                  std::shared_ptr<GameNetwork::GetServerTimeQueueCommand> getServerTimeQueueCommand);
  virtual ~PetBubbleSetter();
  // The collect button pays the selected cat's coins, after fetching the server time when the app came back
  // since it was last fetched.
  virtual void SetUp();

 private:
  std::shared_ptr<PetSlotSystem::SelectPetCreditPresenter> selectPetCreditPresenter_;
  std::shared_ptr<PetSlotSystem::PetAwardCreditButtonFacade> petAwardCreditButtonFacade_;
  std::shared_ptr<GameNetwork::ApplicationGettingCorrectTimePresenter> correctTime_;
  std::shared_ptr<GameNetwork::GetServerTimeQueueCommand> getServerTimeQueueCommand_;
  Engine::Subscription serverTimeEnd_;
  Engine::Subscription lifetime_;
};
ENGINE_DI_FACTORY_DECL(PetBubbleSetter)

}  // namespace GameLogic::PetBubbleSystem
