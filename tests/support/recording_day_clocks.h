/*
 * Replaces the day invoker, the date calculator and the hour facade with classes that write to a
 * recorder; bound through BindRecordingDayClocks they share one, so the order of calls across them
 * can be checked. No time is counted: OnUpdate logs its delta and nothing expires by itself. A new
 * day comes only when a test calls ArriveNewDay.
 */
#pragma once
// The new-day and six-hour timers as a call log ("NewDateInvoker.<operation>", ...), for the features that
// arm and tick them; the calculator counts no passing days.
#include <fmt/format.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/container/kernel.h"
#include "rewards/new_date_invoker.h"
#include "rewards/new_hour_facade.h"
#include "support/call_recorder.h"

namespace TestSupport {

class RecordingNewDateInvoker : public GameLogic::RewardSystem::NewDateInvoker {
 public:
  // The base's dependency is null, so the overrides must not fall back on the base's own versions.
  explicit RecordingNewDateInvoker(std::shared_ptr<TestSupport::CallRecorder> recorder)
      : NewDateInvoker(nullptr), recorder_(std::move(recorder)) {}
  // Leaves no log line. A second registration replaces the first action.
  void RegisterOnNewDayArriveEvent(std::function<void()> action) override { action_ = std::move(action); }
  void ResetNewDateTimer() override { recorder_->Record("NewDateInvoker.ResetNewDateTimer"); }
  void CheckNewDateTimer() override { recorder_->Record("NewDateInvoker.CheckNewDateTimer"); }
  void OnUpdate(float deltaTime) override {
    // fmt writes the float in its short form, so a delta of 0.5 gives
    // "NewDateInvoker.OnUpdate(0.5)", where std::to_string would give 0.500000.
    recorder_->Record(fmt::format("NewDateInvoker.OnUpdate({})", deltaTime));
  }
  // Runs the registered new-day action.
  void ArriveNewDay() const {
    // The check allows a new day before anything is registered; calling an empty std::function
    // would throw.
    if (action_) action_();
  }

 private:
  std::shared_ptr<TestSupport::CallRecorder> recorder_;
  std::function<void()> action_;
};

class RecordingNewDateTimeCalculator : public GameLogic::RewardSystem::NewDateTimeCalculator {
 public:
  explicit RecordingNewDateTimeCalculator(std::shared_ptr<TestSupport::CallRecorder> recorder)
      : NewDateTimeCalculator(nullptr, nullptr, nullptr), recorder_(std::move(recorder)) {}
  // The answers here are constants. The two Write calls are logged but change none of them, so
  // IsNewDate stays false however often a date is written.
  int GetRemainUpdateSecond() override { return 2; }
  bool IsNewDate() override { return false; }
  void WriteNewDate() override { recorder_->Record("NewDateTimeCalculator.WriteNewDate"); }
  // Logged on each call; the check in the name is not made here.
  void WriteNewDateFileAfterCheck() override {
    recorder_->Record("NewDateTimeCalculator.WriteNewDateFileAfterCheck");
  }
  int GetPassingDay() override { return 0; }
  bool IsFileExist() override { return true; }

 private:
  std::shared_ptr<TestSupport::CallRecorder> recorder_;
};

class RecordingNewHourFacade : public GameLogic::RewardSystem::NewHourFacade {
 public:
  explicit RecordingNewHourFacade(std::shared_ptr<TestSupport::CallRecorder> recorder)
      : NewHourFacade(nullptr, nullptr, nullptr), recorder_(std::move(recorder)) {}
  void SetUp() override { recorder_->Record("NewHourFacade.SetUp"); }
  // Also logged without any check, so the line proves the call and not that a file was due.
  void WriteNewHourFileAfterCheck() override {
    recorder_->Record("NewHourFacade.WriteNewHourFileAfterCheck");
  }
  void ResetNewHourTimer() override { recorder_->Record("NewHourFacade.ResetNewHourTimer"); }
  void CheckNewHourTimer() override { recorder_->Record("NewHourFacade.CheckNewHourTimer"); }
  void OnUpdate(float deltaTime) override {
    recorder_->Record(fmt::format("NewHourFacade.OnUpdate({})", deltaTime));
  }

 private:
  std::shared_ptr<TestSupport::CallRecorder> recorder_;
};

// Binds the three call logs as constants.
inline void BindRecordingDayClocks(Engine::DI::Kernel& kernel,
                                   const std::shared_ptr<TestSupport::CallRecorder>& recorder) {
  // The kernel holds this object under its base type, while ArriveNewDay is declared on the
  // recording class. A test that needs it has to cast, or bind an instance it keeps itself.
  kernel.Bind<GameLogic::RewardSystem::NewDateInvoker>().ToConstant(
      std::make_shared<RecordingNewDateInvoker>(recorder));
  kernel.Bind<GameLogic::RewardSystem::NewDateTimeCalculator>().ToConstant(
      std::make_shared<RecordingNewDateTimeCalculator>(recorder));
  kernel.Bind<GameLogic::RewardSystem::NewHourFacade>().ToConstant(
      std::make_shared<RecordingNewHourFacade>(recorder));
}

}  // namespace TestSupport
