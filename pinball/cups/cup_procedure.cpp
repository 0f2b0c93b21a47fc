#include "pinball/cups/cup_procedure.h"

#include "engine/container/factory.h"
#include "pinball/core/pin_ball_sound.h"
#include "pinball/core/score.h"
#include "pinball/cups/cup_data.h"
#include "pinball/cups/cup_group.h"
#include "pinball/luckygame/lucky_game.h"

namespace GameLogic::PinBall {

CupProcedure::CupProcedure(std::shared_ptr<CupGroupPresenter> cupGroupPresenter,
                           std::shared_ptr<LuckyGamePresenter> luckyGamePresenter,
                           std::shared_ptr<ScoreModel> scoreModel,
                           std::shared_ptr<BallScoreRatio> ballScoreRatio,
                           std::shared_ptr<PinBallGameSoundPlayer> sound,
                           std::shared_ptr<CupRecorder> cupRecorder,
                           std::shared_ptr<GameFramework::CallRecorder> recorder)
    : RecordingService("CupProcedure", std::move(recorder)),
      cupGroupPresenter_(std::move(cupGroupPresenter)),
      luckyGamePresenter_(std::move(luckyGamePresenter)),
      scoreModel_(std::move(scoreModel)),
      ballScoreRatio_(std::move(ballScoreRatio)),
      sound_(std::move(sound)),
      cupRecorder_(std::move(cupRecorder)) {}

void CupProcedure::SetUp() { cupGroupPresenter_->SetUp(); }

void CupProcedure::Initialize() {
  cupGroupPresenter_->Initialize();
  cupRecorder_->Initialize();
  RearrangeNormalCup();
}

void CupProcedure::RearrangeNormalCup() { cupGroupPresenter_->Rearrange(); }

void CupProcedure::RearrangeRainbowCups() { cupGroupPresenter_->BuildRainbowMode(); }

void CupProcedure::OnUpdate(float deltaTime) { cupGroupPresenter_->OnUpdate(deltaTime); }

void CupProcedure::OnBallIn(const CupData& cupData) {
  sound_->Play(PinBallSoundClip::GetScore);
  ballInCupEvent_.Invoke(cupData);
  const int ratio = static_cast<int>(ballScoreRatio_->GetScoreRatio());
  switch (cupData.type) {
    case CupData::Type::SCORE:
      scoreModel_->AddScore(cupData);
      break;
    case CupData::Type::BIG_PRIZE:
      scoreModel_->AddScore(cupData);
      cupRecorder_->IncreaseGoldenCupCount();
      break;
    case CupData::Type::RAINBOW:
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

ENGINE_DI_FACTORY(CupRecorder)
ENGINE_DI_FACTORY(CupProcedure)

}  // namespace GameLogic::PinBall
