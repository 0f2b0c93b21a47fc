/*
 * Keeps the running win score, shows it as a number and decides when it has passed the cap for one
 * game. Points enter through ScoreModel, which scales cup scores, clamps the sum and then raises a
 * change event; ScorePresenter answers by copying the model's total to ScoreView. The limiter
 * reads the total through the presenter, so it compares the model's value and not the digits on
 * screen. ScorePresenter::SetUp() has to run before score changes can reach the view.
 */
#include "pinball/core/score.h"

#include <algorithm>
#include <climits>
#include <string>

#include "engine/container/factory.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/graphics.h"
#include "framework/numbers/ui_number.h"
#include "framework/toolkit/object_checker.h"
#include "pinball/cups/cup_data.h"
#include "pinball/cups/payout_steering.h"
#include "slotgame/shell/little_game_dialogs.h"

namespace GameLogic::PinBall {

namespace {
constexpr int kTicketDigits = 9;
}

ScoreModel::ScoreModel(std::shared_ptr<PayoutRecorder> payoutRecorder, std::shared_ptr<BallScoreRatio> ratio)
    : payoutRecorder_(std::move(payoutRecorder)), ratio_(std::move(ratio)) {}

void ScoreModel::AddScore(const CupData& cup) {
  // The fraction of the ratio is dropped before multiplying: 2.9 counts as 2, so a cup score of 50
  // adds 100, and a ratio between 0 and 1 adds nothing.
  const auto ratio = static_cast<long long>(static_cast<int>(ratio_->GetScoreRatio()));
  Add_(static_cast<long long>(cup.score) * ratio);
  // The recorder gets the cup itself, not the multiplied points.
  payoutRecorder_->AddScore(cup);
  onScoreChangedEvent_.Invoke();
}

void ScoreModel::AddScore(int points) {
  Add_(points);
  payoutRecorder_->AddScore(points);
  onScoreChangedEvent_.Invoke();
}

void ScoreModel::SetScore(int score) {
  // Replaces the total without telling the payout recorder, so a reset is not recorded as points.
  convertedTotalScore_ = score;
  onScoreChangedEvent_.Invoke();
}

void ScoreModel::Add_(long long points) {
  // Summed as long long so that the clamp sees the true sum: 2,147,483,000 plus 1,000 is stored as
  // 2,147,483,647.
  const long long sum = static_cast<long long>(convertedTotalScore_) + points;
  convertedTotalScore_ = static_cast<int>(std::clamp<long long>(sum, INT_MIN, INT_MAX));
}

void ScoreView::SetUpHook_() {
  GameFramework::ObjectChecker::CheckNull(ticketNumber_);
  // The number is set up first because Initialize() writes 0 through it.
  ticketNumber_->SetUp();
  Initialize();
}

void ScoreView::SetTicketNumber(int number) { ticketNumber_->SetNumber(number); }

int ScoreView::GetTicketNumber() const { return ticketNumber_->GetNumber(); }

Engine::ObjectTemplate ScoreViewTemplate() {
  return Engine::ObjectTemplate("ScoreView", [](Engine::GameObject& object) {
    auto* view = object.AddComponent<ScoreView>();
    view->SetRectTransform(object.AddComponent<Engine::RectTransform>());
    Engine::GameObject& number = object.CreateChild("ticketNumber_");
    number.AddComponent<Engine::RectTransform>();
    for (int digit = 0; digit < kTicketDigits; ++digit)
      number.CreateChild("NumberImage" + std::to_string(digit)).AddComponent<Engine::UI::Image>();
    view->SetParts(number.AddComponent<GameFramework::Numbers::UINumber>());
  });
}

ScorePresenter::ScorePresenter(std::shared_ptr<ScoreModel> model, std::shared_ptr<ScoreView> view)
    : model_(std::move(model)), view_(std::move(view)) {}

void ScorePresenter::SetUp() {
  view_->SetUp();
  scoreChanged_ = model_->RegisterOnScoreChangedEvent([this] { OnScoreChanged_(); });
}

void ScorePresenter::OnScoreChanged_() { view_->SetTicketNumber(model_->GetConvertedTotalScore()); }

PinBallGameScoreLimiter::PinBallGameScoreLimiter(
    std::shared_ptr<GameSystem::MandatoryEndDialogPresenter> dialog,
    std::shared_ptr<ScorePresenter> scorePresenter,
    std::shared_ptr<GameSystem::LittleGameMaxIntimacySetting> setting)
    : dialog_(std::move(dialog)), scorePresenter_(std::move(scorePresenter)), setting_(std::move(setting)) {}

bool PinBallGameScoreLimiter::IsScoreArriveLimit() const {
  return scorePresenter_->GetScore() > setting_->MaxIntimacyInOnceGame;
}

void PinBallGameScoreLimiter::TriggerArriveLimitEvent() {
  dialog_->RegisterClickConfirmButton([this] { ClickConfirmButtonEvent_(); });
  dialog_->OpenMandatoryEndDialog();
}

void PinBallGameScoreLimiter::ClickConfirmButtonEvent_() {
  // Closed before the event, so the listener's own steps come after the close call.
  dialog_->CloseMandatoryEndDialog();
  onClickConfirmButtonEvent_.Invoke();
}

ENGINE_DI_FACTORY(BallScoreRatio)
ENGINE_DI_FACTORY(ScoreModel)
ENGINE_DI_FACTORY(ScorePresenter)
ENGINE_DI_FACTORY(PinBallGameScoreLimiter)

}  // namespace GameLogic::PinBall
