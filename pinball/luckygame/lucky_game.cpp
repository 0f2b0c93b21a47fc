#include "pinball/luckygame/lucky_game.h"

#include <string>

#include "engine/container/factory.h"
#include "pinball/luckygame/items.h"

namespace GameLogic::PinBall {

void LuckyGamePresenter::AddHeart(int cupIndex) {
  Record_("AddHeart(" + std::to_string(cupIndex) + ")");
  ++heartNumber_;
}

LuckyGameProcedure::LuckyGameProcedure(std::shared_ptr<LuckyGamePresenter> presenter,
                                       std::shared_ptr<ItemManager> itemManager,
                                       std::shared_ptr<GameFramework::CallRecorder> recorder)
    : RecordingService("LuckyGameProcedure", std::move(recorder)),
      presenter_(std::move(presenter)),
      itemManager_(std::move(itemManager)) {}

void LuckyGameProcedure::SetUp() {
  Record_("SetUp");
  presenter_->SetUp();
  itemManager_->SetUp();
}

void LuckyGameProcedure::Initialize() {
  Record_("Initialize");
  presenter_->Initialize();
  itemManager_->Initialize();
}

void LuckyGameProcedure::AddHeart() { presenter_->AddHeart(0); }

void LuckyGameProcedure::CheckItemCount() { itemManager_->CheckItemCount(); }

ENGINE_DI_FACTORY(LuckyGamePresenter)
ENGINE_DI_FACTORY(LuckyGameProcedure)

}  // namespace GameLogic::PinBall
