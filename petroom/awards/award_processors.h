/*
 * Declares three independent grant services, one for each way an award reaches the player. Each
 * takes its collaborators from the container and offers a single call that starts the grant and
 * returns without a result; the outcome shows up later on a tip or the award card. The facility
 * and cat services keep the id or the award data and two subscriptions between the server steps.
 * The currency service keeps no state of its own, because its callback carries what it needs.
 */
#pragma once
// The grants behind the season pass and the screenshot award: currencies with their gain tip, a cat (a new
// one joins through the server, an owned one is paid out in silver vine) and a facility with its card.
#include <memory>

#include "engine/container/deps.h"
#include "engine/core/component_handle.h"
#include "engine/core/subscription.h"
#include "petroom/pet_info_finder.h"
#include "ui/currency/currency_type.h"

namespace GameNetwork {
// Forward declarations are enough for the shared pointers below. The .cpp includes the full
// headers, where the methods and the container factories are defined.
class AccountInfo;
class AddNewPetCommand;
class AddPlayerSceneObjectCommand;
}  // namespace GameNetwork
namespace GameUI {
class AddCurrencyHandler;
class SpriteWareHouse;
}  // namespace GameUI
namespace GameFramework {
class LocalizationTextHandler;
}
namespace GameLogic::IAPSystem {
// Serves as a tag in Inject: it tells the container which of the SpriteWareHouse bindings to hand
// over, here the one with the payment pictures.
struct StorePaymentSpriteWareHouse;
}
namespace GameLogic::FacilitySystem {
class BuildFacilitySettingTable;
class GetPlayerOwnedFacilityInfoQueueCommand;
class NewFacilityHintHandler;
class PlayerOwnedFacilityInfoInitializer;
}  // namespace GameLogic::FacilitySystem

namespace GameLogic::PetRoomSystem {

// Used by both the facility and the cat service, so their awards appear on the same kind of card.
class ApparelSpecialAwardCardPresenter;
class GainAwardTipPresenter;
class GetPlayerPetListProtocolHolder;
class GetPlayerPetListQueueCommand;

// Pays out one currency amount per call and announces it with the gain tip instead of the award
// card.
class CurrencyAwardProcessor {
 public:
  using Inject =
      Engine::DI::Deps<GainAwardTipPresenter, GameUI::AddCurrencyHandler,
                       Engine::DI::Tagged<GameUI::SpriteWareHouse, IAPSystem::StorePaymentSpriteWareHouse>>;
  // The parameters stand in the order of the Inject list; change the two together.
  CurrencyAwardProcessor(std::shared_ptr<GainAwardTipPresenter> gainAwardTipPresenter,
                         std::shared_ptr<GameUI::AddCurrencyHandler> addCurrencyHandler,
                         std::shared_ptr<GameUI::SpriteWareHouse> storePaymentWareHouse);
  // The gain tip opens once the grant and the refresh of the shown currencies are done.
  void AddCurrency(GameUI::CurrencyType currencyType, int amount);

 private:
  std::shared_ptr<GainAwardTipPresenter> gainAwardTipPresenter_;
  // Also used by PetAwardProcessor. Its queue and finished action are common to all users, so
  // register, queue and send without a pause between them.
  std::shared_ptr<GameUI::AddCurrencyHandler> addCurrencyHandler_;
  // A component handle instead of a plain shared pointer; the constructor makes it from the
  // injected one.
  Engine::ComponentHandle<GameUI::SpriteWareHouse> storePaymentWareHouse_;
};
ENGINE_DI_FACTORY_DECL(CurrencyAwardProcessor)

class FacilityAwardProcessor {
 public:
  using Inject = Engine::DI::Deps<
      GameNetwork::AddPlayerSceneObjectCommand, FacilitySystem::GetPlayerOwnedFacilityInfoQueueCommand,
      FacilitySystem::BuildFacilitySettingTable, GameFramework::LocalizationTextHandler,
      ApparelSpecialAwardCardPresenter, GameNetwork::AccountInfo, FacilitySystem::NewFacilityHintHandler,
      FacilitySystem::PlayerOwnedFacilityInfoInitializer>;
  FacilityAwardProcessor(
      std::shared_ptr<GameNetwork::AddPlayerSceneObjectCommand> addPlayerSceneObjectCommand,
      std::shared_ptr<FacilitySystem::GetPlayerOwnedFacilityInfoQueueCommand>
          getPlayerOwnedFacilityInfoQueueCommand,
      std::shared_ptr<FacilitySystem::BuildFacilitySettingTable> buildFacilitySettingTable,
      std::shared_ptr<GameFramework::LocalizationTextHandler> localizationTextHandler,
      std::shared_ptr<ApparelSpecialAwardCardPresenter> cardPresenter,
      std::shared_ptr<GameNetwork::AccountInfo> accountInfo,
      std::shared_ptr<FacilitySystem::NewFacilityHintHandler> newFacilityHintHandler,
      std::shared_ptr<FacilitySystem::PlayerOwnedFacilityInfoInitializer> ownedFacilityInitializer);
  // Added on the server, the owned facilities read back, marked new and the bag rebuilt, then its card.
  void AddFacilityAward(int facilityId);

 private:
  std::shared_ptr<GameNetwork::AddPlayerSceneObjectCommand> addPlayerSceneObjectCommand_;
  // Reads the owned facilities again after the add; its end triggers the new mark, the bag and the
  // card.
  std::shared_ptr<FacilitySystem::GetPlayerOwnedFacilityInfoQueueCommand>
      getPlayerOwnedFacilityInfoQueueCommand_;
  // Gives the card its icon and the text key of the name, which the localization handler turns
  // into the shown text.
  std::shared_ptr<FacilitySystem::BuildFacilitySettingTable> buildFacilitySettingTable_;
  std::shared_ptr<GameFramework::LocalizationTextHandler> localizationTextHandler_;
  std::shared_ptr<ApparelSpecialAwardCardPresenter> apparelSpecialAwardCardPresenter_;
  std::shared_ptr<GameNetwork::AccountInfo> accountInfo_;
  // Called before ownedFacilityInitializer_, which rebuilds the bag.
  std::shared_ptr<FacilitySystem::NewFacilityHintHandler> newFacilityHintHandler_;
  std::shared_ptr<FacilitySystem::PlayerOwnedFacilityInfoInitializer> ownedFacilityInitializer_;
  // The facility being granted; 0 until the first AddFacilityAward. The callbacks read it here
  // because they capture only the processor.
  int facilityId_ = 0;
  // Belongs to the answer of the add command, the first of the two steps.
  Engine::Subscription answerSubscription_;
  // Belongs to the end of the list read, the second step; it is set from within the first step's
  // callback.
  Engine::Subscription refreshSubscription_;
};
ENGINE_DI_FACTORY_DECL(FacilityAwardProcessor)

class PetAwardProcessor {
 public:
  using Inject =
      Engine::DI::Deps<PetInfoFinder, GetPlayerPetListProtocolHolder, ApparelSpecialAwardCardPresenter,
                       GameUI::AddCurrencyHandler, GameNetwork::AddNewPetCommand,
                       GetPlayerPetListQueueCommand, GameNetwork::AccountInfo>;
  PetAwardProcessor(std::shared_ptr<PetInfoFinder> petInfoFinder,
                    std::shared_ptr<GetPlayerPetListProtocolHolder> petListHolder,
                    std::shared_ptr<ApparelSpecialAwardCardPresenter> cardPresenter,
                    std::shared_ptr<GameUI::AddCurrencyHandler> addCurrencyHandler,
                    std::shared_ptr<GameNetwork::AddNewPetCommand> addNewPetCommand,
                    std::shared_ptr<GetPlayerPetListQueueCommand> getPlayerPetListQueueCommand,
                    std::shared_ptr<GameNetwork::AccountInfo> accountInfo);
  // Owned: the exchanged-cat card and its silver vine. New: "AddNewPet", the list again, then the card;
  // a refused join shows nothing.
  void AddAwardPet(int petId);

 private:
  std::shared_ptr<PetInfoFinder> petInfoFinder_;
  // Decides between the two paths of AddAwardPet: a cat found here is paid out, any other is
  // added.
  std::shared_ptr<GetPlayerPetListProtocolHolder> getPlayerPetListProtocolHolder_;
  std::shared_ptr<ApparelSpecialAwardCardPresenter> apparelSpecialAwardCardPresenter_;
  std::shared_ptr<GameUI::AddCurrencyHandler> addCurrencyHandler_;
  std::shared_ptr<GameNetwork::AddNewPetCommand> addNewPetCommand_;
  // Reads the pet list again after a successful add, before the card opens.
  std::shared_ptr<GetPlayerPetListQueueCommand> getPlayerPetListQueueCommand_;
  std::shared_ptr<GameNetwork::AccountInfo> accountInfo_;
  // Held by value, which needs the full type; hence the include of pet_info_finder.h in place of a
  // forward declaration. It carries the card's content and the exchange amount.
  PetAwardInformation petAwardInformation_;
  Engine::Subscription answerSubscription_;
  // Set only once the server has accepted the new cat; the exchange path leaves both subscriptions
  // untouched.
  Engine::Subscription petListSubscription_;
};
ENGINE_DI_FACTORY_DECL(PetAwardProcessor)

}  // namespace GameLogic::PetRoomSystem
