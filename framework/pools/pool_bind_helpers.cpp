/*
 * Binds a pool's factory and finds the transform its scene objects lie under. Both work from the
 * shared settings, read when the container activates something, so builder calls made after the
 * binding still take effect.
 */
#include "framework/pools/pool_bind_helpers.h"

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "framework/pools/object_factory.h"

namespace GameFramework {

void BindPoolFactory(const std::shared_ptr<PoolBindingSettings>& settings) {
  settings->kernel->Bind<FactoryBase>()
      .To<DefaultObjectFactory>()
      .InSingletonScope()
      .WhenParentNamed(settings->bindName)
      .OnActivation([settings](FactoryBase& factory) {
        // The cast holds because this binding makes a DefaultObjectFactory. The callbacks are
        // copied, so changes to the settings after activation don't reach the factory.
        auto& made = static_cast<DefaultObjectFactory&>(factory);
        made.RegisterOnCreateObjectAction(settings->onCreateObject);
        made.SetOnSetUpObject(settings->onSetUpObject);
        made.SetOnResetObject(settings->onResetObject);
      });
}

Engine::Transform* PoolBindingSettings::GetRepositoryTransform() {
  // The pool and its return helper both ask for this transform; keeping the first result stops the
  // second request from creating another object.
  if (repositoryTransform != nullptr) return repositoryTransform;
  // A component with the name "Idle" gives a new child "Idle"; a component with no name gives its
  // own transform; no component gives a new object from the runtime.
  if (repositoryComponent && !repositoryName.empty()) {
    Engine::GameObject& parent = repositoryComponent()->GetGameObject();
    repositoryTransform = &parent.CreateChild(repositoryName).GetTransform();
  } else if (repositoryComponent) {
    repositoryTransform = repositoryComponent();
  } else {
    repositoryTransform = &kernel->Get<Engine::Runtime>()->CreateObject(repositoryName).GetTransform();
  }
  return repositoryTransform;
}

}  // namespace GameFramework
