/*
 * Binds the lamp ring's objects into the dependency container: one module binds the converters,
 * the other the lamp layers, the per-lamp counters with their holder, the tuning values and the
 * setter. The counters and the bright layer are singletons, so their consumers share one lamp
 * state. Tuning has to be set on the module before its Load runs.
 */
#include "slotgame/lamps/lamp_modules.h"

#include <memory>
#include <vector>

#include "slotgame/animation/flasher.h"
#include "slotgame/lamps/lamp_converters.h"
#include "slotgame/lamps/lamp_setter.h"
#include "slotgame/lamps/lamp_views.h"
#include "slotgame/lamps/lamps_room.h"

namespace GameLogic::LittlePirrinGame {

void ConverterModule::Load() {
  kernel_->Bind<PositionIdAndLampEnumConverter>()
      .ToProvider(std::make_shared<PositionIdAndLampEnumConverterProvider>())
      .InSingletonScope();
  kernel_->Bind<LampEnumAndBetIdConverter>()
      .ToProvider(std::make_shared<LampEnumAndBetIdConverterProvider>())
      .InSingletonScope();
  // Two bindings share this type, so the name tells a request which provider answers.
  kernel_->Bind<PositionConverter>()
      .ToProvider(std::make_shared<PositionConverterProvider>(40.0f, -0.3f))
      .Named("WheelPositionConvert")
      .InSingletonScope();
  kernel_->Bind<PositionConverter>()
      .ToProvider(std::make_shared<MagPositionsProvider>(20.0f))
      .Named("MagPositionConvert")
      .InSingletonScope();
}

LampModule::LampModule()
    : darkLampView_(DarkLampsViewTemplate()), brightLampView_(BrightLampsViewTemplate()) {}

void LampModule::Load() {
  ToTemplate(kernel_->Bind<DarkLampsView>(), darkLampView_).InSingletonScope();
  ToTemplate(kernel_->Bind<IBrightLampsView>(), brightLampView_).InSingletonScope();
  // One zero counter per lamp; 24 has to match the number of lamp children in the bright view's
  // template.
  kernel_->Bind<LampsRoomModel>()
      .ToMethod(
          [](Engine::DI::Context&) { return std::make_shared<LampsRoomModel>(std::vector<int>(24, 0)); })
      .InSingletonScope();
  kernel_->Bind<LampRoomHolder>().ToSelf().InSingletonScope();
  // The setting is copied here, so a later setter call on the module doesn't reach the bound
  // object.
  kernel_->Bind<LampBaseRatioSetting>().ToConstant(
      std::make_shared<LampBaseRatioSetting>(lampBaseRatioSetting_));
  kernel_->Bind<WheelLampPerformanceSetting>().ToConstant(
      std::make_shared<WheelLampPerformanceSetting>(wheelLampPerformanceSetting_));
  kernel_->Bind<LampSetter>().ToSelf().InSingletonScope();
  // The setter hands its own sequence to the train blinker.
  kernel_->Bind<AnimationSystem::Animator::LampFlashingContent>().ToSelf();
}

}  // namespace GameLogic::LittlePirrinGame
