#pragma once
// Which boxes a cat is offered (by its treasure-box index and level, or the tutorial's fixed ones) and the
// drawing of each box's award before the boxes are shown.
#include <memory>
#include <vector>

#include "engine/container/deps.h"
#include "framework/lottery/lot_container.h"
#include "rewards/definitions/store_item_define.h"
#include "rewards/definitions/treasure_box_definitions.h"

namespace Engine {
class Random;
}  // namespace Engine
namespace GameLogic::ApparelSystem {
class ApparelDefinitionConverter;
class ApparelDefinitionTable;
}  // namespace GameLogic::ApparelSystem
namespace GameLogic::PetRoomSystem {
class IPetRoomModel;
}  // namespace GameLogic::PetRoomSystem
namespace GameLogic::TutorialSystem {
struct TreasureBoxSettingContents;
}  // namespace GameLogic::TutorialSystem

namespace GameLogic::RewardSystem {

class ApparelBoxProbabilityTable;
class StoreBoxProbabilityLoader;
class StoreDefinitionLoader;
class TreasureBoxDefinitionLoader;
class TreasureBoxLevelLoader;

class ITreasureBoxGetter {
 public:
  virtual ~ITreasureBoxGetter() = default;
  // The boxes offered at that cat level, in display order.
  virtual TreasureBoxes GetLevelOfTreasureBox(int level) = 0;
};

// The level table's boxes for the selected cat's treasure-box index.
class TreasureBoxGetter : public ITreasureBoxGetter {
 public:
  using Inject =
      Engine::DI::Deps<TreasureBoxDefinitionLoader, TreasureBoxLevelLoader, PetRoomSystem::IPetRoomModel>;
  TreasureBoxGetter(std::shared_ptr<const TreasureBoxDefinitionLoader> definitionLoader,
                    std::shared_ptr<const TreasureBoxLevelLoader> levelLoader,
                    std::shared_ptr<const PetRoomSystem::IPetRoomModel> petRoomModel)
      : definitionLoader_(std::move(definitionLoader)),
        levelLoader_(std::move(levelLoader)),
        petRoomModel_(std::move(petRoomModel)) {}
  // No selected cat is a null-reference error; an index past the rows or a level outside the row's
  // columns, or an id no box has, an index error.
  TreasureBoxes GetLevelOfTreasureBox(int level) override;

 private:
  std::shared_ptr<const TreasureBoxDefinitionLoader> definitionLoader_;
  std::shared_ptr<const TreasureBoxLevelLoader> levelLoader_;
  std::shared_ptr<const PetRoomSystem::IPetRoomModel> petRoomModel_;
};
ENGINE_DI_FACTORY_DECL(TreasureBoxGetter)

// The tutorial's boxes, whatever the level.
class FixedTreasureBoxGetter : public ITreasureBoxGetter {
 public:
  using Inject = Engine::DI::Deps<TutorialSystem::TreasureBoxSettingContents>;
  explicit FixedTreasureBoxGetter(std::shared_ptr<const TutorialSystem::TreasureBoxSettingContents> contents)
      : contents_(std::move(contents)) {}
  TreasureBoxes GetLevelOfTreasureBox(int level) override;

 private:
  std::shared_ptr<const TutorialSystem::TreasureBoxSettingContents> contents_;
};
ENGINE_DI_FACTORY_DECL(FixedTreasureBoxGetter)

// Draws the award of one box setting: an apparel from an apparel box, a store item from a store box, or
// the empty award.
class TreasureAwardDrawer {
 public:
  using Inject =
      Engine::DI::Deps<ApparelBoxProbabilityTable, StoreDefinitionLoader, StoreBoxProbabilityLoader,
                       ApparelSystem::ApparelDefinitionTable, ApparelSystem::ApparelDefinitionConverter>;
  TreasureAwardDrawer(std::shared_ptr<const ApparelBoxProbabilityTable> apparelBoxes,
                      std::shared_ptr<const StoreDefinitionLoader> storeDefinitions,
                      std::shared_ptr<const StoreBoxProbabilityLoader> storeBoxes,
                      std::shared_ptr<const ApparelSystem::ApparelDefinitionTable> apparelDefinitions,
                      std::shared_ptr<const ApparelSystem::ApparelDefinitionConverter> apparelConverter)
      : apparelBoxes_(std::move(apparelBoxes)),
        storeDefinitions_(std::move(storeDefinitions)),
        storeBoxes_(std::move(storeBoxes)),
        apparelDefinitions_(std::move(apparelDefinitions)),
        apparelConverter_(std::move(apparelConverter)) {}
  virtual ~TreasureAwardDrawer() = default;
  // The setting the next draw uses.
  virtual void SetAwardBox(AwardBoxSetting setting) { awardBoxSetting_ = setting; }
  // Exactly a StoreItemDefine for a store item, an ApparelAwardDefine for an apparel.
  virtual std::shared_ptr<const StoreItemDefine> Draw();

 private:
  std::shared_ptr<const ApparelBoxProbabilityTable> apparelBoxes_;
  std::shared_ptr<const StoreDefinitionLoader> storeDefinitions_;
  std::shared_ptr<const StoreBoxProbabilityLoader> storeBoxes_;
  std::shared_ptr<const ApparelSystem::ApparelDefinitionTable> apparelDefinitions_;
  std::shared_ptr<const ApparelSystem::ApparelDefinitionConverter> apparelConverter_;
  AwardBoxSetting awardBoxSetting_;
};
ENGINE_DI_FACTORY_DECL(TreasureAwardDrawer)

// Keeps the cat level at feed-room entry, hands out that level's boxes and pre-draws their awards.
class TreasureBoxAwardDrawer {
 public:
  using Inject = Engine::DI::Deps<TreasureAwardDrawer, Engine::Random, TreasureBoxGetter>;
  // The level table is the source until the switch hands over another.
  TreasureBoxAwardDrawer(std::shared_ptr<TreasureAwardDrawer> drawer, std::shared_ptr<Engine::Random> random,
                         std::shared_ptr<ITreasureBoxGetter> treasureBoxGetter);
  virtual ~TreasureBoxAwardDrawer() = default;
  virtual void SetEnterFeedRoomLevel(int level) { enterFeedRoomLevel_ = level; }
  virtual void SetTreasureBoxGetter(std::shared_ptr<ITreasureBoxGetter> getter) {
    treasureBoxGetter_ = std::move(getter);
  }
  // The boxes of the recorded level; each box's name is logged.
  virtual TreasureBoxes GetTreasureBox();
  // One award per box, same order; boxes draw independently.
  virtual std::vector<std::shared_ptr<const StoreItemDefine>> DrawCurrentLevelTreasureBox();

 private:
  std::shared_ptr<TreasureAwardDrawer> drawer_;
  std::shared_ptr<GameFramework::Lottery::LotContainer> lotContainer_;
  std::shared_ptr<ITreasureBoxGetter> treasureBoxGetter_;
  int enterFeedRoomLevel_ = 0;
};
ENGINE_DI_FACTORY_DECL(TreasureBoxAwardDrawer)

// Sets the drawer's box source: the level table in play, the fixed boxes in the tutorial's feed room.
class TreasureBoxGetterSwitchHandler {
 public:
  using Inject = Engine::DI::Deps<TreasureBoxAwardDrawer, TreasureBoxGetter, FixedTreasureBoxGetter>;
  TreasureBoxGetterSwitchHandler(std::shared_ptr<TreasureBoxAwardDrawer> drawer,
                                 std::shared_ptr<TreasureBoxGetter> levelGetter,
                                 std::shared_ptr<FixedTreasureBoxGetter> fixedGetter)
      : drawer_(std::move(drawer)),
        levelGetter_(std::move(levelGetter)),
        fixedGetter_(std::move(fixedGetter)) {}
  virtual ~TreasureBoxGetterSwitchHandler() = default;
  virtual void SwitchToLevelTreasureBox();
  virtual void SwitchToFixedTreasureBox();

 private:
  std::shared_ptr<TreasureBoxAwardDrawer> drawer_;
  std::shared_ptr<TreasureBoxGetter> levelGetter_;
  std::shared_ptr<FixedTreasureBoxGetter> fixedGetter_;
};
ENGINE_DI_FACTORY_DECL(TreasureBoxGetterSwitchHandler)

}  // namespace GameLogic::RewardSystem
