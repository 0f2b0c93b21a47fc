#pragma once
// The three endings of a slot game (leave button, coins below one bet, intimacy limit) and the recording
// they share: the lamp records to the server one after the other, the daily record, analytics, then the
// game hidden and its result handed on.
#include <functional>
#include <memory>

#include "engine/container/deps.h"
#include "engine/core/subscription.h"
#include "slotgame/shell/feed_game_records.h"

namespace GameLogic::LittlePirrinGame {
struct LittlePirrinGameResult;
}  // namespace GameLogic::LittlePirrinGame

namespace GameNetwork {
class ILittleGameRecordSender;
}
namespace GameUI {
class LeaveGameDialogPresenter;
}
namespace GameLogic::AchievementSystem {
class IDailyLevelClearedRecordLocalCSVHolder;
class FeedAwardScoreRecorder;
class LampScoreRecorder;
class RecordFeedAwardCountHandler;
}  // namespace GameLogic::AchievementSystem
namespace GameLogic::RewardSystem {
class BeforeStatementPetStateHolder;
}
namespace GameLogic::GameSystem {
class MandatoryEndDialogPresenter;
}
namespace GameLogic::PinBall {
class ContinueGameDialogPresenter;
}

namespace GameLogic::LittlePirrinGame {

class BetRatioPresenter;
class LittlePirrinGameCreditPresenter;
class LittlePirrinGameObjectPresenter;
class ResetLittlePirrinGameFacade;
class SendLittlePirrinGameResultHandler;

class LittlePirrinGameLeaveGameFacade {
 public:
  using Inject =
      Engine::DI::Deps<AchievementSystem::FeedAwardScoreRecorder, GameNetwork::ILittleGameRecordSender,
                       SendLittlePirrinGameResultHandler, RewardSystem::BeforeStatementPetStateHolder,
                       AchievementSystem::IDailyLevelClearedRecordLocalCSVHolder,
                       AchievementSystem::RecordFeedAwardCountHandler, AchievementSystem::LampScoreRecorder,
                       GameUI::LeaveGameDialogPresenter, GameSystem::MandatoryEndDialogPresenter,
                       PinBall::ContinueGameDialogPresenter, BetRatioPresenter,
                       LittlePirrinGameCreditPresenter, LittlePirrinGameObjectPresenter,
                       ResetLittlePirrinGameFacade>;
  LittlePirrinGameLeaveGameFacade(
      std::shared_ptr<AchievementSystem::FeedAwardScoreRecorder> feedAwardScoreRecorder,
      std::shared_ptr<GameNetwork::ILittleGameRecordSender> littleGameRecordSender,
      std::shared_ptr<SendLittlePirrinGameResultHandler> sendLittlePirrinGameResultHandler,
      std::shared_ptr<RewardSystem::BeforeStatementPetStateHolder> beforeStatementPetStateHolder,
      std::shared_ptr<AchievementSystem::IDailyLevelClearedRecordLocalCSVHolder> dailyLevelClearedRecord,
      std::shared_ptr<AchievementSystem::RecordFeedAwardCountHandler> recordFeedAwardCountHandler,
      std::shared_ptr<AchievementSystem::LampScoreRecorder> lampScoreRecorder,
      std::shared_ptr<GameUI::LeaveGameDialogPresenter> leaveGameDialogPresenter,
      std::shared_ptr<GameSystem::MandatoryEndDialogPresenter> mandatoryEndDialogPresenter,
      std::shared_ptr<PinBall::ContinueGameDialogPresenter> continueGameDialogPresenter,
      std::shared_ptr<BetRatioPresenter> betRatioPresenter,
      std::shared_ptr<LittlePirrinGameCreditPresenter> littlePirrinGameCreditPresenter,
      std::shared_ptr<LittlePirrinGameObjectPresenter> littlePirrinGameObjectPresenter,
      std::shared_ptr<ResetLittlePirrinGameFacade> resetLittlePirrinGameFacade);

  // The leave-game question with the game's score so far.
  void ShowExitGameTip();
  // Coins below one bet ratio: buy coins or leave.
  void ShowContinueGameDialog();
  // The intimacy limit of one game: the game ends on confirm.
  void ShowMandatoryEndDialog();
  void CloseContinueGameDialog();
  Engine::Subscription RegisterOnRecordEndEvent(std::function<void(const LittlePirrinGameResult&)> action) {
    return onRecordEndEvent_.Register(std::move(action));
  }
  Engine::Subscription RegisterPlayerWantAddCreditToContinue(std::function<void()> action) {
    return playerWantAddCreditToContinue_.Register(std::move(action));
  }
  // A recording started and not yet ended (its answers still awaited).
  bool IsRecording() const { return recording_; }

 private:
  void RecordStatement_();
  void OnAwardScoreRecorded_();

  std::shared_ptr<AchievementSystem::FeedAwardScoreRecorder> feedAwardScoreRecorder_;
  std::shared_ptr<GameNetwork::ILittleGameRecordSender> littleGameRecordSender_;
  std::shared_ptr<SendLittlePirrinGameResultHandler> sendLittlePirrinGameResultHandler_;
  std::shared_ptr<GameUI::LeaveGameDialogPresenter> leaveGameDialogPresenter_;
  std::shared_ptr<GameSystem::MandatoryEndDialogPresenter> mandatoryEndDialogPresenter_;
  std::shared_ptr<PinBall::ContinueGameDialogPresenter> continueGameDialogPresenter_;
  std::shared_ptr<BetRatioPresenter> betRatioPresenter_;
  std::shared_ptr<LittlePirrinGameCreditPresenter> littlePirrinGameCreditPresenter_;
  std::shared_ptr<LittlePirrinGameObjectPresenter> littlePirrinGameObjectPresenter_;
  std::shared_ptr<ResetLittlePirrinGameFacade> resetLittlePirrinGameFacade_;
  Engine::SingleListener<const LittlePirrinGameResult&> onRecordEndEvent_;
  Engine::SingleListener<> playerWantAddCreditToContinue_;
  Engine::Subscription yesSubscription_;
  Engine::Subscription noSubscription_;
  FeedGameRecords records_;
  // One recording per game: a second leave or confirm while the answers are awaited starts nothing.
  bool recording_ = false;
  int recordingTotal_ = 0;
};
ENGINE_DI_FACTORY_DECL(LittlePirrinGameLeaveGameFacade)

}  // namespace GameLogic::LittlePirrinGame
