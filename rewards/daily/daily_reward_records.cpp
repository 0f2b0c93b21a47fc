/*
 * Keeps the week's award states, turns the login award table into store items and sends the claim.
 * The state holder picks the day to claim, and the claim command sends that index and copies the
 * reply into the temp holder before it ends its step, so a listener on the end reads a filled
 * holder. Day indexes count from 0 throughout.
 */
#include "rewards/daily/daily_reward_records.h"

#include <fmt/format.h>

#include "engine/container/factory.h"
#include "framework/exceptions.h"
#include "framework/files/int_parser.h"
#include "network/account/account_info.h"
#include "network/commands/login_award_commands.h"
#include "network/serverdata/persistent_data_steps.h"

namespace GameLogic::RewardSystem {

void DailyRewardStateHolder::SetAwardStates(std::vector<AwardState> states) {
  if (static_cast<int>(states.size()) != awardAmountInWeek)
    throw GameFramework::ArgumentException("AwardStates from server is not current!");
  awardStates_ = std::move(states);
}

int DailyRewardStateHolder::GetReceivableDayId() const {
  for (std::size_t day = 0; day < awardStates_.size(); ++day) {
    if (awardStates_[day] == AwardState::Receivable) return static_cast<int>(day);
  }
  // Day 0 is a real day too, so the result alone does not tell a receivable first day from none.
  // Received, Received, Receivable gives 2.
  return 0;
}

void DailyRewardStateHolder::SetTodayAwardReceived() {
  const auto day = static_cast<std::size_t>(GetReceivableDayId());
  // No states yet: nothing to mark.
  if (day < awardStates_.size()) awardStates_[day] = AwardState::Received;
}

std::vector<std::shared_ptr<const StoreItemDefine>> LoginAwardToStoreItemConverter::GetStoreItemDefines()
    const {
  std::vector<std::shared_ptr<const StoreItemDefine>> items;
  for (const auto& set : getLoginAwardTableProtocolHolder_->GetAwardSet()) {
    if (set.AwardType.empty()) throw GameFramework::FormatException("a login award without a type");
    auto item = std::make_shared<StoreItemDefine>();
    item->type = set.AwardType.substr(0, 1);
    item->amount = set.Count;
    // "I12" becomes type "I" with index 12; a lone "C" has no digits to parse and gets index 0.
    item->awardIndex = set.AwardType.size() == 1 ? 0 : GameFramework::ParseIntCell(set.AwardType.substr(1));
    items.push_back(std::move(item));
  }
  return items;
}

std::shared_ptr<const StoreItemDefine> LoginAwardToStoreItemConverter::GetStoreItemDefineInDayID(
    int dayID) const {
  // The whole table is converted on every call, so one malformed award fails the lookup of any
  // day.
  const auto items = GetStoreItemDefines();
  if (dayID < 0 || dayID >= static_cast<int>(items.size()))
    throw GameFramework::IndexOutOfRangeException(fmt::format("login award day {}", dayID));
  return items[static_cast<std::size_t>(dayID)];
}

void PlayerReceiveAwardQueuedCommand::ExecuteCommand() {
  answerSubscription_ = command_->SendPlayerReceiveAwardProtocol(
      accountInfo_->PlayerIdText(), dailyRewardStateHolder_->GetReceivableDayId(),
      [this](std::shared_ptr<GameNetwork::PlayerReceiveAwardResultPackage> reply) {
        playerReceiveAwardTempHolder_->SetDayId(reply->DayID);
        playerReceiveAwardTempHolder_->SetResult(reply->Result);
        End_();
      });
}

ENGINE_DI_FACTORY(DailyRewardStateHolder)
ENGINE_DI_FACTORY(PlayerReceiveAwardTempHolder)
ENGINE_DI_FACTORY(LoginAwardToStoreItemConverter)
ENGINE_DI_FACTORY(PlayerReceiveAwardQueuedCommand)

}  // namespace GameLogic::RewardSystem
