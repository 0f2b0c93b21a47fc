#pragma once
// The daily login reward's state: the seven days' states from the server, the last claim's answer, the
// table's awards as store items, and the claim's step.
#include <memory>
#include <vector>

#include "engine/container/deps.h"
#include "network/queued/base_queued_command.h"
#include "network/records/login_award_records.h"
#include "rewards/definitions/store_item_define.h"

namespace GameNetwork {
class AccountInfo;
class IGetLoginAwardTableProtocolHolder;
class PlayerReceiveAwardCommand;
}  // namespace GameNetwork

namespace GameLogic::RewardSystem {

using GameNetwork::AwardState;

class DailyRewardStateHolder {
 public:
  static constexpr int awardAmountInWeek = 7;
  virtual ~DailyRewardStateHolder() = default;
  // Another count than seven: ArgumentException "AwardStates from server is not current!", the old list kept.
  virtual void SetAwardStates(std::vector<AwardState> states);
  const std::vector<AwardState>& GetRewardStates() const { return awardStates_; }
  // The first receivable day; 0 when none is.
  int GetReceivableDayId() const;
  // The receivable day becomes received.
  void SetTodayAwardReceived();

 private:
  std::vector<AwardState> awardStates_;
};
ENGINE_DI_FACTORY_DECL(DailyRewardStateHolder)

// The last claim's answer.
class PlayerReceiveAwardTempHolder {
 public:
  void SetDayId(int dayId) { dayID_ = dayId; }
  int GetDayId() const { return dayID_; }
  void SetResult(bool result) { result_ = result; }
  bool GetResult() const { return result_; }

 private:
  int dayID_ = 0;
  bool result_ = false;
};
ENGINE_DI_FACTORY_DECL(PlayerReceiveAwardTempHolder)

// The table's seven awards as store items: the type letter first, the award index after it.
class LoginAwardToStoreItemConverter {
 public:
  using Inject = Engine::DI::Deps<GameNetwork::IGetLoginAwardTableProtocolHolder>;
  explicit LoginAwardToStoreItemConverter(
      std::shared_ptr<const GameNetwork::IGetLoginAwardTableProtocolHolder> getLoginAwardTableProtocolHolder)
      : getLoginAwardTableProtocolHolder_(std::move(getLoginAwardTableProtocolHolder)) {}
  // An empty type or an index that is no number: a format error.
  std::vector<std::shared_ptr<const StoreItemDefine>> GetStoreItemDefines() const;
  // The award at list index dayID; outside the seven an index error.
  std::shared_ptr<const StoreItemDefine> GetStoreItemDefineInDayID(int dayID) const;

 private:
  std::shared_ptr<const GameNetwork::IGetLoginAwardTableProtocolHolder> getLoginAwardTableProtocolHolder_;
};
ENGINE_DI_FACTORY_DECL(LoginAwardToStoreItemConverter)

// "PlayerReceiveAward" for the first receivable day; the answer goes to the temp holder, then the step ends.
class PlayerReceiveAwardQueuedCommand : public GameNetwork::DeferredQueuedCommand {
 public:
  using Inject = Engine::DI::Deps<GameNetwork::PlayerReceiveAwardCommand, GameNetwork::AccountInfo,
                                  DailyRewardStateHolder, PlayerReceiveAwardTempHolder>;
  PlayerReceiveAwardQueuedCommand(std::shared_ptr<GameNetwork::PlayerReceiveAwardCommand> command,
                                  std::shared_ptr<GameNetwork::AccountInfo> accountInfo,
                                  std::shared_ptr<const DailyRewardStateHolder> dailyRewardStateHolder,
                                  std::shared_ptr<PlayerReceiveAwardTempHolder> playerReceiveAwardTempHolder)
      : command_(std::move(command)),
        accountInfo_(std::move(accountInfo)),
        dailyRewardStateHolder_(std::move(dailyRewardStateHolder)),
        playerReceiveAwardTempHolder_(std::move(playerReceiveAwardTempHolder)) {}
  void ExecuteCommand() override;

 private:
  std::shared_ptr<GameNetwork::PlayerReceiveAwardCommand> command_;
  std::shared_ptr<GameNetwork::AccountInfo> accountInfo_;
  std::shared_ptr<const DailyRewardStateHolder> dailyRewardStateHolder_;
  std::shared_ptr<PlayerReceiveAwardTempHolder> playerReceiveAwardTempHolder_;
};
ENGINE_DI_FACTORY_DECL(PlayerReceiveAwardQueuedCommand)

}  // namespace GameLogic::RewardSystem
