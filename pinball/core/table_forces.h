#pragma once
// The spring that fills an empty slot of the cup row and kicks balls back up. Stand-in until the table has
// physics: it keeps its slot, its enable and its collision listener; nothing touches it yet.
#include <functional>
#include <memory>

#include "engine/core/component.h"

namespace GameLogic::PinBall {

class MagicFunnelItemCountPresenter;

class SpringPhysic : public Engine::Component {
 public:
  void UpdateIndex(int cupIndex) { cupIndex_ = cupIndex; }
  int GetCupIndex() const { return cupIndex_; }
  // Switched on and back at its rest.
  void Enable();
  void SetMagicFunnelItemSlot(std::shared_ptr<MagicFunnelItemCountPresenter> presenter) {
    magicFunnelItemCountPresenter_ = std::move(presenter);
  }
  bool HasMagicFunnelItemSlot() const { return magicFunnelItemCountPresenter_ != nullptr; }
  // The one listener of a ball starting to touch the spring.
  void RegisterOnCollisionEvent(std::function<void()> action) { onCollision_ = std::move(action); }
  // A ball starts touching the spring.
  void OnBallCollision() { onCollision_(); }

 private:
  int cupIndex_ = 0;
  std::shared_ptr<MagicFunnelItemCountPresenter> magicFunnelItemCountPresenter_;
  std::function<void()> onCollision_ = [] {};
};

}  // namespace GameLogic::PinBall
