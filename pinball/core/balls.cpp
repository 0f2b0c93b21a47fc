#include "pinball/core/balls.h"

#include "engine/container/factory.h"
#include "engine/core/random.h"
#include "pinball/core/guns.h"
#include "pinball/cups/cup_group.h"
#include "pinball/luckygame/items.h"

namespace GameLogic::PinBall {

SceneBallHandler::SceneBallHandler(std::shared_ptr<SleepBallPreventer> preventer,
                                   std::shared_ptr<RetrieveArea> area, std::shared_ptr<CupGroupView> cups,
                                   std::shared_ptr<Engine::Random> random,
                                   std::shared_ptr<GameFramework::CallRecorder> recorder)
    : RecordingService("SceneBallHandler", std::move(recorder)),
      preventer_(std::move(preventer)),
      area_(std::move(area)),
      cups_(std::move(cups)),
      random_(std::move(random)) {}

void SceneBallHandler::OnUpdate() {
  preventer_->OnUpdate();
  // The balls that were on the table before this frame fall in; a listener may empty the list meanwhile.
  const std::size_t due = seen_;
  while (returned_ < due && returned_ < preventer_->GetAllBalls().size()) {
    const BallPhysics ball = preventer_->GetAllBalls()[returned_++];
    area_->RetrieveBall(ball);
  }
  // The balls new this frame drop into cups.
  for (std::size_t i = seen_; i < preventer_->GetAllBalls().size(); ++i) DropIntoCup_();
  seen_ = preventer_->GetAllBalls().size();
  if (returned_ > seen_) returned_ = seen_;
}

void SceneBallHandler::DropIntoCup_() {
  const std::vector<CupView*>& cups = cups_->GetSceneCups();
  if (cups.empty()) return;
  cups[static_cast<std::size_t>(random_->Range(0, static_cast<int>(cups.size())))]->OnReceiveTrigger();
}

void SceneBallHandler::ReturnAllBalls_() {
  Record_("ReturnAllBalls_");
  Clear();
}

void SceneBallHandler::Clear() {
  preventer_->Clear();
  seen_ = 0;
  returned_ = 0;
}

void RetrieveBallCounter::DecreaseRetrieveCount() {
  --retrieveCount_;
  if (retrieveCount_ <= 0) onAllBallRetrieved_.Invoke();
}

RetrieveBallHandler::RetrieveBallHandler(std::shared_ptr<RetrieveBallCounter> counter,
                                         std::shared_ptr<RetrieveArea> area,
                                         std::shared_ptr<GunAssembler> gunAssembler,
                                         std::shared_ptr<ItemManager> itemManager)
    : counter_(std::move(counter)),
      area_(std::move(area)),
      gunAssembler_(std::move(gunAssembler)),
      itemManager_(std::move(itemManager)) {}

void RetrieveBallHandler::SetUp() {
  retrieved_ = area_->RegisterOnRetrieveBallEvent([this] { counter_->DecreaseRetrieveCount(); });
}

void RetrieveBallHandler::UpdateRetrieveBallCount() {
  if (gunAssembler_->IsRainbowShootMode()) {
    counter_->SetRetrieveCount(gunAssembler_->GetRainbowShootBallCount());
    return;
  }
  int count = itemManager_->IsMultipleShootEnable() ? 3 : 1;
  if (itemManager_->IsDoubleShootEnable()) count *= gunAssembler_->GetDoubleShootBallCount();
  counter_->SetRetrieveCount(count);
}

ENGINE_DI_FACTORY(SleepBallPreventer)
ENGINE_DI_FACTORY(RetrieveArea)
ENGINE_DI_FACTORY(SceneBallHandler)
ENGINE_DI_FACTORY(RetrieveBallCounter)
ENGINE_DI_FACTORY(RetrieveBallHandler)

}  // namespace GameLogic::PinBall
