/*
 * Splits a catalogue reply once, when it arrives, into active facilities and active background
 * objects, so that most queries only copy or search a ready list. The id alone decides the side,
 * while TabID tells the background types apart. Before the first reply the lists are empty and the
 * number lookups give 0.
 */
#include "facilities/facility/scene_object_catalogue.h"

#include <algorithm>

#include "engine/container/factory.h"
#include "facilities/facility/background_object_type.h"

namespace GameLogic::FacilitySystem {

void GetSceneObjectDefineTableProtocolHolder::SetNetProtocolPackage(
    std::shared_ptr<GameNetwork::GetSceneObjectDefineResultPackage> reply) {
  // The split reads receivePackage_, so the reply has to be stored first. A null reply is accepted
  // and empties both lists.
  receivePackage_ = std::move(reply);
  SplitObjectDefines_();
}

void GetSceneObjectDefineTableProtocolHolder::SplitObjectDefines_() {
  std::vector<SceneObjectDefine> facilities;
  std::vector<SceneObjectDefine> backgrounds;
  if (receivePackage_) {
    for (const auto& define : receivePackage_->Defines) {
      if (!define.Active) continue;
      (define.ObjectID < kFirstBackgroundObjectId ? facilities : backgrounds).push_back(define);
    }
  }
  // Both lists are replaced whole, so a second reply leaves no rows of the first behind.
  facilityObjectDefines_ = std::move(facilities);
  backgroundObjectDefines_ = std::move(backgrounds);
}

std::vector<GameNetwork::SceneObjectDefine>
GetSceneObjectDefineTableProtocolHolder::GetSortedFacilityObjectDefines() const {
  // Each row's slot is the number of rows with a smaller SetID; rows sharing a SetID take the following slots
  // in catalogue order, so every row has one slot and none stays empty.
  std::vector<SceneObjectDefine> sorted = facilityObjectDefines_;
  // SetIDs 3, 1, 3 become 1, 3, 3, with the two rows of 3 still in the reply's order; std::sort
  // would not promise that.
  std::stable_sort(sorted.begin(), sorted.end(),
                   [](const SceneObjectDefine& a, const SceneObjectDefine& b) { return a.SetID < b.SetID; });
  return sorted;
}

std::vector<GameNetwork::SceneObjectDefine>
GetSceneObjectDefineTableProtocolHolder::GetBackgroundObjectDefines(BackgroundObjectType type) const {
  if (type == BackgroundObjectType::All) return backgroundObjectDefines_;
  std::vector<SceneObjectDefine> ofType;
  for (const auto& define : backgroundObjectDefines_) {
    if (define.TabID == static_cast<int>(type)) ofType.push_back(define);
  }
  return ofType;
}

int GetSceneObjectDefineTableProtocolHolder::GetMaxCapacity(int objectId) const {
  if (!receivePackage_) return 0;
  // Searches the whole reply and not the split lists, so the capacity of an inactive object is
  // found too.
  for (const auto& define : receivePackage_->Defines) {
    if (define.ObjectID == objectId) return define.MaxCapacity;
  }
  return 0;
}

int GetSceneObjectDefineTableProtocolHolder::GetBgObjectType(int objectId) const {
  for (const auto& define : backgroundObjectDefines_) {
    if (define.ObjectID == objectId) return define.TabID;
  }
  return 0;
}

ENGINE_DI_FACTORY(GetSceneObjectDefineTableProtocolHolder)

}  // namespace GameLogic::FacilitySystem
