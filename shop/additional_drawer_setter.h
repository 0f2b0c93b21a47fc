#pragma once
// The firework's raise of the "once more" chance: the probability set's trigger pair is kept, the raised
// pair [t, 1 - t] with t = min(p x magnification, 1) given to the extra-lamp drawer, and the kept pair
// given back when the firework ends.
#include <memory>
#include <vector>

#include "engine/container/deps.h"

namespace GameLogic::LittlePirrinGame {
class AdditionalAwardDrawer;
}

namespace GameLogic::IAPSystem {

class AdditionalDrawerSetter {
 public:
  using Inject = Engine::DI::Deps<LittlePirrinGame::AdditionalAwardDrawer>;
  explicit AdditionalDrawerSetter(std::shared_ptr<LittlePirrinGame::AdditionalAwardDrawer> awardDrawer)
      : awardDrawer_(std::move(awardDrawer)) {}
  virtual ~AdditionalDrawerSetter() = default;
  // The trigger pair of the probability set in use.
  virtual void SetOriginalPercentage(float triggered, float notTriggered) {
    original_ = {triggered, notTriggered};
  }
  virtual void SetMagnification(float magnification) { magnification_ = magnification; }
  // Always from the kept pair, so that a second firework gives the same chance.
  virtual float GetTriggerPercentage() const;
  virtual void ApplyNewPercentage();
  virtual void Revert();

 private:
  std::shared_ptr<LittlePirrinGame::AdditionalAwardDrawer> awardDrawer_;
  std::vector<float> original_ = {0.0f, 1.0f};
  float magnification_ = 1.0f;
};
ENGINE_DI_FACTORY_DECL(AdditionalDrawerSetter)

}  // namespace GameLogic::IAPSystem
