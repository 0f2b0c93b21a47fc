#pragma once
// The room's double-tap detector (stand-in until the room's touch detection lands: it keeps the two
// listeners and detects nothing; callers raise the taps).
#include <functional>

#include "engine/container/deps.h"
#include "engine/core/subscription.h"

namespace Engine {
class Transform;
}

namespace GameLogic::PetRoomSystem {

class SelectPetTouch {
 public:
  Engine::Subscription RegisterOnDoubleClickPetEvent(std::function<void(Engine::Transform&)> action) {
    return onDoubleClickPet_.Register(std::move(action));
  }
  Engine::Subscription RegisterOnDoubleClickFacilityEvent(std::function<void(Engine::Transform&)> action) {
    return onDoubleClickFacility_.Register(std::move(action));
  }
  void OnUpdate(float /*deltaTime*/) {}
  void RaiseDoubleClickPet(Engine::Transform& pet) { onDoubleClickPet_.Invoke(pet); }
  void RaiseDoubleClickFacility(Engine::Transform& facility) { onDoubleClickFacility_.Invoke(facility); }

 private:
  Engine::SingleListener<Engine::Transform&> onDoubleClickPet_;
  Engine::SingleListener<Engine::Transform&> onDoubleClickFacility_;
};
ENGINE_DI_FACTORY_DECL(SelectPetTouch)

}  // namespace GameLogic::PetRoomSystem
