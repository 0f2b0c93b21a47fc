#pragma once
// The active component of type T in the loaded scenes, looked up again whenever the stored one is gone.
#include <string>

#include "engine/container/type_name.h"
#include "engine/core/component.h"
#include "engine/core/runtime.h"

namespace GameFramework {

template <class T>
class SceneSingletonBase : public Engine::Component {
 public:
  // Nothing is cached while none is found, so a missing instance is reported on every access.
  static T* GetInstance(Engine::Runtime& runtime) {
    if (instance_ == nullptr || instance_->GetGameObject().IsDestroyed()) instance_ = Find_(runtime);
    if (instance_ == nullptr)
      runtime.GetConsole().LogError("An instance of " + Engine::DI::TypeName<T>() +
                                    " is needed in the scene, but there is none.");
    return instance_;
  }

 protected:
  ~SceneSingletonBase() override {
    if (instance_ == static_cast<Engine::Component*>(this)) instance_ = nullptr;
  }

 private:
  static T* Find_(Engine::Runtime& runtime) {
    for (Engine::Scene* scene : runtime.GetSceneManager().GetLoadedScenes())
      for (Engine::GameObject* root : scene->GetRootGameObjects())
        if (!root->IsDestroyed())
          if (T* found = root->GetComponentInChildren<T>()) return found;
    return nullptr;
  }

  static inline T* instance_ = nullptr;
};

}  // namespace GameFramework
