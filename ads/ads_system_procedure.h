#pragma once
// The rewarded ads' procedure: sets the flow up and, each frame, moves the wheel, the shared count-up, the
// current ad unit and the button's timer on; in developer builds, key A draws a prize without an ad when the
// developer setting allows it.
#include <memory>

#include "engine/container/deps.h"
#include "framework/procedures/loop_base.h"

namespace Engine {
class Runtime;
}

namespace GameLogic::AdsSystem {

class AdditionNumberEffectHandler;
struct AdsDeveloperSetting;
class AdsPrizeWheelHandler;
class AdsUIButtonTimer;
class AdsUIPresenter;
class AdsUISetter;

class AdsSystemProcedure : public GameFramework::LoopBase {
 public:
  using Inject = Engine::DI::Deps<AdsUISetter, AdsPrizeWheelHandler, AdditionNumberEffectHandler,
                                  AdsUIPresenter, AdsUIButtonTimer, AdsDeveloperSetting, Engine::Runtime>;
  AdsSystemProcedure(std::shared_ptr<AdsUISetter> setter, std::shared_ptr<AdsPrizeWheelHandler> wheel,
                     std::shared_ptr<AdditionNumberEffectHandler> countUp,
                     std::shared_ptr<AdsUIPresenter> presenter, std::shared_ptr<AdsUIButtonTimer> buttonTimer,
                     std::shared_ptr<AdsDeveloperSetting> developerSetting,
                     std::shared_ptr<Engine::Runtime> runtime)
      : setter_(std::move(setter)),
        wheel_(std::move(wheel)),
        countUp_(std::move(countUp)),
        presenter_(std::move(presenter)),
        buttonTimer_(std::move(buttonTimer)),
        developerSetting_(std::move(developerSetting)),
        runtime_(std::move(runtime)) {}

 protected:
  void SetUpHook_() override;
  void UpdateHook_(float deltaTime) override;

 private:
  std::shared_ptr<AdsUISetter> setter_;
  std::shared_ptr<AdsPrizeWheelHandler> wheel_;
  std::shared_ptr<AdditionNumberEffectHandler> countUp_;
  std::shared_ptr<AdsUIPresenter> presenter_;
  std::shared_ptr<AdsUIButtonTimer> buttonTimer_;
  std::shared_ptr<AdsDeveloperSetting> developerSetting_;
  std::shared_ptr<Engine::Runtime> runtime_;
};
ENGINE_DI_FACTORY_DECL(AdsSystemProcedure)

}  // namespace GameLogic::AdsSystem
