#pragma once
// The scene-object catalogue as the room features use it: facilities below id 1000, background objects from
// 1000 on, each list holding the active rows in the server's order.
#include <memory>
#include <vector>

#include "engine/container/deps.h"
#include "network/records/room_object_records.h"
#include "network/serverdata/persistent_data_steps.h"

namespace GameLogic::FacilitySystem {

class GetSceneObjectDefineTableProtocolHolder : public GameNetwork::IGetSceneObjectDefineTableProtocolHolder {
 public:
  using SceneObjectDefine = GameNetwork::SceneObjectDefine;
  // The first id of a background object.
  static constexpr int kFirstBackgroundObjectId = 1000;

  void SetNetProtocolPackage(std::shared_ptr<GameNetwork::GetSceneObjectDefineResultPackage> reply) override;
  std::vector<SceneObjectDefine> GetSortedFacilityObjectDefines() const override;
  int GetFacilityAmount() const override { return static_cast<int>(facilityObjectDefines_.size()); }
  std::vector<SceneObjectDefine> GetBackgroundObjectDefines() const override {
    return backgroundObjectDefines_;
  }
  std::vector<SceneObjectDefine> GetBackgroundObjectDefines(BackgroundObjectType type) const override;
  int GetBackgroundAmount() const override { return static_cast<int>(backgroundObjectDefines_.size()); }
  int GetMaxCapacity(int objectId) const override;
  int GetBgObjectType(int objectId) const override;
  const std::shared_ptr<GameNetwork::GetSceneObjectDefineResultPackage>& GetNetProtocolPackage() const {
    return receivePackage_;
  }

 private:
  void SplitObjectDefines_();

  std::shared_ptr<GameNetwork::GetSceneObjectDefineResultPackage> receivePackage_;
  std::vector<SceneObjectDefine> facilityObjectDefines_;
  std::vector<SceneObjectDefine> backgroundObjectDefines_;
};
ENGINE_DI_FACTORY_DECL(GetSceneObjectDefineTableProtocolHolder)

}  // namespace GameLogic::FacilitySystem
