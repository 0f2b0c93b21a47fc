#pragma once
// The feed room's root scene object: camera, effects and the room's canvases live under it.
#include <memory>

#include "engine/container/deps.h"
#include "engine/core/object_template.h"
#include "framework/bases/views.h"

namespace Engine {
class Transform;
}

namespace GameLogic::LittlePirrinGame {

class LittlePirrinGameObjectView : public GameFramework::SceneObjectViewBase {
 protected:
  void SetUpHook_() override {}
};
Engine::ObjectTemplate LittlePirrinGameObjectViewTemplate();

class LittlePirrinGameObjectPresenter {
 public:
  using Inject = Engine::DI::Deps<LittlePirrinGameObjectView>;
  explicit LittlePirrinGameObjectPresenter(std::shared_ptr<LittlePirrinGameObjectView> root)
      : root_(std::move(root)) {}
  void OpneLittlePirrinGameObject() { root_->Show(); }
  void HideLittlePirrinGameObject() { root_->Hide(); }
  // Under the root, keeping local values.
  void AddChild(GameFramework::SceneObjectViewBase& view) { root_->AddChild(view); }
  void AddChild(Engine::Transform& transform) { root_->AddChild(transform); }
  LittlePirrinGameObjectView& Root() const { return *root_; }

 private:
  std::shared_ptr<LittlePirrinGameObjectView> root_;
};
ENGINE_DI_FACTORY_DECL(LittlePirrinGameObjectPresenter)

}  // namespace GameLogic::LittlePirrinGame
