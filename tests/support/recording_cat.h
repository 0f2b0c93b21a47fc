#pragma once
// The mini-game cat as a call log, for tests of the features that make it play.
#include <memory>

#include "framework/call_recorder.h"
#include "slotgame/shell/little_game_cat.h"

namespace SlotGameTest {

class RecordingLittleGameCatPresenter : public GameLogic::LittlePirrinGame::LittleGameCatPresenter {
 public:
  explicit RecordingLittleGameCatPresenter(std::shared_ptr<GameFramework::CallRecorder> recorder)
      : LittleGameCatPresenter(nullptr), recorder_(std::move(recorder)) {}
  void PlayGainBonusAnim() override { Record_("PlayGainBonusAnim"); }
  void PlayUseItemAnim() override { Record_("PlayUseItemAnim"); }
  void PlayLittlePirrinIdleAnim() override { Record_("PlayLittlePirrinIdleAnim"); }
  void PlayDoubleHeartAnim() override { Record_("PlayDoubleHeartAnim"); }
  void PlayEatFruitAnim() override { Record_("PlayEatFruitAnim"); }

 private:
  void Record_(const char* operation) {
    recorder_->Record(std::string("LittleGameCatPresenter.") + operation);
  }
  std::shared_ptr<GameFramework::CallRecorder> recorder_;
};

}  // namespace SlotGameTest
