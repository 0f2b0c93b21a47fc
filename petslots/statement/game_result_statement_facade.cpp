/*
 * Takes a finished game's result, shows its statement and sends it to the server, then clears the
 * mini-game away when the player leaves. One of the SetGameResult overloads has to run first,
 * because ExecuteGameResult and the tutorial calls work from the fields and holders it fills. The
 * handler plays the statement and reports the exit, which leads to EndOfStatement_. The tutorial
 * uses the same parts in separate calls and leaves by its own path.
 */
#include "petslots/statement/game_result_statement_facade.h"

#include "achievements/localdata/daily_play_records.h"
#include "engine/container/factory.h"
#include "framework/audio/audio_players.h"
#include "framework/statemachine/state_machine.h"
#include "network/account/account_info.h"
#include "petroom/holders/room_holders.h"
#include "petroom/increase_pet_intimacy_holder.h"
#include "petroom/pet_room_initializers.h"
#include "petslots/gateway/game_score_exchanger.h"
#include "petslots/statement/add_pin_ball_game_record_queue_command.h"
#include "petslots/statement/game_result_statement_handler.h"
#include "petslots/statement/game_result_statement_protocol_sender.h"
#include "rewards/before_statement_pet_state_holder.h"
#include "slotgame/currency/game_currency_displayer.h"
#include "slotgame/currency/game_currency_presenter.h"
#include "slotgame/game_system_builder.h"
#include "slotgame/shell/little_game_cat.h"
#include "tutorial/tutorial_pin_ball_game_setting.h"
#include "ui/canvases/game_canvas.h"

namespace GameLogic::PetSlotSystem {

namespace {
// The name of the pet room's state Init (value 3).
constexpr const char* kPetRoomInitTransition = "Init";
}  // namespace

GameResultStatementFacade::GameResultStatementFacade(
    std::shared_ptr<GameResultStatementHandler> gameResultStatementHandler,
    std::shared_ptr<GameResultStatementProtocolSender> gameResultStatementProtocolSender,
    std::shared_ptr<LittlePirrinGame::GameCurrencyDisplayer> gameCurrencyDisplayer,
    std::shared_ptr<StateMachine> petRoomStateMachine,
    std::shared_ptr<PetRoomSystem::SpendTotalCreditHolder> spendTotalCreditHolder,
    std::shared_ptr<RewardSystem::BeforeStatementPetStateHolder> beforeStatementPetStateHolder,
    std::shared_ptr<PetRoomSystem::IncreasePetIntimacyHolder> increasePetIntimacyHolder,
    std::shared_ptr<GameFramework::Audio::GameBGMPlayer> gameBgmPlayer,
    std::shared_ptr<LittlePirrinGame::LittleGameCatPresenter> littleGameCatPresenter,
    std::shared_ptr<GameUI::GameCamera> littleGameCamera,
    std::shared_ptr<AddPinBallGameRecordQueueCommand> addPinBallGameRecordQueueCommand,
    std::shared_ptr<GameNetwork::AccountInfo> accountInfo,
    std::shared_ptr<CurrencyPresenter> coinCurrencyPresenter,
    std::shared_ptr<CurrencyPresenter> yarnCurrencyPresenter,
    std::shared_ptr<GameScoreExchanger> gameScoreExchanger,
    std::shared_ptr<TutorialSystem::TutorialPinBallGameSetting> tutorialPinBallGameSetting,
    std::shared_ptr<AchievementSystem::IDailyPinBallGameLocalTxtHolder> dailyPinBallGameLocalTxtHolder)
    : gameResultStatementHandler_(std::move(gameResultStatementHandler)),
      gameResultStatementProtocolSender_(std::move(gameResultStatementProtocolSender)),
      gameCurrencyDisplayer_(std::move(gameCurrencyDisplayer)),
      petRoomStateMachine_(std::move(petRoomStateMachine)),
      spendTotalCreditHolder_(std::move(spendTotalCreditHolder)),
      beforeStatementPetStateHolder_(std::move(beforeStatementPetStateHolder)),
      increasePetIntimacyHolder_(std::move(increasePetIntimacyHolder)),
      gameBgmPlayer_(std::move(gameBgmPlayer)),
      littleGameCatPresenter_(std::move(littleGameCatPresenter)),
      littleGameCamera_(std::move(littleGameCamera)),
      addPinBallGameRecordQueueCommand_(std::move(addPinBallGameRecordQueueCommand)),
      accountInfo_(std::move(accountInfo)),
      coinCurrencyPresenter_(std::move(coinCurrencyPresenter)),
      yarnCurrencyPresenter_(std::move(yarnCurrencyPresenter)),
      gameScoreExchanger_(std::move(gameScoreExchanger)),
      tutorialPinBallGameSetting_(std::move(tutorialPinBallGameSetting)),
      dailyPinBallGameLocalTxtHolder_(std::move(dailyPinBallGameLocalTxtHolder)) {}

// The handler's exit event is what starts EndOfStatement_, so without this call an exit would hide
// the statement and go no further.
void GameResultStatementFacade::SetUp() {
  gameResultStatementHandler_->SetUp();
  handlerEnd_ = gameResultStatementHandler_->RegisterOnEndOfStatement([this] { EndOfStatement_(); });
}

void GameResultStatementFacade::OnUpdate(float deltaTime) {
  gameResultStatementHandler_->OnUpdate(deltaTime);
}

void GameResultStatementFacade::RegisterOnceOnReceivedGameResultProtocolEvent(std::function<void()> action) {
  gameResultStatementProtocolSender_->RegisterOnceOnReceivedGameResultProtocolEvent(std::move(action));
}

void GameResultStatementFacade::SetGameResult(const PinBall::GameResult& gameResult) {
  // Kept whole because the record step and the tutorial's yarn figure read it later, after this
  // call has returned.
  gameResult_ = gameResult;
  spendCoinAmount_ = gameResult.SpendCredits;
  SetGain_(gameResult.WinScore);
  spendTotalCreditHolder_->SetSpendCreditAmount(gameResult.SpendCredits);
  littleGameType_ = LittleGameType::PinBallGame;
  AchievementSystem::PinBallGameAchievementRecordData today;
  today.BallCount = gameResult.SpendBalls;
  today.FishCupCount = gameResult.FishCupCount;
  today.GoldenCupCount = gameResult.GoldenCupCount;
  // Added to the day's record here and not on the server's reply, so each finished game should be
  // set just once.
  dailyPinBallGameLocalTxtHolder_->IncreasePinBallGameRecordData(today);
}

void GameResultStatementFacade::SetGameResult(int score, int consumeCredit) {
  spendCoinAmount_ = consumeCredit;
  SetGain_(score);
  spendTotalCreditHolder_->SetSpendCreditAmount(consumeCredit);
  // Has to be set again for every game: left at PinBallGame from an earlier round, it would send
  // the old gameResult_ through the record step.
  littleGameType_ = LittleGameType::LittlePirrinGame;
}

// Gives the score to both holders. The first feeds the statement's count-up. A negative score is
// passed on as it is, and the handler deals with it as a lost game.
void GameResultStatementFacade::SetGain_(int score) {
  beforeStatementPetStateHolder_->SetIncreasePetIntimacy(score);
  // Cleared first so that the gain of an earlier game is not carried into this one.
  increasePetIntimacyHolder_->ResetIntimacyAmount();
  increasePetIntimacyHolder_->AddIntimacy(score);
}

void GameResultStatementFacade::ExecuteGameResult() {
  // Changes the displayed number only: with 500 credits and 30 spent the display shows 470, while
  // the account's own figure is not touched here.
  coinCurrencyPresenter_->SetNumber(accountInfo_->CurrentCredits - spendCoinAmount_);
  gameCurrencyDisplayer_->EnterFeedRoom();
  // Started before the request goes out, so the count-up copies the pet's level and intimacy from
  // before the statement.
  gameResultStatementHandler_->PerformanceGameResult();
  SendGameResultProtocol_();
}

// A pin-ball game needs two requests in order, the record and then the statement; the other game
// sends the statement at once.
void GameResultStatementFacade::SendGameResultProtocol_() {
  if (littleGameType_ != LittleGameType::PinBallGame) {
    gameResultStatementProtocolSender_->SendGameResultProtocol();
    return;
  }
  addPinBallGameRecordQueueCommand_->SetGameResult(gameResult_);
  // The end listener is in place before Execute, so the end of the record step cannot be missed.
  // The statement request depends on it: if the step never ends, that request is not sent.
  pinBallRecordEnd_ = addPinBallGameRecordQueueCommand_->RegisterOnEndOfExecuted(
      [this] { gameResultStatementProtocolSender_->SendGameResultProtocol(); });
  addPinBallGameRecordQueueCommand_->Execute();
}

// Shared by the normal exit and the tutorial's leave. EnterPetRoom undoes the EnterFeedRoom made
// when the statement was opened.
void GameResultStatementFacade::HideLittleGame_() {
  littleGameCamera_->Hide();
  littleGameCatPresenter_->Hide();
  gameCurrencyDisplayer_->EnterPetRoom();
}

// By now the handler has hidden the statement and shown the pet room. The outside listener runs
// last, when the room's transition has been requested and the home music started.
void GameResultStatementFacade::EndOfStatement_() {
  HideLittleGame_();
  petRoomStateMachine_->Transit(kPetRoomInitTransition);
  gameBgmPlayer_->PlayBGM(GameFramework::Audio::BGMClip::Home);
  onEndOfStatementEvent_.Invoke();
}

void GameResultStatementFacade::ExecuteTutorialResult() {
  // Adds the tutorial's coins to the display and takes off no spending: 100 credits with a grant
  // of 50 show as 150.
  coinCurrencyPresenter_->SetNumber(accountInfo_->CurrentCredits +
                                    tutorialPinBallGameSetting_->SendPlayerCreditAmount);
  gameCurrencyDisplayer_->EnterFeedRoom();
  // Worked out now and captured by value, so a later change to gameResult_ cannot alter the
  // number. It reads the pin-ball result, which the score-and-credit overload does not fill.
  const int yarn = gameScoreExchanger_->ExchangeScoreToYarn(gameResult_.WinScore);
  // Registered before the performance starts. The action runs when the count-up ends, whether it
  // plays through or is skipped.
  gameResultStatementHandler_->RegisterOnceTutorialProgressEndEvent(
      [this, yarn] { yarnCurrencyPresenter_->SetNumber(yarn); });
  gameResultStatementHandler_->PerformanceGameResult();
}

void GameResultStatementFacade::SendGameResultProtocolWithTutorial() { SendGameResultProtocol_(); }

// The player's exit click is not involved here, so this hides the statement itself. It neither
// moves the room's state machine nor runs the end-of-statement listener.
void GameResultStatementFacade::LeaveGameResultWithTutorial() {
  gameResultStatementHandler_->HideStatement();
  HideLittleGame_();
  gameBgmPlayer_->PlayBGM(GameFramework::Audio::BGMClip::Home);
}

ENGINE_DI_FACTORY(GameResultStatementFacade)

}  // namespace GameLogic::PetSlotSystem
