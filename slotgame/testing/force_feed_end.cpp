/*
 * Ends a feeding game in one call to Execute. The intimacy amount is restarted, the credit taken
 * away, and the next preset value added as intimacy, shown, and recorded as the first lamp's
 * score. Only then does the state machine go back to its start, the cat eat and the
 * not-enough-credit event go out. The module binds the command and its preset values.
 */
#include "slotgame/testing/force_feed_end.h"

#include "achievements/records/lamp_recorders.h"
#include "engine/container/factory.h"
#include "engine/container/kernel.h"
#include "framework/statemachine/state_machine.h"
#include "petroom/increase_pet_intimacy_holder.h"
#include "slotgame/credit/little_pirrin_game_credit.h"
#include "slotgame/shell/little_game_cat.h"
#include "slotgame/shell/little_pirrin_game_not_meet_observer.h"
#include "ui/items/item_views.h"

namespace GameLogic::LittlePirrinGame {

namespace {
constexpr std::size_t kFirstLampSlot = 0;
}  // namespace

ForceFeedEndCommand::ForceFeedEndCommand(
    std::shared_ptr<LittlePirrinGameCreditPresenter> creditPresenter,
    std::shared_ptr<PetRoomSystem::IncreasePetIntimacyHolder> increasePetIntimacyHolder,
    std::shared_ptr<GameUI::IntimacyUIPresenter> intimacyUIPresenter,
    std::shared_ptr<StateMachine> stateMachine, std::shared_ptr<ForceFeedEndData> forceFeedEndData,
    std::shared_ptr<LittleGameCatPresenter> catPresenter,
    std::shared_ptr<AchievementSystem::FeedAwardScoreRecorder> feedAwardScoreRecorder,
    std::shared_ptr<LittlePirrinGameNotMeetToPlayConditionsObserver> notMeetConditionsObserver)
    : creditPresenter_(std::move(creditPresenter)),
      increasePetIntimacyHolder_(std::move(increasePetIntimacyHolder)),
      intimacyUIPresenter_(std::move(intimacyUIPresenter)),
      stateMachine_(std::move(stateMachine)),
      forceFeedEndData_(std::move(forceFeedEndData)),
      catPresenter_(std::move(catPresenter)),
      feedAwardScoreRecorder_(std::move(feedAwardScoreRecorder)),
      notMeetConditionsObserver_(std::move(notMeetConditionsObserver)) {}

void ForceFeedEndCommand::Execute() {
  // Cleared before AddIntimacy below, so the number shown comes from this forced end and not from
  // earlier gains.
  increasePetIntimacyHolder_->ResetIntimacyAmount();
  creditPresenter_->DecreaseCredit(creditPresenter_->GetCurrentCredits());
  const std::vector<int>& settings = forceFeedEndData_->settingCredits;
  const int intimacy = settings.empty() ? 0 : settings[static_cast<std::size_t>(current)];
  // Wraps around the presets: with 100, 500 and 1000 the index goes 0, 1, 2, 0, so the fourth call
  // grants 100 again. The empty check also keeps the modulo from dividing by zero.
  if (!settings.empty()) current = (current + 1) % static_cast<int>(settings.size());
  increasePetIntimacyHolder_->AddIntimacy(intimacy);
  intimacyUIPresenter_->SetShowingIntimacyNumber(increasePetIntimacyHolder_->GetIncreaseIntimacyAmount());
  // The game's award scores become this one score on the first lamp.
  feedAwardScoreRecorder_->RefreshAwardScores();
  // A local copy: the first slot is overwritten here and the whole list handed back to the
  // recorder.
  std::vector<int> scores = feedAwardScoreRecorder_->GetAwardScores();
  scores[kFirstLampSlot] = intimacy;
  feedAwardScoreRecorder_->IncreaseAwardScore(scores);
  stateMachine_->Transit("init");
  catPresenter_->PlayEatFruitAnim();
  notMeetConditionsObserver_->GameCreditNotEnoughOneBetEvent();
}

ENGINE_DI_FACTORY(ForceFeedEndCommand)

void ForceFeedEndModule::Load() {
  // One shared instance matters because the command itself holds the position in the preset cycle.
  kernel_->Bind<ForceFeedEndCommand>().ToSelf().InSingletonScope();
  // The presets are copied here, so SetForceEndIntimacy has to be called before Load to have an
  // effect.
  kernel_->Bind<ForceFeedEndData>().ToConstant(std::make_shared<ForceFeedEndData>(forceEndIntimacy_));
}

}  // namespace GameLogic::LittlePirrinGame
