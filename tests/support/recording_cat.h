/*
 * Turns the cat presenter's operations into lines "LittleGameCatPresenter.<operation>" on a shared
 * CallRecorder, with the argument in brackets where there is one. No animation runs, so the end of
 * a pin-ball animation comes from the test: the registered end action is kept and EndPinBallAnim
 * runs it.
 */
#pragma once
// The mini-game cat as a call log, for tests of the features that make it play.
#include <functional>
#include <memory>
#include <string>

#include "slotgame/shell/little_game_cat.h"
#include "support/call_recorder.h"

namespace SlotGameTest {

class RecordingLittleGameCatPresenter : public GameLogic::LittlePirrinGame::LittleGameCatPresenter {
 public:
  // The base gets a null dependency, so an operation that needs it has to be overridden here.
  explicit RecordingLittleGameCatPresenter(std::shared_ptr<TestSupport::CallRecorder> recorder)
      : LittleGameCatPresenter(nullptr), recorder_(std::move(recorder)) {}
  void PlayGainBonusAnim() override { Record_("PlayGainBonusAnim"); }
  void PlayUseItemAnim() override { Record_("PlayUseItemAnim"); }
  void PlayLittlePirrinIdleAnim() override { Record_("PlayLittlePirrinIdleAnim"); }
  void PlayDoubleHeartAnim() override { Record_("PlayDoubleHeartAnim"); }
  void PlayEatFruitAnim() override { Record_("PlayEatFruitAnim"); }
  void PlayUpgradeHappyAnim() override { Record_("PlayUpgradeHappyAnim"); }
  void PlayUpgradeIdleAnim() override { Record_("PlayUpgradeIdleAnim"); }
  void Show() override { Record_("Show"); }
  void Hide() override { Record_("Hide"); }
  // The position is logged as the enum's integer, so a position of value 1 ends in
  // "SetCatObjectInformation(1)".
  void SetCatObjectInformation(GameLogic::LittlePirrinGame::LittleGameCatPosition position) override {
    recorder_->Record("LittleGameCatPresenter.SetCatObjectInformation(" +
                      std::to_string(static_cast<int>(position)) + ")");
  }
  void PlayPinBallIdleAnim(int loopTimes) override {
    recorder_->Record("LittleGameCatPresenter.PlayPinBallIdleAnim(" + std::to_string(loopTimes) + ")");
  }
  void PlayPinBallLittleHappyAnim() override { Record_("PlayPinBallLittleHappyAnim"); }
  void PlayPinBallBigHappyAnim() override { Record_("PlayPinBallBigHappyAnim"); }
  void StopPlayingPinBallAnim() override { Record_("StopPlayingPinBallAnim"); }
  // Not logged, unlike the unregistering. One action is held, and a later registration replaces
  // it.
  void RegisterPlayPinBallAnimEndEvent(std::function<void()> action) override {
    pinBallAnimEnd_ = std::move(action);
  }
  void UnRegisterPlayPinBallAnimEndEvent() override {
    Record_("UnRegisterPlayPinBallAnimEndEvent");
    // An empty lambda rather than a null function: calling an empty std::function throws, while
    // this makes a later EndPinBallAnim do nothing.
    pinBallAnimEnd_ = [] {};
  }
  // The cat's current pin-ball animation ends.
  void EndPinBallAnim() {
    // Runs a copy, because the action may register or unregister while it runs, which would
    // destroy the function being executed.
    auto end = pinBallAnimEnd_;
    end();
  }

 private:
  void Record_(const char* operation) {
    recorder_->Record(std::string("LittleGameCatPresenter.") + operation);
  }
  std::shared_ptr<TestSupport::CallRecorder> recorder_;
  std::function<void()> pinBallAnimEnd_ = [] {};
};

}  // namespace SlotGameTest
