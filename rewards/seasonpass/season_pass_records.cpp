/*
 * Stores the player's latest state and works out from it whether awards remain and whether the
 * season definition is still usable. Both reply types end up in the same SeasonPassInfo, each
 * replacing it whole. StartUpdate either reports at once that the definition is current or
 * fetches, stores and saves a new one before it reports.
 */
#include "rewards/seasonpass/season_pass_records.h"

#include <chrono>

#include "engine/container/factory.h"
#include "framework/exceptions.h"
#include "framework/localdata/regulate_date_time_parser.h"
#include "framework/logging/game_logger.h"
#include "network/account/account_info.h"
#include "network/commands/season_pass_commands.h"
#include "network/records/season_pass_records.h"
#include "network/serverdata/persistent_data_records.h"
#include "network/serverdata/persistent_data_steps.h"
#include "network/serverdata/server_clock.h"

namespace GameLogic::RewardSystem {

namespace {

// A template because the two reply types share field names. The initializer is positional: the
// order must match SeasonPassInfo, and two swapped ints would still compile.
template <class Reply>
SeasonPassInfo InfoOf(const Reply& reply) {
  return SeasonPassInfo{reply.Level,           reply.CurrentEXP,     reply.HasTicket, reply.NormalAwardRecvID,
                        reply.PaidAwardRecvID, reply.CurrentSeasonID};
}

}  // namespace

void SeasonPassInfoProtocolHolder::SetReceivedProtocolPackage(
    const GameNetwork::GetSeasonPassInfoResultPackage& reply) {
  info_ = InfoOf(reply);
}

void SeasonPassInfoProtocolHolder::SetReceivedProtocolPackage(
    const GameNetwork::AddPassEXPResultPackage& reply) {
  info_ = InfoOf(reply);
}

bool SeasonPassInfoProtocolHolder::IsReceivedFinished() const {
  // The claim ids name the next row, so they stand one past Level when all is claimed: at Level 4,
  // rows 0 to 4 are reached and the id must be 5.
  const int reached = info_.Level + 1;
  if (info_.NormalAwardRecvID != reached) return false;
  return !info_.HasTicket || info_.PaidAwardRecvID == reached;
}

std::optional<long long> SeasonSecondsLeft(const GameFramework::RegulateDateTimeParser& parser,
                                           const std::string& endDate,
                                           const GameNetwork::GameDateTimeTempHolder& clock) {
  try {
    // The added day makes the end date itself part of the season: an end date read as the 10th at
    // 00:00 leaves 21600 seconds at 18:00 that day.
    const auto end = parser.ConvertTextToDateTime(endDate) + std::chrono::days{1};
    return std::chrono::duration_cast<std::chrono::seconds>(end - clock.GetAccuracyServerTime()).count();
  } catch (const GameFramework::FormatException& e) {
    Logging::GameLogger::Log(Logging::LogLevelEnum::Error,
                             "The season's end date \"" + endDate + "\" cannot be read: " + e.what());
    return std::nullopt;
  }
}

SeasonPassUpdater::SeasonPassUpdater(
    std::shared_ptr<GameNetwork::GetSeasonPassDefineCommand> command,
    std::shared_ptr<GameNetwork::IGetSeasonPassDefineProtocolHolder> defineHolder,
    std::shared_ptr<GameNetwork::GetSeasonPassDefineProtocolPersistentData> persistentData,
    std::shared_ptr<SeasonPassInfoProtocolHolder> infoHolder,
    std::shared_ptr<GameNetwork::GameDateTimeTempHolder> gameDateTimeTempHolder,
    std::shared_ptr<GameFramework::RegulateDateTimeParser> dateTimeParser,
    std::shared_ptr<GameNetwork::AccountInfo> accountInfo)
    : command_(std::move(command)),
      defineHolder_(std::move(defineHolder)),
      persistentData_(std::move(persistentData)),
      infoHolder_(std::move(infoHolder)),
      gameDateTimeTempHolder_(std::move(gameDateTimeTempHolder)),
      dateTimeParser_(std::move(dateTimeParser)),
      accountInfo_(std::move(accountInfo)) {}

bool SeasonPassUpdater::IsStale() const {
  // An end date in neither form is taken as stale, so the next check fetches the definition again.
  const auto secondsLeft =
      SeasonSecondsLeft(*dateTimeParser_, defineHolder_->GetEndDate(), *gameDateTimeTempHolder_);
  // The empty case is tested first, since dereferencing an empty optional is undefined. Half a
  // second left truncates to 0 and already counts as over.
  if (!secondsLeft || *secondsLeft <= 0) return true;
  return defineHolder_->GetSeasonId() != infoHolder_->GetCurrentSeasonId();
}

void SeasonPassUpdater::StartUpdate() {
  if (!IsStale()) {
    onUpdateDefineEnd_.Invoke();
    return;
  }
  // The callback captures this, and answer_ keeps the request's Subscription with the updater. A
  // second fetch overwrites it.
  answer_ = command_->SendGetSeasonPassDefineProtocol(
      accountInfo_->PlayerIdText(),
      [this](std::shared_ptr<GameNetwork::GetSeasonPassDefineResultPackage> reply) {
        // The holder is filled before the event, so listeners read the new definition.
        defineHolder_->SetNetProtocolPackage(reply);
        persistentData_->SaveToFile(reply);
        onUpdateDefineEnd_.Invoke();
      });
}

ENGINE_DI_FACTORY(SeasonPassInfoProtocolHolder)
ENGINE_DI_FACTORY(SeasonPassUpdater)

}  // namespace GameLogic::RewardSystem
