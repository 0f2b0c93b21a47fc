/*
 * Keeps the apparel ids each cat owns, grouped by slot, and runs the requests around them. To
 * refresh a cat, UpdatePetApparelBagQueueCommand sends a request; its reply is stored in
 * GetSpecificPlayerPetApparelsHolder, from where ApparelBagInitializer sorts the ids into slots
 * and writes them to PetApparelBagProtocolHolder. The command ends only after that.
 * AddPlayerPetOwnedApparelsQueueCommand just sends its request and leaves the stored bags as they
 * are.
 */
#include "apparel/apparel_bag.h"

#include <algorithm>

#include "apparel/apparel_type_converter.h"
#include "engine/container/factory.h"
#include "framework/logging/game_logger.h"
#include "network/account/account_info.h"
#include "network/commands/apparel_commands.h"
#include "petslots/select_pet_content.h"

namespace GameLogic::ApparelSystem {
namespace {

std::map<ApparelType, std::vector<int>> EmptyBag() {
  std::map<ApparelType, std::vector<int>> bag;
  // Indexing the map creates the empty list. This relies on the slot values running from 0 to
  // kApparelTypeCount - 1.
  for (int slot = 0; slot < kApparelTypeCount; ++slot) bag[static_cast<ApparelType>(slot)];
  return bag;
}

}  // namespace

void PetApparelBagData::AddPet(int petId) {
  // A cat that already has a bag keeps it unchanged.
  if (Find_(petId) == nullptr) apparelData_.push_back({petId, EmptyBag()});
}

void PetApparelBagData::SetApparelBag(int petId, ApparelType apparelType, std::vector<int> apparelId) {
  // Makes sure that Find_ below cannot return null.
  AddPet(petId);
  // A stable sort: equal ids keep their order.
  std::stable_sort(apparelId.begin(), apparelId.end());
  // Replaces the slot's list as a whole. Duplicates in the input stay, whereas AddApparel refuses
  // them.
  Find_(petId)->ApparelBag[apparelType] = std::move(apparelId);
}

void PetApparelBagData::AddApparel(int petId, ApparelType apparelType, int apparelId) {
  std::vector<int>& list = Bag_(petId).ApparelBag[apparelType];
  if (std::find(list.begin(), list.end(), apparelId) != list.end()) return;
  // The binary search needs the ascending order that SetApparelBag sets up. Adding 5 to {3, 8}
  // finds the place before 8 and gives {3, 5, 8}.
  list.insert(std::upper_bound(list.begin(), list.end(), apparelId), apparelId);
}

std::vector<int> PetApparelBagData::GetApparelBag(int petId, ApparelType apparelType) {
  // Asking for an unknown cat is not a pure read: Bag_ logs it and stores an empty bag, which is
  // why this method is not const.
  const auto& bag = Bag_(petId).ApparelBag;
  const auto found = bag.find(apparelType);
  return found == bag.end() ? std::vector<int>{} : found->second;
}

bool PetApparelBagData::IsApparelContain(int petId, ApparelType apparelType, int apparelId) {
  const std::vector<int> list = GetApparelBag(petId, apparelType);
  return std::find(list.begin(), list.end(), apparelId) != list.end();
}

PetOwnedApparelData& PetApparelBagData::Bag_(int petId) {
  if (PetOwnedApparelData* bag = Find_(petId)) return *bag;
  Logging::GameLogger::Log(Logging::LogLevelEnum::Fatal, "Pet bag logic error.");
  // Adding a bag can move the others in the vector, so a reference from Bag_ or Find_ must not be
  // kept across it.
  apparelData_.push_back({petId, EmptyBag()});
  return apparelData_.back();
}

PetOwnedApparelData* PetApparelBagData::Find_(int petId) {
  for (auto& bag : apparelData_) {
    if (bag.PetId == petId) return &bag;
  }
  return nullptr;
}

bool PetApparelBagProtocolHolder::IsApparelContain(int petId, int apparelId) {
  // Goes through the virtual overload, so a subclass that overrides that one changes this answer
  // too.
  return IsApparelContain(petId, apparelTypeConverter_->ConvertApparelIdToType(apparelId), apparelId);
}

void GetSpecificPlayerPetApparelsHolder::SetPetItemDefines(
    const GameNetwork::GetSpecificPlayerPetApparelsResultPackage& reply) {
  // ApparelBagInitializer reads this overall copy, not the one per cat, so it has to be filled
  // before the initializer runs.
  lastGetPetItemDefines_ = reply.PetItemList;
  petItemDictionary_[reply.PetID] = reply.PetItemList;
}

std::vector<GameNetwork::PetItemDefine> GetSpecificPlayerPetApparelsHolder::GetPetItemDefines(
    int petId) const {
  const auto found = petItemDictionary_.find(petId);
  return found == petItemDictionary_.end() ? std::vector<GameNetwork::PetItemDefine>{} : found->second;
}

// The last reply is used without checking which cat it was for, so the id passed must belong to
// that reply.
void ApparelBagInitializer::SetApparelBagData(int petId) {
  petId_ = petId;
  std::map<ApparelType, std::vector<int>> lists;
  // The id decides the slot; the reply's item type is not read.
  for (const auto& item : getSpecificPlayerPetApparelsHolder_->GetPetItemDefines()) {
    lists[apparelTypeConverter_->ConvertApparelIdToType(item.ItemID)].push_back(item.ItemID);
  }
  // Goes through every slot, not just those in the reply: a slot without ids gets an empty list,
  // which removes what was stored there before.
  for (int slot = 0; slot < kApparelTypeCount; ++slot) {
    const auto type = static_cast<ApparelType>(slot);
    petApparelBagProtocolHolder_->SetApparelBag(petId_, type, lists[type]);
  }
}

void UpdatePetApparelBagQueueCommand::ExecuteCommand() {
  // The callback reads petId_ when the reply arrives, so SetPetId must not be called while a
  // request is pending. Storing the reply comes before rebuilding the bag, and End_ comes last, so
  // that whatever follows finds the new bag.
  answerSubscription_ = getSpecificPlayerPetApparelsCommand_->SendSpecificPetApparels(
      accountInfo_->PlayerIdText(), petId_,
      [this](std::shared_ptr<GameNetwork::GetSpecificPlayerPetApparelsResultPackage> reply) {
        getSpecificPlayerPetApparelsHolder_->SetPetItemDefines(*reply);
        initializer_->SetApparelBagData(petId_);
        End_();
      });
}

void AddPlayerPetOwnedApparelsQueueCommand::ExecuteCommand() {
  // The cat is the one selected when the command runs, while the apparel was fixed when the
  // command was constructed.
  GameNetwork::AddPlayerPetOwnedApparelsPackage package;
  package.PlayerID = accountInfo_->PlayerIdText();
  package.PetID = selectPetContent_->GetSelectPetID();
  package.ItemType = addPlayerPetApparelRequestPackageHolder_.GetApparelType();
  package.ItemID = addPlayerPetApparelRequestPackageHolder_.GetApparelId();
  answerSubscription_ = addPlayerPetOwnedApparelsCommand_->SendAddPlayerPetOwnedApparelsProtocol(
      package, [this](std::shared_ptr<GameNetwork::AddPlayerPetOwnedApparelsResultPackage>) { End_(); });
}

// AddPlayerPetOwnedApparelsQueueCommand has no factory here: its constructor takes the request's
// own data, and it declares no Inject list.
ENGINE_DI_FACTORY(PetApparelBagProtocolHolder)
ENGINE_DI_FACTORY(GetSpecificPlayerPetApparelsHolder)
ENGINE_DI_FACTORY(ApparelBagInitializer)
ENGINE_DI_FACTORY(UpdatePetApparelBagQueueCommand)

}  // namespace GameLogic::ApparelSystem
