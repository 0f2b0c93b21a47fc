#pragma once
// Each cat's owned apparel per slot as the server last sent it, and the request steps that read a cat's
// bag and add one apparel to the selected cat.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "apparel/apparel_types.h"
#include "apparel/definitions/apparel_define_finders.h"
#include "engine/container/deps.h"
#include "network/queued/base_queued_command.h"
#include "network/records/apparel_records.h"
#include "petroom/awards/apparel_award_handlers.h"

namespace GameNetwork {
class AccountInfo;
class AddPlayerPetOwnedApparelsCommand;
class GetSpecificPlayerPetApparelsCommand;
class QueuedCommandSequenceTrigger;
}  // namespace GameNetwork

namespace GameLogic::PetSlotSystem {
class ISelectPetContent;
}

namespace GameLogic::ApparelSystem {

class ApparelTypeConverter;

struct PetOwnedApparelData {
  int PetId = 0;
  std::map<ApparelType, std::vector<int>> ApparelBag;
};

// The bags of every cat, in order of creation; each slot list stays in ascending order.
class PetApparelBagData {
 public:
  void AddPet(int petId);
  // Creates the bag when absent; the list is stored in stable ascending order.
  void SetApparelBag(int petId, ApparelType apparelType, std::vector<int> apparelId);
  // Adds the id unless the slot lists it already.
  void AddApparel(int petId, ApparelType apparelType, int apparelId);
  // A slot without a key gives an empty list that is not stored.
  std::vector<int> GetApparelBag(int petId, ApparelType apparelType);
  bool IsApparelContain(int petId, ApparelType apparelType, int apparelId);

 private:
  // The cat's bag; a missing one is a logic error, logged at Fatal and made empty so play goes on.
  PetOwnedApparelData& Bag_(int petId);
  PetOwnedApparelData* Find_(int petId);

  std::vector<PetOwnedApparelData> apparelData_;
};

class PetApparelBagProtocolHolder {
 public:
  using Inject = Engine::DI::Deps<ApparelTypeConverter>;
  explicit PetApparelBagProtocolHolder(std::shared_ptr<const ApparelTypeConverter> apparelTypeConverter)
      : apparelTypeConverter_(std::move(apparelTypeConverter)) {}
  virtual ~PetApparelBagProtocolHolder() = default;
  void AddPet(int petId) { apparelData_.AddPet(petId); }
  void SetApparelBag(int petId, ApparelType apparelType, std::vector<int> apparelId) {
    apparelData_.SetApparelBag(petId, apparelType, std::move(apparelId));
  }
  void AddApparel(int petId, ApparelType apparelType, int apparelId) {
    apparelData_.AddApparel(petId, apparelType, apparelId);
  }
  std::vector<int> GetApparelBag(int petId, ApparelType apparelType) {
    return apparelData_.GetApparelBag(petId, apparelType);
  }
  virtual bool IsApparelContain(int petId, ApparelType apparelType, int apparelId) {
    return apparelData_.IsApparelContain(petId, apparelType, apparelId);
  }
  // The slot taken from the id.
  bool IsApparelContain(int petId, int apparelId);

 private:
  PetApparelBagData apparelData_;
  std::shared_ptr<const ApparelTypeConverter> apparelTypeConverter_;
};
ENGINE_DI_FACTORY_DECL(PetApparelBagProtocolHolder)

// The last "GetSpecificPlayerPetApparels" reply, overall and per cat.
class GetSpecificPlayerPetApparelsHolder {
 public:
  void SetPetItemDefines(const GameNetwork::GetSpecificPlayerPetApparelsResultPackage& reply);
  const std::vector<GameNetwork::PetItemDefine>& GetPetItemDefines() const { return lastGetPetItemDefines_; }
  // Empty for a cat without an entry.
  std::vector<GameNetwork::PetItemDefine> GetPetItemDefines(int petId) const;
  bool AlreadyGetPetItemDefines(int petId) const { return petItemDictionary_.count(petId) > 0; }

 private:
  std::vector<GameNetwork::PetItemDefine> lastGetPetItemDefines_;
  std::map<int, std::vector<GameNetwork::PetItemDefine>> petItemDictionary_;
};
ENGINE_DI_FACTORY_DECL(GetSpecificPlayerPetApparelsHolder)

// Rebuilds a cat's whole bag from the last reply, each id in its own id's slot.
class ApparelBagInitializer {
 public:
  using Inject =
      Engine::DI::Deps<PetApparelBagProtocolHolder, ApparelTypeConverter, GetSpecificPlayerPetApparelsHolder>;
  ApparelBagInitializer(
      std::shared_ptr<PetApparelBagProtocolHolder> petApparelBagProtocolHolder,
      std::shared_ptr<const ApparelTypeConverter> apparelTypeConverter,
      std::shared_ptr<const GetSpecificPlayerPetApparelsHolder> getSpecificPlayerPetApparelsHolder)
      : petApparelBagProtocolHolder_(std::move(petApparelBagProtocolHolder)),
        apparelTypeConverter_(std::move(apparelTypeConverter)),
        getSpecificPlayerPetApparelsHolder_(std::move(getSpecificPlayerPetApparelsHolder)) {}
  void SetApparelBagData(int petId);

 private:
  std::shared_ptr<PetApparelBagProtocolHolder> petApparelBagProtocolHolder_;
  std::shared_ptr<const ApparelTypeConverter> apparelTypeConverter_;
  std::shared_ptr<const GetSpecificPlayerPetApparelsHolder> getSpecificPlayerPetApparelsHolder_;
  int petId_ = 0;
};
ENGINE_DI_FACTORY_DECL(ApparelBagInitializer)

// Reads one cat's owned apparel and rebuilds its bag, then ends. Each user has an instance of its own.
class UpdatePetApparelBagQueueCommand : public GameNetwork::DeferredQueuedCommand {
 public:
  using Inject = Engine::DI::Deps<GameNetwork::GetSpecificPlayerPetApparelsCommand, ApparelBagInitializer,
                                  GameNetwork::AccountInfo, GetSpecificPlayerPetApparelsHolder>;
  UpdatePetApparelBagQueueCommand(
      std::shared_ptr<GameNetwork::GetSpecificPlayerPetApparelsCommand> getSpecificPlayerPetApparelsCommand,
      std::shared_ptr<ApparelBagInitializer> initializer,
      std::shared_ptr<GameNetwork::AccountInfo> accountInfo,
      std::shared_ptr<GetSpecificPlayerPetApparelsHolder> getSpecificPlayerPetApparelsHolder)
      : getSpecificPlayerPetApparelsCommand_(std::move(getSpecificPlayerPetApparelsCommand)),
        initializer_(std::move(initializer)),
        accountInfo_(std::move(accountInfo)),
        getSpecificPlayerPetApparelsHolder_(std::move(getSpecificPlayerPetApparelsHolder)) {}
  virtual void SetPetId(int petId) { petId_ = petId; }
  void ExecuteCommand() override;

 private:
  std::shared_ptr<GameNetwork::GetSpecificPlayerPetApparelsCommand> getSpecificPlayerPetApparelsCommand_;
  std::shared_ptr<ApparelBagInitializer> initializer_;
  std::shared_ptr<GameNetwork::AccountInfo> accountInfo_;
  std::shared_ptr<GetSpecificPlayerPetApparelsHolder> getSpecificPlayerPetApparelsHolder_;
  int petId_ = 0;
};
ENGINE_DI_FACTORY_DECL(UpdatePetApparelBagQueueCommand)

// Adds one apparel to the selected cat; ends on any reply (its result is not read).
class AddPlayerPetOwnedApparelsQueueCommand : public GameNetwork::DeferredQueuedCommand {
 public:
  AddPlayerPetOwnedApparelsQueueCommand(
      std::shared_ptr<GameNetwork::AddPlayerPetOwnedApparelsCommand> addPlayerPetOwnedApparelsCommand,
      std::shared_ptr<GameNetwork::AccountInfo> accountInfo,
      std::shared_ptr<PetSlotSystem::ISelectPetContent> selectPetContent,
      PetRoomSystem::AddPlayerPetApparelRequestPackageHolder addPlayerPetApparelRequestPackageHolder)
      : addPlayerPetOwnedApparelsCommand_(std::move(addPlayerPetOwnedApparelsCommand)),
        accountInfo_(std::move(accountInfo)),
        selectPetContent_(std::move(selectPetContent)),
        addPlayerPetApparelRequestPackageHolder_(addPlayerPetApparelRequestPackageHolder) {}
  void ExecuteCommand() override;

 private:
  std::shared_ptr<GameNetwork::AddPlayerPetOwnedApparelsCommand> addPlayerPetOwnedApparelsCommand_;
  std::shared_ptr<GameNetwork::AccountInfo> accountInfo_;
  std::shared_ptr<PetSlotSystem::ISelectPetContent> selectPetContent_;
  PetRoomSystem::AddPlayerPetApparelRequestPackageHolder addPlayerPetApparelRequestPackageHolder_;
};

}  // namespace GameLogic::ApparelSystem
