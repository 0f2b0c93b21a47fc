/*
 * Packs a raw component pointer and its liveness token into a shared_ptr that frees nothing.
 */
#include "engine/core/component_handle.h"

namespace Engine {

std::shared_ptr<void> ShareBorrowed(void* object, BorrowedComponent borrowed) {
  // Even a null pointer gets a control block here, which keeps the token alive.
  std::shared_ptr<void> anchor(nullptr, std::move(borrowed));
  return std::shared_ptr<void>(std::move(anchor), object);
}

std::shared_ptr<void> ShareBorrowedComponent(void* object, const Component* component) {
  BorrowedComponent borrowed;
  if (component != nullptr) {
    borrowed.alive = component->LivenessToken();
    borrowed.objectName = component->GetGameObject().Name();
  }
  return ShareBorrowed(object, std::move(borrowed));
}

}  // namespace Engine
