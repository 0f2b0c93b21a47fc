#pragma once
// Collaborators of the queued steps that other features own. Each is a small recording stand-in with the
// owner's name and operations; the owning feature replaces it here when it lands.
#include <algorithm>
#include <memory>
#include <vector>

#include "network/queued/base_queued_command.h"
#include "network/records/item_records.h"

namespace GameNetwork {

// Owner: the login scene (version files). Stand-in: the build number is set directly.
class GameVersionGetter {
 public:
  int GetBuildNumber() const { return buildNumber; }
  int buildNumber = 0;
};

}  // namespace GameNetwork

namespace GameLogic::IAPSystem {

// Owner: boost items. Keeps the last "GetPlayerItemCount" answer.
class IGetPlayerItemCountProtocolHolder {
 public:
  virtual ~IGetPlayerItemCountProtocolHolder() = default;
  // Stores the answer, replacing the previous one.
  virtual void SetNetProtocolPackage(std::shared_ptr<GameNetwork::GetPlayerItemCountResultPackage> reply) = 0;
};

}  // namespace GameLogic::IAPSystem

namespace GameLogic::PetRoomSystem {

// Owner: the pet room. The intimacy gain pending for the selected cat, never below 0.
class IncreasePetIntimacyHolder {
 public:
  int GetIncreaseIntimacyAmount() const { return std::max(0, amount_); }
  void AddIntimacy(int amount) { amount_ += amount; }
  void ResetIntimacyAmount() { amount_ = 0; }

 private:
  int amount_ = 0;
};

}  // namespace GameLogic::PetRoomSystem

namespace GameLogic::PetSlotSystem {

// Owner: pet selection. Id of the selected cat (0 by default).
class SelectPetContent {
 public:
  int GetSelectPetID() const { return selectPetId; }
  int selectPetId = 0;
};

}  // namespace GameLogic::PetSlotSystem

namespace GameLogic::ApparelSystem {

// Owner: apparel. The six worn apparel ids of a cat (six -1 when unknown).
class PetApparelInfoTempHolder {
 public:
  std::vector<int> GetPetApparelsId(int petId) const {
    requestedPetIds.push_back(petId);
    return apparels.empty() ? std::vector<int>(6, -1) : apparels;
  }
  std::vector<int> apparels;
  mutable std::vector<int> requestedPetIds;
};

}  // namespace GameLogic::ApparelSystem

namespace GameLogic::AchievementSystem {

// Owner: achievements. The bubble-game progress list (index = bubble game type).
class BubbleGameAchievementProtocolHolder {
 public:
  void SetProgressFromProtocol(const std::vector<int>& progress) { progress_ = progress; }
  const std::vector<int>& GetProgress() const { return progress_; }

 private:
  std::vector<int> progress_;
};

// Owner: achievements. Sends the intimacy to the quest record; the stand-in records the amount and ends
// when told to.
class AddQuestIntimacyQueueCommand : public GameNetwork::DeferredQueuedCommand {
 public:
  void SetIntimacy(int intimacy) { intimacy_ = intimacy; }
  void ExecuteCommand() override { executedWith.push_back(intimacy_); }
  void Finish() { End_(); }
  std::vector<int> executedWith;

 private:
  int intimacy_ = 0;
};

}  // namespace GameLogic::AchievementSystem

namespace GameLogic::RewardSystem {

// Owner: the season pass. Sends the pass experience; the stand-in records the amount and ends when told to.
class AddPassEXPQueueCommand : public GameNetwork::DeferredQueuedCommand {
 public:
  void SetAddExpAmount(int amount) { amount_ = amount; }
  void ExecuteCommand() override { executedWith.push_back(amount_); }
  void Finish() { End_(); }
  std::vector<int> executedWith;

 private:
  int amount_ = 0;
};

}  // namespace GameLogic::RewardSystem
