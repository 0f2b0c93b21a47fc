#pragma once
// The background bag: the owned background objects of the last answer and the bag they fill.
#include <memory>
#include <string>
#include <vector>

#include "engine/container/deps.h"
#include "framework/call_recorder.h"
#include "network/records/room_object_records.h"

namespace GameLogic::FacilitySystem {

enum class BackgroundObjectType { All = 0, Plant = 1, Build = 2, Other = 3 };

struct BackgroundBagDefinition {
  int objectId = 0;
  BackgroundObjectType type = BackgroundObjectType::All;
  int objectAmount = 0;
};

// The owned background objects of the last "GetPlayerOwnedBGObjectInfo" answer.
class GetPlayerOwnedBGObjectInfoProtocolHolder {
 public:
  using SceneObjectAmountInfo = GameNetwork::GetPlayerOwnedBGObjectInfo::SceneObjectAmountInfo;
  void SetSceneObjectInfo(std::vector<SceneObjectAmountInfo> infos) { infos_ = std::move(infos); }
  const std::vector<SceneObjectAmountInfo>& GetSceneObjectInfos() const { return infos_; }

 private:
  std::vector<SceneObjectAmountInfo> infos_;
};
ENGINE_DI_FACTORY_DECL(GetPlayerOwnedBGObjectInfoProtocolHolder)

// Stand-in: records the bag it is given.
class BackgroundBagPresenter : public GameFramework::RecordingService {
 public:
  using Inject = Engine::DI::Deps<GameFramework::CallRecorder>;
  explicit BackgroundBagPresenter(std::shared_ptr<GameFramework::CallRecorder> recorder)
      : RecordingService("BackgroundBagPresenter", std::move(recorder)) {}
  virtual void SetBag(std::vector<BackgroundBagDefinition> definitions);
  virtual const std::vector<BackgroundBagDefinition>& GetBag() const { return bag_; }

 private:
  std::vector<BackgroundBagDefinition> bag_;
};
ENGINE_DI_FACTORY_DECL(BackgroundBagPresenter)

}  // namespace GameLogic::FacilitySystem
