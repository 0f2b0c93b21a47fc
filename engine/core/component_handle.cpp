#include "engine/core/component_handle.h"

namespace Engine {

std::shared_ptr<void> ShareBorrowedComponent(void* object, const Component* component) {
  BorrowedComponent borrowed;
  if (component != nullptr) {
    borrowed.alive = component->LivenessToken();
    borrowed.objectName = component->GetGameObject().Name();
  }
  std::shared_ptr<void> anchor(nullptr, std::move(borrowed));
  return std::shared_ptr<void>(std::move(anchor), object);
}

}  // namespace Engine
