#pragma once
// Both scenes' call log, which the tests' recording fakes write into; emptied at each frame's end so that a
// long run does not grow it.
#include <memory>

#include "framework/kernel/scene_module.h"

namespace GameFramework {
class CallRecorder;
}

namespace CatGame {

class CallRecorderModule : public GameFramework::SceneModule {
 public:
  void Load() override;

 protected:
  void LateUpdate() override;

 private:
  std::shared_ptr<GameFramework::CallRecorder> recorder_;
};

}  // namespace CatGame
