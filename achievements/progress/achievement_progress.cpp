/*
 * Turns quest steps, stored counts and claimed flags into the rows of the four achievement tabs.
 * The parser makes one list of steps per tab, and a finder reads its list by slot number, so both
 * sides have to keep the same slot order. For each slot the finder fetches the setting of the
 * reached step, asks the record getter for today's or the all-time amount, and fills a row through
 * the shared Row_. Finders then add what differs between tabs, such as whether the quest can
 * progress or the pet is owned.
 */
#include "achievements/progress/achievement_progress.h"

#include "achievements/bubble_game_achievement_protocol_holder.h"
#include "achievements/definitions/achievement_settings.h"
#include "achievements/definitions/daily_achievement_setting.h"
#include "achievements/definitions/game_treasure_sprite_getter.h"
#include "achievements/localdata/achievement_records.h"
#include "achievements/localdata/daily_level_cleared_record.h"
#include "achievements/progress/achievement_protocol_holders.h"
#include "engine/container/factory.h"
#include "network/records/pet_records.h"
#include "petroom/get_player_pet_list_protocol_holder.h"
#include "petroom/holders/get_pet_room_info_protocol_holder.h"
#include "petslots/gateway/pin_ball_game_record.h"

namespace GameLogic::AchievementSystem {

// ---- Step indices ----

AchievementProgressParser::AchievementProgressParser(
    std::shared_ptr<InteractiveAndPetAchievementSettingLoader> tabs,
    std::shared_ptr<DailyAchievementSettingTableHolder> dailySettings,
    std::shared_ptr<BubbleGameAchievementProtocolHolder> bubbleGameCounts)
    : interactiveAndPetAchievementSettingLoader_(std::move(tabs)),
      dailyAchievementSettingTableHolder_(std::move(dailySettings)),
      bubbleGameAchievementProtocolHolder_(std::move(bubbleGameCounts)) {}

// Searches the quest list in order, and the first entry with both type and id wins. A quest that
// is not in the list counts as step 0, so an empty list puts each slot at its first step.
int AchievementProgressParser::StepOf_(AchievementType type, int questId) const {
  for (const auto& quest : quests_)
    if (quest.QuestType == static_cast<int>(type) && quest.QuestID == questId) return quest.Progress;
  return 0;
}

std::vector<int> AchievementProgressParser::GetDailyAchievementProgress() const {
  std::vector<int> steps;
  // A slot can offer several quests, and its step is looked up under the first request id. A slot
  // without ids still adds a 0, because leaving it out would shift the steps of the slots after
  // it.
  for (const auto& slot : dailyAchievementSettingTableHolder_->GetAchievementSettings())
    steps.push_back(
        slot.mount_requestIDs_.empty() ? 0 : StepOf_(slot.quest_type, slot.mount_requestIDs_.front()));
  return steps;
}

std::vector<int> AchievementProgressParser::GetInteractiveAchievementProgress() const {
  std::vector<int> steps;
  // One step per slot, in table order; a quest without an entry adds 0 rather than being skipped,
  // which keeps positions equal to slot numbers.
  for (const auto& slot : interactiveAndPetAchievementSettingLoader_->GetInteractiveSettings())
    steps.push_back(StepOf_(slot.quest_type, slot.quest_id));
  return steps;
}

std::vector<int> AchievementProgressParser::GetPetAchievementProgress() const {
  std::vector<int> steps;
  // Same rule as the interactive tab: the position in this list is the slot number the pet finder
  // asks for.
  for (const auto& slot : interactiveAndPetAchievementSettingLoader_->GetPetSettings())
    steps.push_back(StepOf_(slot.quest_type, slot.quest_id));
  return steps;
}

std::vector<int> AchievementProgressParser::GetBubbleGameAchievementProgress() const {
  std::vector<int> steps;
  // The number of games comes from the count answer, and the game number itself serves as quest
  // id: four counts give the steps of quests 0 to 3. With no counts the list is empty and the
  // finder falls back to step 0. The finder reads the list by slot, so slot k of the bubble table
  // has to be the quest with id k.
  const int counts = static_cast<int>(bubbleGameAchievementProtocolHolder_->GetProgress().size());
  for (int game = 0; game < counts; ++game) steps.push_back(StepOf_(AchievementType::PetBubbleGame, game));
  return steps;
}

// ---- Amounts ----

AchievementRecordGetter::AchievementRecordGetter(
    std::shared_ptr<IPersistentLampCountLocalCSVHolder> persistentLampCounts,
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
    std::shared_ptr<PetRoomSystem::GetPlayerPetListProtocolHolder> playerPetList)
    : persistentLampCountLocalCsvHolder_(std::move(persistentLampCounts)),
      persistentLevelClearedRecordLocalCsvHolder_(std::move(persistentLevelCleared)),
      dailyConsumeTreasureLocalCsvHolder_(std::move(dailyConsumeTreasure)),
      dailyLampCountLocalCsvHolder_(std::move(dailyLampCounts)),
      dailyLevelClearedRecordLocalCsvHolder_(std::move(dailyLevelCleared)),
      dailyPetBubbleGameLocalTxtHolder_(std::move(dailyPetBubbleGame)),
      dailyPinBallGameLocalTxtHolder_(std::move(dailyPinBallGame)),
      dailyGainIntimacyRecordLocalTxtHolder_(std::move(dailyGainIntimacy)),
      questIntimacyProtocolHolder_(std::move(questIntimacy)),
      getPurchaseInfoProtocolHolder_(std::move(purchaseInfo)),
      bubbleGameAchievementProtocolHolder_(std::move(bubbleGameCounts)),
      getPetRoomInfoProtocolHolder_(std::move(petRoomInfo)),
      pinBallGameRecordProtocolHolder_(std::move(pinBallGameRecord)),
      getPlayerPetListProtocolHolder_(std::move(playerPetList)) {}

// Gives today's amount for a step. The quest type alone decides which concrete setting the
// reference is cast to, without a runtime check, so a setting's questType must always match its
// class; a new type needs a case both here and in GetAchievementRecord.
int AchievementRecordGetter::GetDailyAchievementRecord(const AchievementSetting& setting) const {
  switch (setting.questType) {
    case AchievementType::LampCount:
      return dailyLampCountLocalCsvHolder_->GetLampsTotalCounts(
          static_cast<const LampCountAchievement&>(setting).targetLamps);
    case AchievementType::IntimacyScore:
      return dailyGainIntimacyRecordLocalTxtHolder_->GetCurrentIntimacy();
    case AchievementType::ConsumedTreasure:
      // Only the exact text "D" selects diamonds; every other purchase type is counted as coins.
      return static_cast<const ConsumedTreasureAchievement&>(setting).purchaseType == "D"
                 ? dailyConsumeTreasureLocalCsvHolder_->GetDiamondAmount()
                 : dailyConsumeTreasureLocalCsvHolder_->GetCoinAmount();
    case AchievementType::PetInteractive:
      // Interactions are kept in a level table of which only level 0 is used.
      return dailyLevelClearedRecordLocalCsvHolder_->GetClearCount(0);
    case AchievementType::PetBubbleGame:
      return dailyPetBubbleGameLocalTxtHolder_->GetBubbleGameTimes(
          static_cast<const PetBubbleGameAchievement&>(setting).gameType);
    case AchievementType::PinBallGame:
      return dailyPinBallGameLocalTxtHolder_->GetPinBallGameCount(
          static_cast<const PinBallGameAchievement&>(setting).RecordType);
    // These two are levels that have been reached, not amounts gathered in a day, so a daily step
    // of this kind stays at 0.
    case AchievementType::PetLevel:
    case AchievementType::PetRoomLevel:
      return 0;
  }
  // Reached only when the value is none of the listed enumerators, for example one cast from an
  // unknown number.
  return 0;
}

// The all-time counterpart of GetDailyAchievementRecord, with the same casts and the same need for
// matching types. Lamps and interactions come from the persistent record holders, the other
// amounts from the protocol holders, so the result is only as fresh as what those holders have
// last been given.
int AchievementRecordGetter::GetAchievementRecord(const AchievementSetting& setting) const {
  switch (setting.questType) {
    case AchievementType::LampCount:
      return persistentLampCountLocalCsvHolder_->GetLampsTotalCounts(
          static_cast<const LampCountAchievement&>(setting).targetLamps);
    case AchievementType::IntimacyScore:
      return questIntimacyProtocolHolder_->GetTotalIntimacyAmount();
    case AchievementType::ConsumedTreasure:
      return static_cast<const ConsumedTreasureAchievement&>(setting).purchaseType == "D"
                 ? getPurchaseInfoProtocolHolder_->GetDiamondAmount()
                 : getPurchaseInfoProtocolHolder_->GetCoinAmount();
    case AchievementType::PetInteractive:
      return persistentLevelClearedRecordLocalCsvHolder_->GetClearCount(0);
    case AchievementType::PetLevel:
      // The amount is the pet's current level, so the step's target is compared with a level and
      // not with a count.
      return getPlayerPetListProtocolHolder_
          ->GetPetStateByPetId(static_cast<const PetLevelAchievement&>(setting).catId)
          .Level;
    case AchievementType::PetBubbleGame: {
      // Before the first count answer (or past its four counts) nothing is counted yet.
      const std::vector<int> counts = bubbleGameAchievementProtocolHolder_->GetProgress();
      // The game type doubles as the position in the counts. With counts 3, 0, 7, 1 a game type of
      // 2 gives 7, while 4 lies past the end and gives 0.
      const int game = static_cast<int>(static_cast<const PetBubbleGameAchievement&>(setting).gameType);
      return game >= 0 && game < static_cast<int>(counts.size()) ? counts[game] : 0;
    }
    case AchievementType::PetRoomLevel:
      return getPetRoomInfoProtocolHolder_->GetPetRoomLevel();
    case AchievementType::PinBallGame:
      // All time by the quest id, today by the step's record type.
      switch (setting.questId) {
        case 0:
          return pinBallGameRecordProtocolHolder_->GetBallCount();
        case 1:
          return pinBallGameRecordProtocolHolder_->GetFishCupCount();
        case 2:
          return pinBallGameRecordProtocolHolder_->GetGoldCupCount();
        // A quest id without a counter shows an amount of 0.
        default:
          return 0;
      }
  }
  return 0;
}

// ---- Rows ----

AchievementFinder::AchievementFinder(std::shared_ptr<AchievementSettingGetter> settingGetter,
                                     std::shared_ptr<AchievementRecordGetter> recordGetter,
                                     std::shared_ptr<GameTreasureSpriteGetter> spriteGetter)
    : achievementSettingGetter_(std::move(settingGetter)),
      achievementRecordGetter_(std::move(recordGetter)),
      gameTreasureSpriteGetter_(std::move(spriteGetter)) {}

// Falls back to step 0 both before a list has been handed over and for slots past its end: with
// steps 2, 0, 1, slot 2 gives 1 and slot 3 gives 0. Only the upper end is checked, so the slot
// must not be negative; the finders pass their loop index.
int AchievementFinder::StepOf_(int slot) const {
  return progress_ && slot < static_cast<int>(progress_->size()) ? (*progress_)[slot] : 0;
}

// Fills the part of a row that all tabs share. IsActive and canProgress keep their default of true
// here, so a finder that needs another value has to set it afterwards. The index is the slot,
// which lets the list be updated by slot after it has been sorted for display.
AchievementData AchievementFinder::Row_(int slot, const AchievementSetting& step, int amount,
                                        bool isGain) const {
  AchievementData row;
  row.index = slot;
  row.quest_type = step.questType;
  row.quest_id = step.questId;
  row.progress = step.progress;
  row.description = step.description;
  row.award_type = step.awardType;
  row.awardCounts = step.awardCounts;
  row.maxAmount = step.targetAmount;
  row.currentAmount = amount;
  row.isGain = isGain;
  // An award type without a sprite gives an empty sprite, and the row is still built.
  row.awardSprite = gameTreasureSpriteGetter_->GetSprite(step.awardType).value_or(Engine::Sprite());
  // A fraction, not a number up to 100, and not capped: 3 of 10 gives 0.3 and 15 of 10 gives 1.5.
  // Both sides are cast because integer division would turn 3 of 10 into 0. The target has to be
  // above 0 for the result to mean anything.
  row.progressPercentage = static_cast<float>(row.currentAmount) / static_cast<float>(row.maxAmount);
  return row;
}

DailyAchievementContentFinder::DailyAchievementContentFinder(
    std::shared_ptr<AchievementSettingGetter> settingGetter,
    std::shared_ptr<AchievementRecordGetter> recordGetter,
    std::shared_ptr<GameTreasureSpriteGetter> spriteGetter,
    std::shared_ptr<DailyAchievementSettingTableHolder> dailySettings,
    std::shared_ptr<IDailyAchievementRecordLocalTxtHolder> dailyRecords)
    : AchievementFinder(std::move(settingGetter), std::move(recordGetter), std::move(spriteGetter)),
      dailyAchievementSettingTableHolder_(std::move(dailySettings)),
      dailyAchievementRecordLocalTxtHolder_(std::move(dailyRecords)) {}

// Builds today's rows. Each stored record holds the place of the quest chosen among its slot's
// request ids, together with the claimed flag, so the records are checked against the current
// table before a place is used as an index.
std::vector<AchievementData> DailyAchievementContentFinder::FindAchievements() {
  const std::vector<DailyAchievementSetting> slots =
      dailyAchievementSettingTableHolder_->GetAchievementSettings();
  // The records fit when there is one per slot and each place lies within its slot's quests: with
  // 3 quests the places 0 to 2 pass, and -1 or 3 fail. A table that has gained or lost slots fails
  // on the size alone.
  auto placesValid = [&] {
    const auto& records = dailyAchievementRecordLocalTxtHolder_->GetRecords();
    if (records.size() != slots.size()) return false;
    for (std::size_t i = 0; i < slots.size(); ++i)
      if (records[i].record < 0 || records[i].record >= slots[i].QuestCount()) return false;
    return true;
  };
  // One bad place resets the whole set, today's claimed flags included, since they are stored in
  // the same records.
  if (!placesValid()) dailyAchievementRecordLocalTxtHolder_->InitAndSave();
  // Read again after the possible reset, so the rows use the new places and not the rejected ones.
  const std::vector<AchievementRecord> records = dailyAchievementRecordLocalTxtHolder_->GetRecords();
  std::vector<AchievementData> rows;
  // Both sizes bound the loop because the records are not checked a second time after a reset.
  for (std::size_t i = 0; i < slots.size() && i < records.size(); ++i) {
    const int slot = static_cast<int>(i);
    const int questId = slots[i].mount_requestIDs_[records[i].record];
    // The slot's step is combined with the id of the chosen quest. The result is used without a
    // null check here and in the other finders, so the settings must hold an entry for each quest
    // at the step reported for it.
    const auto step =
        achievementSettingGetter_->GetAchieveSetting(slots[i].quest_type, questId, StepOf_(slot));
    AchievementData row =
        Row_(slot, *step, achievementRecordGetter_->GetDailyAchievementRecord(*step), records[i].isGained);
    // Daily steps carry this flag themselves; the other tabs ask the setting getter instead.
    row.canProgress = step->canProgress_;
    rows.push_back(std::move(row));
  }
  return rows;
}

InterActiveAchievementContentFinder::InterActiveAchievementContentFinder(
    std::shared_ptr<AchievementSettingGetter> settingGetter,
    std::shared_ptr<AchievementRecordGetter> recordGetter,
    std::shared_ptr<GameTreasureSpriteGetter> spriteGetter,
    std::shared_ptr<InteractiveAndPetAchievementSettingLoader> tabs,
    std::shared_ptr<IInteractiveAchievementRecordLocalTxtHolder> claimed)
    : AchievementFinder(std::move(settingGetter), std::move(recordGetter), std::move(spriteGetter)),
      interactiveAndPetAchievementSettingLoader_(std::move(tabs)),
      interactiveAchievementRecordLocalTxtHolder_(std::move(claimed)) {}

// Builds the interactive tab from all-time amounts. The claimed flag is stored by slot number, so
// reordering the table would attach existing flags to other quests.
std::vector<AchievementData> InterActiveAchievementContentFinder::FindAchievements() {
  std::vector<AchievementData> rows;
  const auto slots = interactiveAndPetAchievementSettingLoader_->GetInteractiveSettings();
  for (std::size_t i = 0; i < slots.size(); ++i) {
    const int slot = static_cast<int>(i);
    const auto step =
        achievementSettingGetter_->GetAchieveSetting(slots[i].quest_type, slots[i].quest_id, StepOf_(slot));
    AchievementData row = Row_(slot, *step, achievementRecordGetter_->GetAchievementRecord(*step),
                               interactiveAchievementRecordLocalTxtHolder_->IsGained(slot));
    // Asked with the type, id and step of the setting actually returned, so the answer belongs to
    // the step shown in the row.
    row.canProgress = achievementSettingGetter_->CanProgress(step->questType, step->questId, step->progress);
    rows.push_back(std::move(row));
  }
  return rows;
}

PetAchievementContentFinder::PetAchievementContentFinder(
    std::shared_ptr<AchievementSettingGetter> settingGetter,
    std::shared_ptr<AchievementRecordGetter> recordGetter,
    std::shared_ptr<GameTreasureSpriteGetter> spriteGetter,
    std::shared_ptr<InteractiveAndPetAchievementSettingLoader> tabs,
    std::shared_ptr<IPetLevelAchievementRecordLocalTxtHolder> claimed,
    std::shared_ptr<PetRoomSystem::GetPlayerPetListProtocolHolder> playerPetList)
    : AchievementFinder(std::move(settingGetter), std::move(recordGetter), std::move(spriteGetter)),
      interactiveAndPetAchievementSettingLoader_(std::move(tabs)),
      petLevelAchievementRecordLocalTxtHolder_(std::move(claimed)),
      getPlayerPetListProtocolHolder_(std::move(playerPetList)) {}

// Builds the pet tab in the same way, with its own claimed flags, and adds the check for owned
// pets. Rows of pets the player does not own are kept and only marked, so the row count always
// equals the slot count.
std::vector<AchievementData> PetAchievementContentFinder::FindAchievements() {
  std::vector<AchievementData> rows;
  const auto slots = interactiveAndPetAchievementSettingLoader_->GetPetSettings();
  for (std::size_t i = 0; i < slots.size(); ++i) {
    const int slot = static_cast<int>(i);
    const auto step =
        achievementSettingGetter_->GetAchieveSetting(slots[i].quest_type, slots[i].quest_id, StepOf_(slot));
    AchievementData row = Row_(slot, *step, achievementRecordGetter_->GetAchievementRecord(*step),
                               petLevelAchievementRecordLocalTxtHolder_->IsGained(slot));
    row.canProgress = achievementSettingGetter_->CanProgress(step->questType, step->questId, step->progress);
    // Only pet level steps name a pet; a step of another class keeps the default and stays active.
    // An inactive row is sorted behind the others and left out of the content height.
    if (const auto* petLevel = dynamic_cast<const PetLevelAchievement*>(step.get()))
      row.IsActive = getPlayerPetListProtocolHolder_->IsPlayerOwnedPet(petLevel->catId);
    rows.push_back(std::move(row));
  }
  return rows;
}

BubbleGameAchievementContentFinder::BubbleGameAchievementContentFinder(
    std::shared_ptr<AchievementSettingGetter> settingGetter,
    std::shared_ptr<AchievementRecordGetter> recordGetter,
    std::shared_ptr<GameTreasureSpriteGetter> spriteGetter,
    std::shared_ptr<InteractiveAndPetAchievementSettingLoader> tabs,
    std::shared_ptr<IBubbleGameAchievementRecordLocalTxtHolder> claimed)
    : AchievementFinder(std::move(settingGetter), std::move(recordGetter), std::move(spriteGetter)),
      interactiveAndPetAchievementSettingLoader_(std::move(tabs)),
      bubbleGameAchievementRecordLocalTxtHolder_(std::move(claimed)) {}

// Builds the bubble game tab. Until the first count answer arrives both the steps and the amounts
// fall back to 0, so the tab shows each game's first step with nothing gathered.
std::vector<AchievementData> BubbleGameAchievementContentFinder::FindAchievements() {
  std::vector<AchievementData> rows;
  const auto slots = interactiveAndPetAchievementSettingLoader_->GetBubbleGameSettings();
  for (std::size_t i = 0; i < slots.size(); ++i) {
    const int slot = static_cast<int>(i);
    const auto step =
        achievementSettingGetter_->GetAchieveSetting(slots[i].quest_type, slots[i].quest_id, StepOf_(slot));
    AchievementData row = Row_(slot, *step, achievementRecordGetter_->GetAchievementRecord(*step),
                               bubbleGameAchievementRecordLocalTxtHolder_->IsGained(slot));
    row.canProgress = achievementSettingGetter_->CanProgress(step->questType, step->questId, step->progress);
    rows.push_back(std::move(row));
  }
  return rows;
}

ENGINE_DI_FACTORY(GetPlayerQuestProgressHolder)
ENGINE_DI_FACTORY(GetPurchaseInfoProtocolHolder)
ENGINE_DI_FACTORY(QuestIntimacyProtocolHolder)
ENGINE_DI_FACTORY(AchievementProgressParser)
ENGINE_DI_FACTORY(AchievementRecordGetter)
ENGINE_DI_FACTORY(DailyAchievementContentFinder)
ENGINE_DI_FACTORY(InterActiveAchievementContentFinder)
ENGINE_DI_FACTORY(PetAchievementContentFinder)
ENGINE_DI_FACTORY(BubbleGameAchievementContentFinder)

}  // namespace GameLogic::AchievementSystem
