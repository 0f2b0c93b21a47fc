#pragma once
// The background bag: the owned background objects of the last answer and the bag they fill.
#include <memory>
#include <string>
#include <vector>

#include "engine/container/deps.h"
#include "facilities/facility/background_object_type.h"
#include "facilities/facility/owned_scene_objects.h"
#include "framework/call_recorder.h"

namespace GameLogic::FacilitySystem {

struct BackgroundBagDefinition {
  int objectId = 0;
  BackgroundObjectType type = BackgroundObjectType::All;
  int objectAmount = 0;
};

// The owned background objects of the last "GetPlayerOwnedBGObjectInfo" answer.
class GetPlayerOwnedBGObjectInfoProtocolHolder : public OwnedSceneObjectHolder {};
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
