#pragma once
// Filling and repairing the cats' coin-yield store, and the selected cat's collect button.
#include <memory>

#include "engine/container/deps.h"

namespace GameNetwork {
class GameDateTimeTempHolder;
}
namespace GameLogic::PetRoomSystem {
class GetPlayerPetListProtocolHolder;
class IPetRoomModel;
}  // namespace GameLogic::PetRoomSystem
namespace GameLogic::PetBubbleSystem {
class PetAwardCreditEventHandler;
}

namespace GameLogic::PetSlotSystem {

class IPetAwardCreditStatusLocalTxtHolder;
class PetAwardCreditTable;

class PetAwardCreditStatusInitializer {
 public:
  using Inject =
      Engine::DI::Deps<IPetAwardCreditStatusLocalTxtHolder, PetRoomSystem::GetPlayerPetListProtocolHolder,
                       GameNetwork::GameDateTimeTempHolder, PetAwardCreditTable>;
  PetAwardCreditStatusInitializer(std::shared_ptr<IPetAwardCreditStatusLocalTxtHolder> holder,
                                  std::shared_ptr<PetRoomSystem::GetPlayerPetListProtocolHolder> petList,
                                  std::shared_ptr<GameNetwork::GameDateTimeTempHolder> dateTime,
                                  std::shared_ptr<PetAwardCreditTable> table);
  virtual ~PetAwardCreditStatusInitializer() = default;
  // At login, once the cat list is in: the store for every cat at the server's now.
  void InitializePetAwardCreditStatusData();
  // A newly acquired cat without an entry gets its first cycle.
  virtual void IncreasePetAwardCreditStatusData(int petId);

 private:
  std::shared_ptr<IPetAwardCreditStatusLocalTxtHolder> petAwardCreditStatusLocalTxtHolder_;
  std::shared_ptr<PetRoomSystem::GetPlayerPetListProtocolHolder> getPlayerPetListProtocolHolder_;
  std::shared_ptr<GameNetwork::GameDateTimeTempHolder> gameDateTimeTempHolder_;
  std::shared_ptr<PetAwardCreditTable> petAwardCreditTable_;
};
ENGINE_DI_FACTORY_DECL(PetAwardCreditStatusInitializer)

// After the device's account was bound to another login, the stored cycles are another account's.
class PetAwardCreditEventRegulator {
 public:
  using Inject =
      Engine::DI::Deps<IPetAwardCreditStatusLocalTxtHolder, PetRoomSystem::GetPlayerPetListProtocolHolder,
                       GameNetwork::GameDateTimeTempHolder, PetAwardCreditTable>;
  PetAwardCreditEventRegulator(std::shared_ptr<IPetAwardCreditStatusLocalTxtHolder> holder,
                               std::shared_ptr<PetRoomSystem::GetPlayerPetListProtocolHolder> petList,
                               std::shared_ptr<GameNetwork::GameDateTimeTempHolder> dateTime,
                               std::shared_ptr<PetAwardCreditTable> table);
  // Fresh, paused cycles for every owned cat, by ascending id.
  void RegulateHolderData();

 private:
  std::shared_ptr<IPetAwardCreditStatusLocalTxtHolder> petAwardCreditStatusLocalTxtHolder_;
  std::shared_ptr<PetRoomSystem::GetPlayerPetListProtocolHolder> getPlayerPetListProtocolHolder_;
  std::shared_ptr<GameNetwork::GameDateTimeTempHolder> gameDateTimeTempHolder_;
  std::shared_ptr<PetAwardCreditTable> petAwardCreditTable_;
};
ENGINE_DI_FACTORY_DECL(PetAwardCreditEventRegulator)

// The selected cat's collect button.
class PetAwardCreditButtonFacade {
 public:
  using Inject = Engine::DI::Deps<PetRoomSystem::IPetRoomModel, GameNetwork::GameDateTimeTempHolder,
                                  PetBubbleSystem::PetAwardCreditEventHandler>;
  PetAwardCreditButtonFacade(std::shared_ptr<PetRoomSystem::IPetRoomModel> petRoomModel,
                             std::shared_ptr<GameNetwork::GameDateTimeTempHolder> dateTime,
                             std::shared_ptr<PetBubbleSystem::PetAwardCreditEventHandler> eventHandler);
  // Grants the coins the selected cat holds now; the handler restarts its cycle.
  void IncreaseSelectedPetAwardCredit();

 private:
  std::shared_ptr<PetRoomSystem::IPetRoomModel> petRoomModel_;
  std::shared_ptr<GameNetwork::GameDateTimeTempHolder> gameDateTimeTempHolder_;
  std::shared_ptr<PetBubbleSystem::PetAwardCreditEventHandler> petAwardCreditEventHandler_;
};
ENGINE_DI_FACTORY_DECL(PetAwardCreditButtonFacade)

}  // namespace GameLogic::PetSlotSystem
