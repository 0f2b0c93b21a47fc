/*
 * Supplies the art of the background objects and tracks what occupies each slot, once as data and
 * once as scene objects. The setting view wraps the art table, and the factory copies its ids and
 * templates in SetUp. The slot presenter keeps object ids in a list whose positions are meant to
 * equal slot ids, while the factory keeps a parallel list of scene object pointers. The two lists
 * do not update each other, so a caller that changes a slot has to tell both.
 */
#include "facilities/backgrounds/background_objects.h"

#include <string>

#include "engine/container/factory.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "framework/exceptions.h"

namespace GameLogic::FacilitySystem {

PetRoomSystem::BuildBackgroundSetting BuildBackgroundSettingTable::GetSetting(int objectId) const {
  for (const auto& row : backgroundTemplate_)
    if (row.index == objectId) return row;
  // An unknown id yields an empty row, so the view's getters hand back an empty template, sprite
  // or name without a check of their own.
  return {};
}

Engine::ObjectTemplate BuildBackgroundSettingView::GetObject(int objectId) const {
  return buildBackgroundSettingTable_.GetSetting(objectId).backgroundObject;
}

Engine::Sprite BuildBackgroundSettingView::GetSprite(int objectId) const {
  return buildBackgroundSettingTable_.GetSetting(objectId).icon;
}

std::string BuildBackgroundSettingView::GetName(int objectId) const {
  return buildBackgroundSettingTable_.GetSetting(objectId).Name;
}

std::vector<PetRoomSystem::BuildBackgroundSetting> ShippedBackgroundArt() {
  struct Art {
    int id;
    const char* name;
  };
  // The background objects of the scene-object catalogue.
  static constexpr Art kArt[] = {{1000, "PottedFern"}, {1001, "CatnipPlanter"}, {1002, "Bookshelf"},
                                 {1003, "Lamp"},       {1004, "Rug"},           {1005, "Aquarium"}};
  std::vector<PetRoomSystem::BuildBackgroundSetting> rows;
  for (const Art& art : kArt) {
    const std::string name = art.name;
    // The id forms the localization key and the name forms the art: 1002 gives the key
    // "BackgroundName_1002", the icon "BookshelfIcon" and the template "Bookshelf".
    rows.push_back({art.id, "BackgroundName_" + std::to_string(art.id), Engine::Sprite(name + "Icon"),
                    Engine::ObjectTemplate(name, [](Engine::GameObject&) {})});
  }
  return rows;
}

Engine::ObjectTemplate BuildBackgroundSettingViewTemplate() {
  return Engine::ObjectTemplate("BuildBackgroundSettingView", [](Engine::GameObject& root) {
    root.AddComponent<BuildBackgroundSettingView>()->SetTable(
        BuildBackgroundSettingTable(ShippedBackgroundArt()));
  });
}

// Adds behind what is already there and never replaces. The list has to arrive in slot order on an
// empty model, since SetSlotBackground uses the slot id as a position.
void SlotBackgroundPresenter::SetSlotBackgroundInfo(const std::vector<SlotBackgroundInfo>& infos) {
  model_->infos_.insert(model_->infos_.end(), infos.begin(), infos.end());
}

void SlotBackgroundPresenter::SetSlotBackground(SlotBackgroundInfo info) {
  if (info.slotId < 0 || info.slotId >= static_cast<int>(model_->infos_.size())) return;
  model_->infos_[static_cast<std::size_t>(info.slotId)] = info;
}

// Searches by the stored slot id, not by position, so it gives nothing until the slots have been
// filled in.
std::optional<SlotBackgroundInfo> SlotBackgroundPresenter::GetSlotBackground(int slotId) const {
  for (const auto& info : model_->infos_)
    if (info.slotId == slotId) return info;
  return std::nullopt;
}

// Has to run before any slot is cleared or built: until then the slot list has length zero and
// ClearSlotBg throws for every id.
void BuildBgFactory::SetUp() {
  infos_.clear();
  for (const auto& row : buildBackgroundSettingView_->Get())
    infos_.push_back({row.index, row.backgroundObject});
  backgroundObjectSlot_.assign(kBackgroundSlotAmount, nullptr);
}

void BuildBgFactory::BuildBgInSlot(int slotId, int /*objectId*/) { ClearSlotBg(slotId); }

void BuildBgFactory::ClearSlotBg(int slotId) {
  if (slotId < 0 || slotId >= static_cast<int>(backgroundObjectSlot_.size()))
    throw GameFramework::IndexOutOfRangeException("background slot " + std::to_string(slotId));
  // A reference to the list's own pointer, so setting it to null below empties the slot itself and
  // no destroyed object stays reachable through GetSlotObject.
  Engine::GameObject*& object = backgroundObjectSlot_[static_cast<std::size_t>(slotId)];
  if (object == nullptr) return;
  object->Destroy();
  object = nullptr;
}

Engine::GameObject& BuildBgFactory::BuildBgInSlot(int slotId, int objectId, Engine::Transform& parent) {
  // Clearing first removes the previous object and also checks the slot id, so the unchecked index
  // at the end is in range.
  ClearSlotBg(slotId);
  Engine::GameObject* object = nullptr;
  for (const auto& info : infos_) {
    // A row without a template is passed over and the search goes on; if nothing fits, the empty
    // child below is made instead.
    if (info.objectId != objectId || !info.backgroundObject) continue;
    object = &info.backgroundObject.Instantiate(parent.GetGameObject());
    break;
  }
  if (object == nullptr)
    object = &parent.GetGameObject().CreateChild("Background" + std::to_string(objectId));
  // Position and rotation are set explicitly, so whatever the template set for them does not
  // offset the object from its parent.
  object->GetTransform().SetLocalPosition({0, 0, 0});
  object->GetTransform().SetLocalRotation(Engine::Quaternion::Identity());
  object->SetActive(true);
  backgroundObjectSlot_[static_cast<std::size_t>(slotId)] = object;
  return *object;
}

Engine::GameObject* BuildBgFactory::GetSlotObject(int slotId) const {
  if (slotId < 0 || slotId >= static_cast<int>(backgroundObjectSlot_.size())) return nullptr;
  return backgroundObjectSlot_[static_cast<std::size_t>(slotId)];
}

ENGINE_DI_FACTORY(SlotBackgroundModel)
ENGINE_DI_FACTORY(SlotBackgroundPresenter)
ENGINE_DI_FACTORY(BuildBgFactory)

}  // namespace GameLogic::FacilitySystem
