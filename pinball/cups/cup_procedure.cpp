/*
 * Turns a ball landing in a cup into its payout: the row's ball-in event reaches OnBallIn_, which
 * plays the sound, tells the listener, then chooses by kind between score with pop-up, heart and
 * rainbow event. SetUp makes the subscriptions and fills the pop-up pools; Initialize then starts
 * a game by clearing the counts and asking for a first layout. Layouts pass straight from the
 * arranger to the row's presenter and are not kept here.
 */
#include "pinball/cups/cup_procedure.h"

#include "engine/container/factory.h"
#include "framework/pools/object_pool.h"
#include "pinball/core/pin_ball_sound.h"
#include "pinball/core/score.h"
#include "pinball/cups/cup_arrangement_tables.h"
#include "pinball/cups/cup_data.h"
#include "pinball/cups/cup_group.h"
#include "pinball/cups/cup_score_views.h"
#include "pinball/luckygame/lucky_game.h"

namespace GameLogic::PinBall {

CupProcedure::CupProcedure(std::shared_ptr<CupArranger> cupArranger,
                           std::shared_ptr<CupGroupPresenter> cupGroupPresenter,
                           std::shared_ptr<LuckyGamePresenter> luckyGamePresenter,
                           std::shared_ptr<LuckyGameProcedure> luckyGameProcedure,
                           std::shared_ptr<ScoreModel> scoreModel,
                           std::shared_ptr<BallScoreRatio> ballScoreRatio,
                           std::shared_ptr<GameFramework::SceneObjectPool> cupScoreViewPool,
                           std::shared_ptr<GameFramework::SceneObjectPool> goldCupScoreViewPool,
                           std::shared_ptr<PinBallGameSoundPlayer> sound,
                           std::shared_ptr<CupRecorder> cupRecorder)
    : cupArranger_(std::move(cupArranger)),
      cupGroupPresenter_(std::move(cupGroupPresenter)),
      luckyGamePresenter_(std::move(luckyGamePresenter)),
      luckyGameProcedure_(std::move(luckyGameProcedure)),
      scoreModel_(std::move(scoreModel)),
      ballScoreRatio_(std::move(ballScoreRatio)),
      cupScoreViewPool_(std::move(cupScoreViewPool)),
      goldCupScoreViewPool_(std::move(goldCupScoreViewPool)),
      sound_(std::move(sound)),
      cupRecorder_(std::move(cupRecorder)) {}

void CupProcedure::SetUp() {
  // Made in advance, so that a ball in a cup creates no object.
  cupScoreViewPool_->InstantiatePoolObject();
  goldCupScoreViewPool_->InstantiatePoolObject();
  cupGroupPresenter_->SetUp();
  // Both lambdas capture this, so their subscriptions are kept in members, tied to the procedure's
  // lifetime.
  ballIn_ = cupGroupPresenter_->RegisterBallInEvent([this](const CupData& cup) { OnBallIn_(cup); });
  cupMoveToBottom_ = cupGroupPresenter_->RegisterOnCupMoveToBottomEvent([this] { OnCupMoveToBottom_(); });
}

void CupProcedure::Initialize() {
  // The row is reset before the first layout is asked for; in the other order the reset could drop
  // that rearrangement while it is still pending.
  cupGroupPresenter_->Initialize();
  cupRecorder_->Initialize();
  RearrangeNormalCup();
}

void CupProcedure::RearrangeNormalCup() {
  cupGroupPresenter_->Rearrange(cupArranger_->GetArrangementDataByProbability());
}

// Only the empty and heart cells of this layout keep their kind; the row fills the others with
// rainbow cups.
void CupProcedure::RearrangeRainbowCups() {
  cupGroupPresenter_->BuildRainbowMode(cupArranger_->GetRainbowArrangementData());
}

void CupProcedure::OnUpdate(float deltaTime) { cupGroupPresenter_->OnUpdate(deltaTime); }

void CupProcedure::OnBallIn_(const CupData& cupData) {
  sound_->Play(PinBallSoundClip::GetScore);
  // Sent for NoScore and FAIL too, and before the payout, so a listener that reads the score or
  // the counts does not yet find this ball in them.
  ballInCupEvent_.Invoke(cupData);
  // The ratio's integer part, before every product.
  const int ratio = static_cast<int>(ballScoreRatio_->GetScoreRatio());
  switch (cupData.type) {
    case CupData::Type::SCORE:
      // Only the pop-up gets the product: with a ratio of 2.5 the integer part is 2, and a cup of
      // 30 shows 60, not 75. AddScore receives the cup data unmultiplied.
      ShowScoreUI_(cupData, cupData.score * ratio);
      scoreModel_->AddScore(cupData);
      break;
    case CupData::Type::BIG_PRIZE:
      ShowGoldScoreUI_(cupData, cupData.score * ratio);
      scoreModel_->AddScore(cupData);
      cupRecorder_->IncreaseGoldenCupCount();
      break;
    case CupData::Type::RAINBOW:
      // No score is added and no pop-up shown here; the listener gets the amount, 150 for a cup of
      // 50 at ratio 3.
      onHitRainbowCup_.Invoke(cupData.score * ratio);
      break;
    case CupData::Type::Heart:
      luckyGamePresenter_->AddHeart(cupData.index);
      cupRecorder_->IncreaseFishCupCount();
      break;
    case CupData::Type::NoScore:
    case CupData::Type::FAIL:
      break;
  }
}

void CupProcedure::OnCupMoveToBottom_() { luckyGameProcedure_->CheckItemCount(); }

void CupProcedure::ShowScoreUI_(const CupData& cupData, int score) {
  const Engine::Vector3 position = cupGroupPresenter_->GetCupWorldPosition(cupData.index);
  auto view = cupScoreViewPool_->Get<CupScoreView>();
  view->ShowScore(score);
  view->SetPosition(position + cupScoreUIOffset_);
}

// Same steps as ShowScoreUI_, but with the gold pool, whose objects must carry a GoldCupScoreView.
void CupProcedure::ShowGoldScoreUI_(const CupData& cupData, int score) {
  const Engine::Vector3 position = cupGroupPresenter_->GetCupWorldPosition(cupData.index);
  auto view = goldCupScoreViewPool_->Get<GoldCupScoreView>();
  view->ShowScore(score);
  view->SetPosition(position + cupScoreUIOffset_);
}

ENGINE_DI_FACTORY(CupRecorder)
ENGINE_DI_FACTORY(CupProcedure)

}  // namespace GameLogic::PinBall
