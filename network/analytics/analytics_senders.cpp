/*
 * Turns each report into a named analytics event or, in the local senders, into a log line alone.
 * The real senders follow two paths: the account, ad and exit-game ones use Send_, which writes
 * the result to the console, while the gacha, mini-game and photo ones call Custom_ or
 * CustomNameOnly_ and pass the result to LogResult for the game logger. A result is only logged;
 * callers get nothing back and a failed event is not sent again. Event names, parameter keys and
 * state numbers are what the service receives, so changing one separates new data from old.
 */
#include <fmt/format.h>

#include "engine/container/factory.h"
#include "framework/logging/game_logger.h"
#include "network/analytics/ad_senders.h"
#include "network/analytics/create_account_senders.h"
#include "network/analytics/exit_game_senders.h"
#include "network/analytics/record_senders.h"

namespace GameNetwork {

using Logging::GameLogger;
using Logging::LogLevelEnum;

// The event is sent while the log text is being built, so removing the log call would also stop
// the event.
void AnalyticSenderBase::Send_(const std::string& name, const Engine::AnalyticsParameters& parameters) const {
  console_->Log(std::string("AnalyticsResult: ") +
                Engine::AnalyticsResultName(analytics_->CustomEvent(name, parameters)));
}

// Uses the CustomEvent overload without parameters; here too the sending happens inside the log
// call.
void AnalyticSenderBase::SendNameOnly_(const std::string& name) const {
  console_->Log(std::string("AnalyticsResult: ") +
                Engine::AnalyticsResultName(analytics_->CustomEvent(name)));
}

// The event name and the parameter key are spelled differently: "account id" and "AccountID".
void CreateAccountSender::SendAccountID(const std::string& playerId) {
  Send_("account id", {{"AccountID", playerId}});
}

// The id itself goes into the console line: "42" gives "Send account ID : 42".
void CreateAccountLocalSender::SendAccountID(const std::string& playerId) {
  Write_("Send account ID : " + playerId);
}

namespace {
// Shared by all steps of a family, so the steps arrive as one event and are told apart by AdState
// alone.
constexpr const char* kDailyAd = "daily advertisement state";
constexpr const char* kFeedRoomAd = "feed room advertisement state";

// Adds no space between prefix and result name, so the name follows the prefix's colon directly.
// The event has already been sent by the time this runs, because the result is its argument.
void LogResult(const std::string& prefix, Engine::AnalyticsResult result) {
  GameLogger::Log(LogLevelEnum::Info, prefix + Engine::AnalyticsResultName(result));
}
}  // namespace

// AdState is 0 for the start and 1 for the finish.
void DailyAdSender::SendAdStart() { Send_(kDailyAd, {{"AdState", 0}}); }
void DailyAdSender::SendAdFinished() { Send_(kDailyAd, {{"AdState", 1}}); }

// AdState runs 0 appear, 1 start, 2 finish. The numbers have meaning only together with the event
// name: 1 is a start here but a finish in the daily-ad event.
void FeedRoomAdSender::SendAdAppear() { Send_(kFeedRoomAd, {{"AdState", 0}}); }
void FeedRoomAdSender::SendAdStart() { Send_(kFeedRoomAd, {{"AdState", 1}}); }
void FeedRoomAdSender::SendAdFinished() { Send_(kFeedRoomAd, {{"AdState", 2}}); }

// The game is told by GameID, not by the event name; the feed-room game is 0.
void ExitGameSender::SendExitFeedRoom() { Send_("exit game", {{"GameID", 0}}); }

// The pet draws carry no parameters, so each call counts as one event.
void GaShaPonRecordSender::SendDraw35PetRecord() {
  LogResult("Send Draw35Pet record result:", CustomNameOnly_("Draw35Pet"));
}
void GaShaPonRecordSender::SendDraw14PetRecord() {
  LogResult("Send Draw14Pet record result:", CustomNameOnly_("Draw14Pet"));
}
// One event per call, whatever the count: ten draws in one request send a single event with
// DrawCount 10, so totals must sum DrawCount and not count events.
void GaShaPonRecordSender::SendDraw35ClothRecord(int drawCount) {
  LogResult("Send Draw35Cloth record result:", Custom_("Draw35Cloth", {{"DrawCount", drawCount}}));
}
void GaShaPonRecordSender::SendDraw15ClothRecord(int drawCount) {
  LogResult("Send Draw15Cloth record result:", Custom_("Draw15Cloth", {{"DrawCount", drawCount}}));
}

// The local gacha sender has no console or service injected, so it writes through the static
// GameLogger.
void GaShaPonRecordLocalSender::SendDraw35PetRecord() {
  GameLogger::Log(LogLevelEnum::Info, "Simulate send Draw35Pet record");
}
void GaShaPonRecordLocalSender::SendDraw14PetRecord() {
  GameLogger::Log(LogLevelEnum::Info, "Simulate send Draw14Pet record");
}
// Keeps drawCount in the text, so a simulated report shows the same value that the real event
// would carry.
void GaShaPonRecordLocalSender::SendDraw35ClothRecord(int drawCount) {
  GameLogger::Log(LogLevelEnum::Info,
                  fmt::format("Simulate send Draw35Cloth record, drawCount:{}", drawCount));
}
void GaShaPonRecordLocalSender::SendDraw15ClothRecord(int drawCount) {
  GameLogger::Log(LogLevelEnum::Info,
                  fmt::format("Simulate send Draw15Cloth record, drawCount:{}", drawCount));
}

// The switch has no default case, which lets a compiler with switch warnings point out an
// enumerator added without a name.
const char* LittleGameRecordGameTypeName(LittleGameRecordGameType gameType) {
  switch (gameType) {
    case LittleGameRecordGameType::LittlePirrin:
      return "LittlePirrin";
    case LittleGameRecordGameType::PinBall:
      return "PinBall";
  }
  // Reached by a value outside the enumerators, such as one cast from a number.
  return "Unknown";
}

// GameType is sent as the enumerator's number, 0 for LittlePirrin and 1 for PinBall, so
// renumbering the enum would change the meaning of the reported data.
void LittleGameRecordSender::SendGameResultRecord(LittleGameRecordGameType gameType, float ratio,
                                                  float spendCredits, float remainCredits,
                                                  float winIntimacy) {
  const auto result = Custom_("LittleGameResult", {{"GameType", static_cast<int>(gameType)},
                                                   {"Ratio", ratio},
                                                   {"SpendCredits", spendCredits},
                                                   {"RemainCredits", remainCredits},
                                                   {"WinIntimacy", winIntimacy}});
  LogResult("Send LittleGameResult record result:", result);
}

void LittleGameRecordLocalSender::SendGameResultRecord(LittleGameRecordGameType gameType, float ratio,
                                                       float spendCredits, float remainCredits,
                                                       float winIntimacy) {
  GameLogger::Log(
      LogLevelEnum::Info,
      fmt::format("Simulate send LittleGameResult record, GameType:{} Ratio:{} SpendCredits:{} "
                  "RemainCredits:{} WinIntimacy:{}",
                  LittleGameRecordGameTypeName(gameType), ratio, spendCredits, remainCredits, winIntimacy));
}

// The event name contains a space, "Share Photo", unlike the gacha and mini-game events.
void TakePhotoRecordSender::SendSharePhotoRecord() {
  LogResult("Send share photo record result:", CustomNameOnly_("Share Photo"));
}

void TakePhotoRecordLocalSender::SendSharePhotoRecord() {
  GameLogger::Log(LogLevelEnum::Info, "Simulate send share photo record");
}

// Covers the forwarders as well, although their methods are inline in the headers: each class
// declared with ENGINE_DI_FACTORY_DECL gets its matching line here.
ENGINE_DI_FACTORY(CreateAccountSender)
ENGINE_DI_FACTORY(CreateAccountLocalSender)
ENGINE_DI_FACTORY(CreateAccountRecordSender)
ENGINE_DI_FACTORY(DailyAdSender)
ENGINE_DI_FACTORY(DailyAdLocalSender)
ENGINE_DI_FACTORY(DailyAdRecordSender)
ENGINE_DI_FACTORY(FeedRoomAdSender)
ENGINE_DI_FACTORY(FeedRoomAdLocalSender)
ENGINE_DI_FACTORY(FeedRoomAdRecordSender)
ENGINE_DI_FACTORY(ExitGameSender)
ENGINE_DI_FACTORY(ExitGameLocalSender)
ENGINE_DI_FACTORY(ExitGameRecordSender)
ENGINE_DI_FACTORY(GaShaPonRecordSender)
ENGINE_DI_FACTORY(GaShaPonRecordLocalSender)
ENGINE_DI_FACTORY(LittleGameRecordSender)
ENGINE_DI_FACTORY(LittleGameRecordLocalSender)
ENGINE_DI_FACTORY(TakePhotoRecordSender)
ENGINE_DI_FACTORY(TakePhotoRecordLocalSender)

}  // namespace GameNetwork
