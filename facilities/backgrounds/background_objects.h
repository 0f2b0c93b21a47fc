#pragma once
// The room's background objects: their art by object id, what stands in each of the ten background slots
// (two per area), the factory that keeps one scene object per slot and the gained-background table.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/container/deps.h"
#include "engine/core/object_template.h"
#include "engine/ui/sprite.h"
#include "petroom/holders/room_holders.h"
#include "ui/widgets/object_view.h"

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine

namespace GameLogic::FacilitySystem {

// Two per area (its slots 1 and 2, numbered as facility_placement.h does); slot 0 of an area is its facility.
constexpr int kBackgroundSlotAmount = 10;

// The background objects' art, editor data.
class BuildBackgroundSettingTable {
 public:
  BuildBackgroundSettingTable() = default;
  explicit BuildBackgroundSettingTable(std::vector<PetRoomSystem::BuildBackgroundSetting> rows)
      : backgroundTemplate_(std::move(rows)) {}
  const std::vector<PetRoomSystem::BuildBackgroundSetting>& Get() const { return backgroundTemplate_; }
  // The first row of the id; an empty row (index 0, no key, icon or template) for an id not listed.
  PetRoomSystem::BuildBackgroundSetting GetSetting(int objectId) const;

 private:
  std::vector<PetRoomSystem::BuildBackgroundSetting> backgroundTemplate_;
};

class BuildBackgroundSettingView : public GameUI::ObjectView {
 public:
  void SetTable(BuildBackgroundSettingTable table) { buildBackgroundSettingTable_ = std::move(table); }
  const std::vector<PetRoomSystem::BuildBackgroundSetting>& Get() const {
    return buildBackgroundSettingTable_.Get();
  }
  Engine::ObjectTemplate GetObject(int objectId) const;
  Engine::Sprite GetSprite(int objectId) const;
  // The name's localization key, not localized.
  std::string GetName(int objectId) const;

 private:
  BuildBackgroundSettingTable buildBackgroundSettingTable_;
};
// The art of the catalogue's background objects 1000 .. 1005.
std::vector<PetRoomSystem::BuildBackgroundSetting> ShippedBackgroundArt();
// "BuildBackgroundSettingView" with the shipped art.
Engine::ObjectTemplate BuildBackgroundSettingViewTemplate();

struct SlotBackgroundInfo {
  int objectId = -1;  // -1: nothing
  int slotId = 0;     // 0 .. 9
};

class SlotBackgroundModel {
 public:
  std::vector<SlotBackgroundInfo> infos_;
};
ENGINE_DI_FACTORY_DECL(SlotBackgroundModel)

// What stands in each background slot; after the bag's set-up, list position p holds slot p.
class SlotBackgroundPresenter {
 public:
  using Inject = Engine::DI::Deps<SlotBackgroundModel>;
  explicit SlotBackgroundPresenter(std::shared_ptr<SlotBackgroundModel> model) : model_(std::move(model)) {}
  virtual ~SlotBackgroundPresenter() = default;
  // Appended in order.
  virtual void SetSlotBackgroundInfo(const std::vector<SlotBackgroundInfo>& infos);
  // Replaces the entry at position info.slotId; a slot without an entry is left alone.
  virtual void SetSlotBackground(SlotBackgroundInfo info);
  // The first entry of the slot.
  virtual std::optional<SlotBackgroundInfo> GetSlotBackground(int slotId) const;
  const std::vector<SlotBackgroundInfo>& GetInfos() const { return model_->infos_; }

 private:
  std::shared_ptr<SlotBackgroundModel> model_;
};
ENGINE_DI_FACTORY_DECL(SlotBackgroundPresenter)

struct BackgroundBuildInfo {
  int objectId = 0;
  Engine::ObjectTemplate backgroundObject;
};

// One scene object per background slot. Placed background objects are not shown in the room: a slot is
// only ever cleared.
class BuildBgFactory {
 public:
  static constexpr int noneBgId_ = -1;
  using Inject = Engine::DI::Deps<BuildBackgroundSettingView>;
  explicit BuildBgFactory(std::shared_ptr<BuildBackgroundSettingView> buildBackgroundSettingView)
      : buildBackgroundSettingView_(std::move(buildBackgroundSettingView)) {}
  virtual ~BuildBgFactory() = default;
  // One build entry per art row; ten empty slots.
  virtual void SetUp();
  // The object changes: the slot is cleared (the id is not used).
  virtual void BuildBgInSlot(int slotId, int objectId);
  // Out of 0 .. 9 an index error.
  void ClearSlotBg(int slotId);
  // The object's template made under the parent at its origin, shown and kept in the slot (an id without art
  // makes an empty object). Nothing in the room calls it: no background slot has a place in the room.
  Engine::GameObject& BuildBgInSlot(int slotId, int objectId, Engine::Transform& parent);
  // The object standing in a slot, or null.
  Engine::GameObject* GetSlotObject(int slotId) const;
  const std::vector<BackgroundBuildInfo>& GetBuildInfos() const { return infos_; }

 private:
  std::shared_ptr<BuildBackgroundSettingView> buildBackgroundSettingView_;
  std::vector<BackgroundBuildInfo> infos_;
  std::vector<Engine::GameObject*> backgroundObjectSlot_;
};
ENGINE_DI_FACTORY_DECL(BuildBgFactory)

// One row of "/BackgroundObject/GainBackgroundObjectSetting.csv".
struct GainBackgroundDefinition {
  int areaId = 0;
  int slotId = 0;
  int unlockBgObjectId = 0;
};

// Kept by its loader for the scene's life; nothing reads it.
class GainBackgroundObjectTable {
 public:
  void Add(GainBackgroundDefinition definition) { gainSlot_.push_back(definition); }
  const std::vector<GainBackgroundDefinition>& Get() const { return gainSlot_; }

 private:
  std::vector<GainBackgroundDefinition> gainSlot_;
};

}  // namespace GameLogic::FacilitySystem
