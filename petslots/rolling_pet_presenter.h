#pragma once
// The cat strip's rolling: set-up, the frame, jumps and slides to a slot's page, the lock and the drag test.
#include <memory>
#include <string>

#include "engine/container/deps.h"

namespace Engine {
class Runtime;
}

namespace GameLogic::PetSlotSystem {

struct SelectPetPageSetting;
class RollingPetPageExecutor;
class PetPageFinder;
class RollingPetView;

class RollingPetPresenter {
 public:
  // The touch band as designed for the 720 x 1280 screen.
  static constexpr float kBandMinimumX = 0, kBandMaximumX = 960, kBandMinimumY = 157, kBandMaximumY = 272;
  using Inject = Engine::DI::Deps<SelectPetPageSetting, RollingPetPageExecutor, PetPageFinder, RollingPetView,
                                  Engine::Runtime>;
  RollingPetPresenter(std::shared_ptr<const SelectPetPageSetting> setting,
                      std::shared_ptr<RollingPetPageExecutor> executor, std::shared_ptr<PetPageFinder> finder,
                      std::shared_ptr<RollingPetView> view, std::shared_ptr<Engine::Runtime> runtime);
  virtual ~RollingPetPresenter() = default;

  void SetUp();
  // The executor's frame, then the content goes where it says (also while locked).
  void OnUpdate(float deltaTime);
  // Jumps to the slot's page.
  virtual void SetRollingPage(int slot);
  // Slides to the slot's page in the snap time; nothing when the strip is on it.
  virtual void PerformanceRollingPageAnimation(int slot);
  virtual bool IsMoveSamePage(int slot) const;
  virtual void LockRolling();
  virtual void UnlockRolling();
  bool IsLocked() const;
  // Whether the strip stands further than the click threshold from its page: slot clicks are dropped then.
  bool PlayerIsDragging() const;

 private:
  std::shared_ptr<const SelectPetPageSetting> setting_;
  std::shared_ptr<RollingPetPageExecutor> executor_;
  std::shared_ptr<PetPageFinder> finder_;
  std::shared_ptr<RollingPetView> view_;
  std::shared_ptr<Engine::Runtime> runtime_;
};
ENGINE_DI_FACTORY_DECL(RollingPetPresenter)

}  // namespace GameLogic::PetSlotSystem
