/*
 * Builds the achievement rows in two passes. AchievementProgressParser turns the quest answer into
 * one list of step indices per tab, and lists of that shape are what a finder takes through
 * SetProgress. FindAchievements then pairs each slot's step with an amount from
 * AchievementRecordGetter and a claimed flag from that tab's own local record. The steps have to
 * be given before the rows are asked for, because a finder does not call the parser itself and
 * falls back to step 0.
 */
#pragma once
// The achievement rows as computed from what is held: the step each slot's quest has reached (from the
// server's quest steps), the amount gathered (local records and server totals) and the claimed flags.
#include <memory>
#include <vector>

#include "achievements/progress/achievement_data.h"
#include "engine/container/deps.h"
#include "network/records/quest_records.h"

namespace GameLogic::PetRoomSystem {
// Declared in their own namespaces, since the same name inside AchievementSystem would be a
// different type. Shared pointers to them are all this header needs, so the full headers belong in
// the source files that call them.
class GetPetRoomInfoProtocolHolder;
class GetPlayerPetListProtocolHolder;
}  // namespace GameLogic::PetRoomSystem

namespace GameLogic::PetSlotSystem {
class PinBallGameRecordProtocolHolder;
}  // namespace GameLogic::PetSlotSystem

namespace GameLogic::AchievementSystem {

// Used here by reference only, so an incomplete type is enough; code that reads its fields has to
// include the definition.
struct AchievementSetting;
class AchievementSettingGetter;
class BubbleGameAchievementProtocolHolder;
class DailyAchievementSettingTableHolder;
class GameTreasureSpriteGetter;
class GetPurchaseInfoProtocolHolder;
class IBubbleGameAchievementRecordLocalTxtHolder;
class IDailyAchievementRecordLocalTxtHolder;
class IDailyConsumeTreasureLocalCsvHolder;
class IDailyGainIntimacyRecordLocalTxtHolder;
class IDailyLampCountLocalCSVHolder;
class IDailyLevelClearedRecordLocalCSVHolder;
class IDailyPetBubbleGameLocalTxtHolder;
class IDailyPinBallGameLocalTxtHolder;
class IInteractiveAchievementRecordLocalTxtHolder;
class IPersistentLampCountLocalCSVHolder;
class IPersistentLevelClearedRecordLocalCSVHolder;
class IPetLevelAchievementRecordLocalTxtHolder;
class InteractiveAndPetAchievementSettingLoader;
class QuestIntimacyProtocolHolder;

// The step index of every slot of each tab, from the last quest-step answer.
class AchievementProgressParser {
 public:
  using Inject = Engine::DI::Deps<InteractiveAndPetAchievementSettingLoader,
                                  DailyAchievementSettingTableHolder, BubbleGameAchievementProtocolHolder>;
  // The parameters follow the Inject list type for type, so a dependency added to one has to be
  // added to the other.
  AchievementProgressParser(std::shared_ptr<InteractiveAndPetAchievementSettingLoader> tabs,
                            std::shared_ptr<DailyAchievementSettingTableHolder> dailySettings,
                            std::shared_ptr<BubbleGameAchievementProtocolHolder> bubbleGameCounts);
  // Replaces the whole list rather than merging into it, so a quest left out of the new answer
  // goes back to step 0. With two entries for the same quest, Progress 2 and then Progress 5, the
  // step is 2.
  void SetQuests(std::vector<GameNetwork::QuestProgress> quests) { quests_ = std::move(quests); }
  // A daily slot's step is that of the first quest of its rotation, whichever is today's.
  std::vector<int> GetDailyAchievementProgress() const;
  // Needs the tab settings as well as the quests: the settings decide which slots exist, the
  // quests only how far each has come.
  std::vector<int> GetInteractiveAchievementProgress() const;
  std::vector<int> GetPetAchievementProgress() const;
  // One per bubble-game count held (none before the first count answer): entry i is quest i's step.
  std::vector<int> GetBubbleGameAchievementProgress() const;

 private:
  // The Progress of the first matching entry; 0 for a quest the server has not seen.
  int StepOf_(AchievementType type, int questId) const;

  // The parser's own list, not a view of GetPlayerQuestProgressHolder. A new answer stored in that
  // holder changes no step here until SetQuests is called again. Empty at first, which puts every
  // quest at step 0.
  std::vector<GameNetwork::QuestProgress> quests_;
  std::shared_ptr<InteractiveAndPetAchievementSettingLoader> interactiveAndPetAchievementSettingLoader_;
  // Gives the rotation of each daily slot. The parser has no access to the daily record, so it
  // cannot know which quest is today's and reads the step from the rotation's first quest.
  std::shared_ptr<DailyAchievementSettingTableHolder> dailyAchievementSettingTableHolder_;
  // Read for how many counts it holds, which sets the length of the bubble-game result; the steps
  // themselves come from the quest list.
  std::shared_ptr<BubbleGameAchievementProtocolHolder> bubbleGameAchievementProtocolHolder_;
};
ENGINE_DI_FACTORY_DECL(AchievementProgressParser)

// The amount of a step's kind: today's (daily rows) or all time (the other tabs).
class AchievementRecordGetter {
 public:
  using Inject =
      Engine::DI::Deps<IPersistentLampCountLocalCSVHolder, IPersistentLevelClearedRecordLocalCSVHolder,
                       IDailyConsumeTreasureLocalCsvHolder, IDailyLampCountLocalCSVHolder,
                       IDailyLevelClearedRecordLocalCSVHolder, IDailyPetBubbleGameLocalTxtHolder,
                       IDailyPinBallGameLocalTxtHolder, IDailyGainIntimacyRecordLocalTxtHolder,
                       QuestIntimacyProtocolHolder, GetPurchaseInfoProtocolHolder,
                       BubbleGameAchievementProtocolHolder, PetRoomSystem::GetPetRoomInfoProtocolHolder,
                       PetSlotSystem::PinBallGameRecordProtocolHolder,
                       PetRoomSystem::GetPlayerPetListProtocolHolder>;
  AchievementRecordGetter(std::shared_ptr<IPersistentLampCountLocalCSVHolder> persistentLampCounts,
                          std::shared_ptr<IPersistentLevelClearedRecordLocalCSVHolder> persistentLevelCleared,
                          std::shared_ptr<IDailyConsumeTreasureLocalCsvHolder> dailyConsumeTreasure,
                          std::shared_ptr<IDailyLampCountLocalCSVHolder> dailyLampCounts,
                          std::shared_ptr<IDailyLevelClearedRecordLocalCSVHolder> dailyLevelCleared,
                          std::shared_ptr<IDailyPetBubbleGameLocalTxtHolder> dailyPetBubbleGame,
                          std::shared_ptr<IDailyPinBallGameLocalTxtHolder> dailyPinBallGame,
                          std::shared_ptr<IDailyGainIntimacyRecordLocalTxtHolder> dailyGainIntimacy,
                          std::shared_ptr<QuestIntimacyProtocolHolder> questIntimacy,
                          std::shared_ptr<GetPurchaseInfoProtocolHolder> purchaseInfo,
                          std::shared_ptr<BubbleGameAchievementProtocolHolder> bubbleGameCounts,
                          std::shared_ptr<PetRoomSystem::GetPetRoomInfoProtocolHolder> petRoomInfo,
                          std::shared_ptr<PetSlotSystem::PinBallGameRecordProtocolHolder> pinBallGameRecord,
                          std::shared_ptr<PetRoomSystem::GetPlayerPetListProtocolHolder> playerPetList);
  // Takes the same argument type as the all-time method below, so the compiler cannot catch a
  // daily step handed to the wrong one. The caller has to choose by tab.
  int GetDailyAchievementRecord(const AchievementSetting& setting) const;
  int GetAchievementRecord(const AchievementSetting& setting) const;

 private:
  std::shared_ptr<IPersistentLampCountLocalCSVHolder> persistentLampCountLocalCsvHolder_;
  std::shared_ptr<IPersistentLevelClearedRecordLocalCSVHolder> persistentLevelClearedRecordLocalCsvHolder_;
  std::shared_ptr<IDailyConsumeTreasureLocalCsvHolder> dailyConsumeTreasureLocalCsvHolder_;
  std::shared_ptr<IDailyLampCountLocalCSVHolder> dailyLampCountLocalCsvHolder_;
  std::shared_ptr<IDailyLevelClearedRecordLocalCSVHolder> dailyLevelClearedRecordLocalCsvHolder_;
  std::shared_ptr<IDailyPetBubbleGameLocalTxtHolder> dailyPetBubbleGameLocalTxtHolder_;
  std::shared_ptr<IDailyPinBallGameLocalTxtHolder> dailyPinBallGameLocalTxtHolder_;
  std::shared_ptr<IDailyGainIntimacyRecordLocalTxtHolder> dailyGainIntimacyRecordLocalTxtHolder_;
  // The holder keeps a 64-bit total but its getter caps it to fit the int returned here:
  // 3000000000 reads as 2147483647, while 1500 stays 1500.
  std::shared_ptr<QuestIntimacyProtocolHolder> questIntimacyProtocolHolder_;
  // Its coin and diamond amounts start at 0, so a player who has spent nothing and an answer that
  // has not arrived look the same here.
  std::shared_ptr<GetPurchaseInfoProtocolHolder> getPurchaseInfoProtocolHolder_;
  std::shared_ptr<BubbleGameAchievementProtocolHolder> bubbleGameAchievementProtocolHolder_;
  std::shared_ptr<PetRoomSystem::GetPetRoomInfoProtocolHolder> getPetRoomInfoProtocolHolder_;
  std::shared_ptr<PetSlotSystem::PinBallGameRecordProtocolHolder> pinBallGameRecordProtocolHolder_;
  std::shared_ptr<PetRoomSystem::GetPlayerPetListProtocolHolder> getPlayerPetListProtocolHolder_;
};
ENGINE_DI_FACTORY_DECL(AchievementRecordGetter)

// The rows of one tab, one per slot in slot order, at the step indices last given.
class AchievementFinder {
 public:
  // Virtual so that deleting a derived finder through a base pointer also releases the holders the
  // derived class adds; without it that delete would be undefined behaviour.
  virtual ~AchievementFinder() = default;
  // Returns a reference to the member pointer, not a snapshot: after the next SetProgress it
  // refers to the new array. Copy the pointer to keep the old one. Writing to the array changes
  // the steps the next FindAchievements reads.
  const std::shared_ptr<std::vector<int>>& GetProgress() const { return progress_; }
  // Keeps the given array itself (shared with the caller), not a copy.
  void SetProgress(std::shared_ptr<std::vector<int>> progress) { progress_ = std::move(progress); }
  // Raises when a slot's step is not defined.
  virtual std::vector<AchievementData> FindAchievements() = 0;

 protected:
  // Protected because the class is abstract and only serves as a base, which is also why no
  // factory is declared for it.
  AchievementFinder(std::shared_ptr<AchievementSettingGetter> settingGetter,
                    std::shared_ptr<AchievementRecordGetter> recordGetter,
                    std::shared_ptr<GameTreasureSpriteGetter> spriteGetter);
  // The slot's step: the step index given for it (0 past the indices given).
  int StepOf_(int slot) const;
  // The row of a step with its amount and claimed flag.
  AchievementData Row_(int slot, const AchievementSetting& step, int amount, bool isGain) const;

  // Starts as an empty array rather than null, so a finder asked before SetProgress puts every
  // slot at step 0. Given {2, 1}, slot 0 is at step 2, slot 1 at step 1 and slot 2 at step 0.
  std::shared_ptr<std::vector<int>> progress_ = std::make_shared<std::vector<int>>();
  // These three sit in the base because all four finders below take them as their first
  // dependencies; each adds only the holders of its own tab.
  std::shared_ptr<AchievementSettingGetter> achievementSettingGetter_;
  std::shared_ptr<AchievementRecordGetter> achievementRecordGetter_;
  std::shared_ptr<GameTreasureSpriteGetter> gameTreasureSpriteGetter_;
};

// The daily tab differs from the others in that a slot has a rotation of quests, and the stored
// daily record says which place in it applies. FindAchievements can therefore change stored state
// as well as read it. With three quests in a slot's list, a stored place of 5 resets the record
// before the rows are built, so shortening a list in the table can trigger a reset.
class DailyAchievementContentFinder : public AchievementFinder {
 public:
  using Inject = Engine::DI::Deps<AchievementSettingGetter, AchievementRecordGetter, GameTreasureSpriteGetter,
                                  DailyAchievementSettingTableHolder, IDailyAchievementRecordLocalTxtHolder>;
  DailyAchievementContentFinder(std::shared_ptr<AchievementSettingGetter> settingGetter,
                                std::shared_ptr<AchievementRecordGetter> recordGetter,
                                std::shared_ptr<GameTreasureSpriteGetter> spriteGetter,
                                std::shared_ptr<DailyAchievementSettingTableHolder> dailySettings,
                                std::shared_ptr<IDailyAchievementRecordLocalTxtHolder> dailyRecords);
  // A stored rotation place outside its slot's list resets the daily record first.
  std::vector<AchievementData> FindAchievements() override;

 private:
  std::shared_ptr<DailyAchievementSettingTableHolder> dailyAchievementSettingTableHolder_;
  // Holds the rotation places that are checked against the setting table, and is what gets reset
  // when one of them does not fit.
  std::shared_ptr<IDailyAchievementRecordLocalTxtHolder> dailyAchievementRecordLocalTxtHolder_;
};
ENGINE_DI_FACTORY_DECL(DailyAchievementContentFinder)

class InterActiveAchievementContentFinder : public AchievementFinder {
 public:
  using Inject = Engine::DI::Deps<AchievementSettingGetter, AchievementRecordGetter, GameTreasureSpriteGetter,
                                  InteractiveAndPetAchievementSettingLoader,
                                  IInteractiveAchievementRecordLocalTxtHolder>;
  InterActiveAchievementContentFinder(std::shared_ptr<AchievementSettingGetter> settingGetter,
                                      std::shared_ptr<AchievementRecordGetter> recordGetter,
                                      std::shared_ptr<GameTreasureSpriteGetter> spriteGetter,
                                      std::shared_ptr<InteractiveAndPetAchievementSettingLoader> tabs,
                                      std::shared_ptr<IInteractiveAchievementRecordLocalTxtHolder> claimed);
  // The rows are returned by value, so when one slot's step is undefined and this raises, the
  // caller gets no rows at all, not even those of the slots before it.
  std::vector<AchievementData> FindAchievements() override;

 private:
  std::shared_ptr<InteractiveAndPetAchievementSettingLoader> interactiveAndPetAchievementSettingLoader_;
  // This tab's own claimed record; the pet and bubble-game finders each hold a separate one, so
  // the tabs do not share claimed flags.
  std::shared_ptr<IInteractiveAchievementRecordLocalTxtHolder> interactiveAchievementRecordLocalTxtHolder_;
};
ENGINE_DI_FACTORY_DECL(InterActiveAchievementContentFinder)

// A row of a cat the player does not own is inactive.
class PetAchievementContentFinder : public AchievementFinder {
 public:
  using Inject =
      Engine::DI::Deps<AchievementSettingGetter, AchievementRecordGetter, GameTreasureSpriteGetter,
                       InteractiveAndPetAchievementSettingLoader, IPetLevelAchievementRecordLocalTxtHolder,
                       PetRoomSystem::GetPlayerPetListProtocolHolder>;
  PetAchievementContentFinder(std::shared_ptr<AchievementSettingGetter> settingGetter,
                              std::shared_ptr<AchievementRecordGetter> recordGetter,
                              std::shared_ptr<GameTreasureSpriteGetter> spriteGetter,
                              std::shared_ptr<InteractiveAndPetAchievementSettingLoader> tabs,
                              std::shared_ptr<IPetLevelAchievementRecordLocalTxtHolder> claimed,
                              std::shared_ptr<PetRoomSystem::GetPlayerPetListProtocolHolder> playerPetList);
  // Unowned cats are marked, not left out, so a row's index is still its slot. With three slots
  // and the cat of slot 1 not owned, three rows come back and the second is inactive.
  std::vector<AchievementData> FindAchievements() override;

 private:
  std::shared_ptr<InteractiveAndPetAchievementSettingLoader> interactiveAndPetAchievementSettingLoader_;
  std::shared_ptr<IPetLevelAchievementRecordLocalTxtHolder> petLevelAchievementRecordLocalTxtHolder_;
  // Needed for the ownership check alone, which is why this finder takes one more dependency than
  // the interactive and bubble-game ones.
  std::shared_ptr<PetRoomSystem::GetPlayerPetListProtocolHolder> getPlayerPetListProtocolHolder_;
};
ENGINE_DI_FACTORY_DECL(PetAchievementContentFinder)

class BubbleGameAchievementContentFinder : public AchievementFinder {
 public:
  using Inject =
      Engine::DI::Deps<AchievementSettingGetter, AchievementRecordGetter, GameTreasureSpriteGetter,
                       InteractiveAndPetAchievementSettingLoader, IBubbleGameAchievementRecordLocalTxtHolder>;
  BubbleGameAchievementContentFinder(std::shared_ptr<AchievementSettingGetter> settingGetter,
                                     std::shared_ptr<AchievementRecordGetter> recordGetter,
                                     std::shared_ptr<GameTreasureSpriteGetter> spriteGetter,
                                     std::shared_ptr<InteractiveAndPetAchievementSettingLoader> tabs,
                                     std::shared_ptr<IBubbleGameAchievementRecordLocalTxtHolder> claimed);
  // The parser gives no bubble-game steps before the first count answer. The slots still get their
  // rows then, each at step 0, because the row count comes from the slots and not from the length
  // of the progress array.
  std::vector<AchievementData> FindAchievements() override;

 private:
  std::shared_ptr<InteractiveAndPetAchievementSettingLoader> interactiveAndPetAchievementSettingLoader_;
  std::shared_ptr<IBubbleGameAchievementRecordLocalTxtHolder> bubbleGameAchievementRecordLocalTxtHolder_;
};
ENGINE_DI_FACTORY_DECL(BubbleGameAchievementContentFinder)

}  // namespace GameLogic::AchievementSystem
