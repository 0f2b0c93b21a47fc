/*
 * Turns a cat level into a list of treasure boxes and pre-draws one award for each.
 * TreasureBoxAwardDrawer asks its current getter for the boxes, picks one award setting per box by
 * lot, then hands that setting to TreasureAwardDrawer, whose second draw settles the actual item.
 * The switch handler replaces the getter on the shared drawer, so the draw itself is the same for
 * both box sources. With the level-based getter, the level must be recorded before boxes are
 * requested, because it starts at 0 and that getter rejects 0.
 */
#include "rewards/treasure/treasure_box_drawers.h"

#include <fmt/format.h>

#include "apparel/apparel_definition_tables.h"
#include "apparel/definitions/apparel_define_finders.h"
#include "engine/container/factory.h"
#include "engine/core/random.h"
#include "framework/exceptions.h"
#include "framework/logging/game_logger.h"
#include "framework/toolkit/object_checker.h"
#include "petroom/models/pet_model.h"
#include "petroom/pet_room_model.h"
#include "rewards/definitions/treasure_box_loaders.h"
#include "tutorial/tutorial_pin_ball_game_setting.h"

namespace GameLogic::RewardSystem {

namespace {
constexpr int kApparelBox = 0;
constexpr int kStoreBox = 1;

void LogInfo(const std::string& text) { Logging::GameLogger::Log(Logging::LogLevelEnum::Info, text); }
}  // namespace

// Levels count from 1 while the row's columns count from 0: in a row of three, level 3 reads
// column 2, and levels 0 and 4 throw. Box order follows the ids in the column.
TreasureBoxes TreasureBoxGetter::GetLevelOfTreasureBox(int level) {
  const auto pet = petRoomModel_->GetCurrentPetModel();
  GameFramework::ObjectChecker::CheckNull(pet.get());
  const LevelCatTreasureBox& row = levelLoader_->Get(pet->GetTreasureBoxIndex());
  // Must precede the cast below, where level 0 would wrap to a huge index.
  if (level < 1 || level > static_cast<int>(row.boxId.size())) {
    throw GameFramework::IndexOutOfRangeException(
        fmt::format("level {} is outside the {} levels of treasure-box row {}", level, row.boxId.size(),
                    pet->GetTreasureBoxIndex()));
  }
  TreasureBoxes boxes;
  for (int id : row.boxId[static_cast<std::size_t>(level - 1)].boxIds)
    boxes.push_back(definitionLoader_->Get(id));
  return boxes;
}

// Ignoring the level means this source works even before one has been recorded.
TreasureBoxes FixedTreasureBoxGetter::GetLevelOfTreasureBox(int) { return contents_->treasureBoxSetting_; }

std::shared_ptr<const StoreItemDefine> TreasureAwardDrawer::Draw() {
  switch (awardBoxSetting_.type) {
    case kApparelBox: {
      const int apparelDefinitionId = apparelBoxes_->Get(awardBoxSetting_.awardIndex)->Draw();
      auto award =
          apparelConverter_->Convert(apparelDefinitions_->GetApparelDefinitionById(apparelDefinitionId));
      LogInfo(fmt::format("服飾 Index : {}", awardBoxSetting_.awardIndex));
      LogInfo(fmt::format("apparelType: {}", award->type));
      LogInfo(fmt::format("apparelId: {}", award->awardIndex));
      return award;
    }
    case kStoreBox: {
      // The lot yields a key into the store definitions, not the item itself.
      const int position = storeBoxes_->Get(awardBoxSetting_.awardIndex)->Draw();
      LogInfo(fmt::format("金幣、鑽石、道具, Index : {}", awardBoxSetting_.awardIndex));
      return storeDefinitions_->Get(position);
    }
    default:
      // A blank award rather than null keeps the caller's award list aligned with its boxes.
      return std::make_shared<StoreItemDefine>();
  }
}

TreasureBoxAwardDrawer::TreasureBoxAwardDrawer(std::shared_ptr<TreasureAwardDrawer> drawer,
                                               std::shared_ptr<Engine::Random> random,
                                               std::shared_ptr<ITreasureBoxGetter> treasureBoxGetter)
    : drawer_(std::move(drawer)), treasureBoxGetter_(std::move(treasureBoxGetter)) {
  // A fake made without a generator draws nothing.
  if (random)
    lotContainer_ = std::make_shared<GameFramework::Lottery::LotContainer>(std::vector<float>{0.0f}, random);
}

// The getter is consulted afresh on each call, so a switch or a new level shows up in the next
// request.
TreasureBoxes TreasureBoxAwardDrawer::GetTreasureBox() {
  GameFramework::ObjectChecker::CheckNull(treasureBoxGetter_.get());
  TreasureBoxes boxes = treasureBoxGetter_->GetLevelOfTreasureBox(enterFeedRoomLevel_);
  for (const auto& box : boxes) LogInfo(box->name);
  return boxes;
}

std::vector<std::shared_ptr<const StoreItemDefine>> TreasureBoxAwardDrawer::DrawCurrentLevelTreasureBox() {
  std::vector<std::shared_ptr<const StoreItemDefine>> awards;
  for (const auto& box : GetTreasureBox()) {
    // Fresh lots each box: every setting draw stands alone.
    lotContainer_->SetPercentage(box->GetProbabilities());
    const int index = lotContainer_->Draw();
    lotContainer_->AddCount(index, 1);
    // The drawer holds a single setting, so it has to be replaced before each draw or the previous
    // box's setting would be used again.
    drawer_->SetAwardBox(box->GetAwardBoxSettingByIndex(index));
    awards.push_back(drawer_->Draw());
  }
  return awards;
}

// Changes only the source; the recorded level stays, and box lists already handed out are
// unaffected.
void TreasureBoxGetterSwitchHandler::SwitchToLevelTreasureBox() {
  drawer_->SetTreasureBoxGetter(levelGetter_);
}

void TreasureBoxGetterSwitchHandler::SwitchToFixedTreasureBox() {
  drawer_->SetTreasureBoxGetter(fixedGetter_);
}

ENGINE_DI_FACTORY(TreasureBoxGetter)
ENGINE_DI_FACTORY(FixedTreasureBoxGetter)
ENGINE_DI_FACTORY(TreasureAwardDrawer)
ENGINE_DI_FACTORY(TreasureBoxAwardDrawer)
ENGINE_DI_FACTORY(TreasureBoxGetterSwitchHandler)

}  // namespace GameLogic::RewardSystem
