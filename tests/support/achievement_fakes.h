/*
 * Lets tests of other features check which achievement calls they make without running the
 * achievements themselves. Most of the fakes only note the call through their base class. The
 * trigger also runs the end action it was given, the intimacy step keeps an amount, and the
 * bubble-game holder answers from the wins it was told of.
 */
#pragma once
// Fakes of the achievements' classes that other features call (the status checks and their trigger, the
// spending records, the achievement panel, the daily records, the quest-intimacy step): each records its
// calls as "<Class>.<Operation>".
#include <fmt/format.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "achievements/achievement_initializers.h"
#include "achievements/achievement_queue_commands.h"
#include "achievements/achievement_setter.h"
#include "achievements/achievement_status.h"
#include "achievements/add_quest_intimacy_queue_command.h"
#include "achievements/consume_treasure_record_handler.h"
#include "achievements/localdata/daily_play_records.h"
#include "engine/core/subscription.h"
#include "support/call_recorder.h"
#include "support/fakes.h"

namespace TestSupport {

class FakeCheckAchievementStatusCommandTrigger
    : public TestSupport::Fake<GameLogic::AchievementSystem::CheckAchievementStatusCommandTrigger> {
 public:
  using Fake::Fake;
  // Holds one action: a second registration replaces the first.
  void RegisterOnEnd(std::function<void()> action) override { onEnd_ = std::move(action); }
  void Request() override {
    // Noted before the action runs, so the request comes first in the record, ahead of calls the
    // action makes.
    Note_("Request");
    // Works on a copy because the action may register another one, which would replace onEnd_
    // while it is being called.
    auto end = onEnd_;
    end();
  }

 private:
  // Does nothing by default, so Request also works before a registration; calling an empty
  // std::function would throw.
  std::function<void()> onEnd_ = [] {};
};

class FakeAchievementStatusChecker
    : public TestSupport::Fake<GameLogic::AchievementSystem::AchievementStatusChecker> {
 public:
  using Fake::Fake;
  void CheckNotify() override { Note_("CheckNotify"); }
};

class FakeConsumeTreasureRecordHandler
    : public TestSupport::Fake<GameLogic::AchievementSystem::ConsumeTreasureRecordHandler> {
 public:
  using Fake::Fake;
  // The amount is part of the note, so 50 coins are recorded as IncreaseConsumedCoin(50).
  void IncreaseConsumedCoin(int amount) override { Note_(fmt::format("IncreaseConsumedCoin({})", amount)); }
  void IncreaseConsumedDiamond(int amount) override {
    Note_(fmt::format("IncreaseConsumedDiamond({})", amount));
  }
};

class FakeAchievementHandler : public TestSupport::Fake<GameLogic::AchievementSystem::AchievementHandler> {
 public:
  using Fake::Fake;
  void OpenAchievementUIAfterReceiveFromServer() override {
    Note_("OpenAchievementUIAfterReceiveFromServer");
  }
};

class FakeDailyAchievementRecordFacade
    : public TestSupport::Fake<GameLogic::AchievementSystem::DailyAchievementRecordFacade> {
 public:
  using Fake::Fake;
  // No event is registered, so a new day has no effect here.
  void RegisterOnNewDayArriveEvent() override { Note_("RegisterOnNewDayArriveEvent"); }
};

class FakeCheckAchievementStatusCommand
    : public TestSupport::Fake<GameLogic::AchievementSystem::CheckAchievementStatusCommand> {
 public:
  using Fake::Fake;
  // The note says "Execute", not the method's full name; expected lists must use that text.
  void ExecuteCommand() override { Note_("Execute"); }
};

// The quest-intimacy step: records the gain and ends at once.
class FakeAddQuestIntimacyQueueCommand
    : public AmountStepFake<GameLogic::AchievementSystem::IAddQuestIntimacyQueueCommand> {
 public:
  explicit FakeAddQuestIntimacyQueueCommand(std::shared_ptr<TestSupport::CallRecorder> recorder)
      : AmountStepFake("AddQuestIntimacyQueueCommand", std::move(recorder)) {}
  // Only stores the amount; this call leaves no note of its own.
  void SetIntimacy(int amount) override { amount_ = amount; }
};

// Today's bubble-game wins: keeps the wins it was told of, in order.
class FakeDailyPetBubbleGameLocalTxtHolder
    : public GameLogic::AchievementSystem::IDailyPetBubbleGameLocalTxtHolder {
 public:
  using Type = GameLogic::AchievementSystem::PetBubbleGameType;
  void SetReader(
      std::shared_ptr<GameLogic::AchievementSystem::IDailyPetBubbleGameRecordLocalTxtReader>) override {}
  void WriteDefaultData() override {}
  // Counts by going through the list: after wins A, B, A the answer is 2 for A, and 0 for a type
  // never won.
  int GetBubbleGameTimes(Type type) override {
    int times = 0;
    for (Type won : increased_) times += won == type ? 1 : 0;
    return times;
  }
  void IncreaseBubbleGameTimes(Type type) override { increased_.push_back(type); }
  // Forgets the wins, so the counts start from 0 again; nothing is saved.
  void InitAndSave() override { increased_.clear(); }
  // Refers to the live list, so later wins show in it; copy it to keep a state.
  const std::vector<Type>& IncreasedBubbleGames() const { return increased_; }

 private:
  std::vector<Type> increased_;
};

}  // namespace TestSupport
