#pragma once
// The player's season-pass state as the server last sent it, and the refresh of a stale season definition.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/container/deps.h"
#include "engine/core/subscription.h"

namespace GameFramework {
class RegulateDateTimeParser;
}
namespace GameNetwork {
class AccountInfo;
class GameDateTimeTempHolder;
class GetSeasonPassDefineCommand;
class GetSeasonPassDefineProtocolPersistentData;
class IGetSeasonPassDefineProtocolHolder;
struct AddPassEXPResultPackage;
struct GetSeasonPassInfoResultPackage;
}  // namespace GameNetwork

namespace GameLogic::RewardSystem {

struct SeasonPassInfo {
  int Level = 0;  // the highest row reached, from 0
  int CurrentEXP = 0;
  bool HasTicket = false;
  int NormalAwardRecvID = 0;  // the next free-track row to claim
  int PaidAwardRecvID = 0;    // the next ticket-track row to claim
  int CurrentSeasonID = 0;
};

class SeasonPassInfoProtocolHolder {
 public:
  void SetReceivedProtocolPackage(const GameNetwork::GetSeasonPassInfoResultPackage& reply);
  void SetReceivedProtocolPackage(const GameNetwork::AddPassEXPResultPackage& reply);
  int GetLevel() const { return info_.Level; }
  int GetCurrentExp() const { return info_.CurrentEXP; }
  bool HasTicket() const { return info_.HasTicket; }
  int GetNormalAwardRecvId() const { return info_.NormalAwardRecvID; }
  int GetPaidAwardRecvId() const { return info_.PaidAwardRecvID; }
  int GetCurrentSeasonId() const { return info_.CurrentSeasonID; }
  // Every reached row of the free track (and, with the ticket, of the ticket track) is claimed.
  bool IsReceivedFinished() const;

 private:
  SeasonPassInfo info_;
};
ENGINE_DI_FACTORY_DECL(SeasonPassInfoProtocolHolder)

// Fetches the season definition again when its time is used up or it names another season than the
// player's.
class SeasonPassUpdater {
 public:
  using Inject = Engine::DI::Deps<
      GameNetwork::GetSeasonPassDefineCommand, GameNetwork::IGetSeasonPassDefineProtocolHolder,
      GameNetwork::GetSeasonPassDefineProtocolPersistentData, SeasonPassInfoProtocolHolder,
      GameNetwork::GameDateTimeTempHolder, GameFramework::RegulateDateTimeParser, GameNetwork::AccountInfo>;
  SeasonPassUpdater(std::shared_ptr<GameNetwork::GetSeasonPassDefineCommand> command,
                    std::shared_ptr<GameNetwork::IGetSeasonPassDefineProtocolHolder> defineHolder,
                    std::shared_ptr<GameNetwork::GetSeasonPassDefineProtocolPersistentData> persistentData,
                    std::shared_ptr<SeasonPassInfoProtocolHolder> infoHolder,
                    std::shared_ptr<GameNetwork::GameDateTimeTempHolder> gameDateTimeTempHolder,
                    std::shared_ptr<GameFramework::RegulateDateTimeParser> dateTimeParser,
                    std::shared_ptr<GameNetwork::AccountInfo> accountInfo);
  Engine::Subscription RegisterOnUpdateDefineEndEvent(std::function<void()> action) {
    return onUpdateDefineEnd_.Register(std::move(action));
  }
  void StartUpdate();
  bool IsStale() const;

 private:
  std::shared_ptr<GameNetwork::GetSeasonPassDefineCommand> command_;
  std::shared_ptr<GameNetwork::IGetSeasonPassDefineProtocolHolder> defineHolder_;
  std::shared_ptr<GameNetwork::GetSeasonPassDefineProtocolPersistentData> persistentData_;
  std::shared_ptr<SeasonPassInfoProtocolHolder> infoHolder_;
  std::shared_ptr<GameNetwork::GameDateTimeTempHolder> gameDateTimeTempHolder_;
  std::shared_ptr<GameFramework::RegulateDateTimeParser> dateTimeParser_;
  std::shared_ptr<GameNetwork::AccountInfo> accountInfo_;
  Engine::SingleListener<> onUpdateDefineEnd_;
  Engine::Subscription answer_;
};
ENGINE_DI_FACTORY_DECL(SeasonPassUpdater)

// Whole seconds, truncated toward zero, from the server's time to one day after the season's end date;
// none when the end date is in neither of the server's forms (logged at Error).
std::optional<long long> SeasonSecondsLeft(const GameFramework::RegulateDateTimeParser& parser,
                                           const std::string& endDate,
                                           const GameNetwork::GameDateTimeTempHolder& clock);

}  // namespace GameLogic::RewardSystem
