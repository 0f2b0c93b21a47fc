/*
 * Starts a pin-ball game with the account's credits and the current score ratio, and passes every
 * other request straight to the game loop. It holds no game state of its own beyond the default
 * target payout.
 */
#include "pinball/pin_ball_game_facade.h"

#include "engine/container/factory.h"
#include "network/account/account_info.h"
#include "petslots/gateway/game_score_ratio_model.h"
#include "pinball/game_result.h"
#include "pinball/pin_ball_game_loop.h"

namespace GameLogic::PinBall {

PinBallGameFacade::PinBallGameFacade(std::shared_ptr<PinBallGameLoop> loop,
                                     std::shared_ptr<PetSlotSystem::GameScoreRatioModel> ratioModel,
                                     std::shared_ptr<GameNetwork::AccountInfo> accountInfo)
    : loop_(std::move(loop)), ratioModel_(std::move(ratioModel)), accountInfo_(std::move(accountInfo)) {}

void PinBallGameFacade::StartGame() { Start_(payout_); }

void PinBallGameFacade::StartGameWithTutorial() { Start_(0); }

// The payout is set before Initialize, which rearms the loop's parts, and credits and ratio after
// it, so that the values written last are those of this game. StartGame comes at the end because
// it lets updates and shots begin. An ordinary game passes 5, the tutorial 0.
void PinBallGameFacade::Start_(int payout) {
  loop_->SetTargetPayout(payout);
  loop_->Initialize();
  loop_->SetPlayerCredit(accountInfo_->CurrentCredits);
  loop_->SetBallScoreRatio(ratioModel_->GetCurrentRatio());
  loop_->StartGame();
}

Engine::Subscription PinBallGameFacade::RegisterOnLeaveGameEvent(
    std::function<void(const GameResult&)> action) {
  return loop_->RegisterOnLeaveGameEvent(std::move(action));
}

void PinBallGameFacade::ShotBall() { loop_->ShotBall(); }

bool PinBallGameFacade::IsReadyToShoot() const { return loop_->IsReadyToShoot(); }

GameResult PinBallGameFacade::LeaveGameWithTutorial() { return loop_->LeaveGameWithTutorial(); }

void PinBallGameFacade::HideAllDialog() { loop_->HideAllDialog(); }

void PinBallGameFacade::ShowLeaveGameDialog() { loop_->ShowLeaveGameDialog(); }

void PinBallGameFacade::SetPlayerCredit(int credit) { loop_->SetPlayerCredit(credit); }

void PinBallGameFacade::PlayShootButtonAnim() { loop_->PlayShootButtonAnim(); }

void PinBallGameFacade::StopShootButtonAnim() { loop_->StopShootButtonAnim(); }

ENGINE_DI_FACTORY(PinBallGameFacade)

}  // namespace GameLogic::PinBall
