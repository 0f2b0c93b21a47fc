/*
 * Declares the class that brings the room in line with the slots of the player's cats, working
 * from collaborators handed to its constructor. ChangePetSlotStatusSwapper calls SwapPetSetting
 * once it has freed the cats of both slots from their facilities, so the room is still in its old
 * state at that call while the cat list is already new. The action held in onSwapPetEnd_ then
 * learns the target slot. ChangePetSlotHandler passes such actions on from its own callers, and an
 * action has to be registered before the swap it should hear about.
 */
#pragma once
// Puts cats into room slots: at login every placed cat into its slot, and after a confirmed change the
// picked cat into the target slot (and the displaced cat where the change sent it).
#include <functional>
#include <memory>

#include "engine/container/deps.h"
#include "engine/core/subscription.h"

namespace GameLogic::PetSlotSystem {
// A declaration is enough because SwapPetSetting takes the change by const reference. Code that
// reads its fields must include change_pet_slot_information.h.
struct ChangePetSlotInformation;
}  // namespace GameLogic::PetSlotSystem

namespace GameNetwork {
class GameDateTimeTempHolder;
}
namespace GameLogic::ApparelSystem {
class PetCustomizeApparelUpdater;
}
namespace GameLogic::PetRoomSystem {
// These classes are held here through shared_ptr, which can be stored, moved and destroyed while
// the type is still incomplete. Calling a method on one needs its own header.
class CompositePetModel;
class CompositePetViewContainer;
class GetPlayerPetListProtocolHolder;
class IPetRoomModel;
class PetInfoFinder;
class PetInfoTable;
class PetLevelUpgradeSettingTable;
class PetUpgradeLevelAwardLoader;
}  // namespace GameLogic::PetRoomSystem

namespace GameLogic::PetSlotSystem {

class IPetAwardCreditStatusLocalTxtHolder;
class PetSlotButtonPresenter;
class SelectPetHandler;
class SelectPetPresenter;

class ChangePetSlotRegulator {
 public:
  using Inject = Engine::DI::Deps<PetRoomSystem::GetPlayerPetListProtocolHolder, PetRoomSystem::IPetRoomModel,
                                  PetRoomSystem::PetInfoTable, PetRoomSystem::PetLevelUpgradeSettingTable,
                                  PetRoomSystem::PetUpgradeLevelAwardLoader, PetRoomSystem::CompositePetModel,
                                  PetRoomSystem::CompositePetViewContainer,
                                  ApparelSystem::PetCustomizeApparelUpdater, PetSlotButtonPresenter,
                                  SelectPetHandler, SelectPetPresenter, PetRoomSystem::PetInfoFinder,
                                  IPetAwardCreditStatusLocalTxtHolder, GameNetwork::GameDateTimeTempHolder>;
  // The parameters are the types of Inject in the same order, so a dependency added to one list
  // belongs at the same place in the other.
  ChangePetSlotRegulator(std::shared_ptr<PetRoomSystem::GetPlayerPetListProtocolHolder> petList,
                         std::shared_ptr<PetRoomSystem::IPetRoomModel> petRoomModel,
                         std::shared_ptr<PetRoomSystem::PetInfoTable> petInfoTable,
                         std::shared_ptr<PetRoomSystem::PetLevelUpgradeSettingTable> levelTable,
                         std::shared_ptr<PetRoomSystem::PetUpgradeLevelAwardLoader> levelAwardLoader,
                         std::shared_ptr<PetRoomSystem::CompositePetModel> compositePetModel,
                         std::shared_ptr<PetRoomSystem::CompositePetViewContainer> pets,
                         std::shared_ptr<ApparelSystem::PetCustomizeApparelUpdater> apparelUpdater,
                         std::shared_ptr<PetSlotButtonPresenter> petSlotButtonPresenter,
                         std::shared_ptr<SelectPetHandler> selectPetHandler,
                         std::shared_ptr<SelectPetPresenter> selectPetPresenter,
                         std::shared_ptr<PetRoomSystem::PetInfoFinder> petInfoFinder,
                         std::shared_ptr<IPetAwardCreditStatusLocalTxtHolder> awardCreditStatus,
                         std::shared_ptr<GameNetwork::GameDateTimeTempHolder> serverTime);
  // Virtual, so deleting a derived object through a pointer to this class also runs the derived
  // destructor.
  virtual ~ChangePetSlotRegulator() = default;
  // The login's placing of one listed cat.
  virtual void SetPetSetting(int petId, int slot);
  // Applies a change whose requests have all been answered; the list already holds the new slots.
  virtual void SwapPetSetting(const ChangePetSlotInformation& information);
  // The one action run with the target slot once a swap has been applied.
  Engine::Subscription RegisterOnSwapPetEndEvent(std::function<void(int)> action) {
    // The returned subscription belongs to the caller; nothing is kept here besides the listener
    // itself.
    return onSwapPetEnd_.Register(std::move(action));
  }

 private:
  void SwitchPetSetting_(int petId, int slot, bool withModel);
  void ResetAwardCreditTimer_(int petId);
  void RefreshSelectedPetPanel_();

  // Stands for "in no room slot". It is the same -1 that ChangePetSlotInformation carries in
  // SelectPetSlotIndex for a cat picked from the bag, so the two must stay equal.
  static constexpr int petInBagSlotNumber_ = -1;
  std::shared_ptr<PetRoomSystem::GetPlayerPetListProtocolHolder> petList_;
  std::shared_ptr<PetRoomSystem::IPetRoomModel> petRoomModel_;
  std::shared_ptr<PetRoomSystem::PetInfoTable> petInfoTable_;
  std::shared_ptr<PetRoomSystem::PetLevelUpgradeSettingTable> levelTable_;
  std::shared_ptr<PetRoomSystem::PetUpgradeLevelAwardLoader> levelAwardLoader_;
  std::shared_ptr<PetRoomSystem::CompositePetModel> compositePetModel_;
  std::shared_ptr<PetRoomSystem::CompositePetViewContainer> pets_;
  std::shared_ptr<ApparelSystem::PetCustomizeApparelUpdater> apparelUpdater_;
  std::shared_ptr<PetSlotButtonPresenter> petSlotButtonPresenter_;
  std::shared_ptr<SelectPetHandler> selectPetHandler_;
  std::shared_ptr<SelectPetPresenter> selectPetPresenter_;
  std::shared_ptr<PetRoomSystem::PetInfoFinder> petInfoFinder_;
  std::shared_ptr<IPetAwardCreditStatusLocalTxtHolder> awardCreditStatus_;
  std::shared_ptr<GameNetwork::GameDateTimeTempHolder> serverTime_;
  // Takes one int, the target slot, and not the cat's id. A listener that needs the cat has to
  // look it up by that slot.
  Engine::SingleListener<int> onSwapPetEnd_;
};
// Goes with an ENGINE_DI_FACTORY line in a source file, as the pairs in the panel's header and
// source show.
ENGINE_DI_FACTORY_DECL(ChangePetSlotRegulator)

}  // namespace GameLogic::PetSlotSystem
