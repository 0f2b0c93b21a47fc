#include "slotgame/animation/animation_module.h"

#include <memory>

#include "framework/timer/alarm.h"
#include "framework/timer/delay_event_trigger.h"
#include "slotgame/animation/animation_players.h"
#include "slotgame/animation/animator_sets.h"
#include "slotgame/animation/award_animators.h"
#include "slotgame/animation/bonus_lamp_effect.h"
#include "slotgame/animation/clockwise_animator.h"
#include "slotgame/animation/draw_award_animation.h"
#include "slotgame/animation/flasher.h"
#include "slotgame/animation/lamp_animator_setter.h"
#include "slotgame/animation/wheel_animation.h"
#include "slotgame/award/lamp_animation_updater.h"
#include "slotgame/lamps/position_trackers.h"

namespace GameLogic::AnimationSystem {

AnimationModule::AnimationModule()
    : bonusAwardEffectView_(LittlePirrinGame::BonusAwardEffectViewTemplate()) {}

void AnimationModule::Load() {
  using GameFramework::Timer::ActionOfAlarm;
  using GameFramework::Timer::Alarm;
  kernel_->Bind<ClockwiseAnimator>().ToSelf();
  // Every flashing show blinks on a flasher of its own.
  kernel_->Bind<Flasher>().ToSelf();
  // The timers declare no factory of their own: made here, a new one per request.
  kernel_->Bind<Alarm>().ToMethod([](Engine::DI::Context&) { return std::make_shared<Alarm>(); });
  kernel_->Bind<ActionOfAlarm>().ToMethod([](Engine::DI::Context& context) {
    return std::make_shared<ActionOfAlarm>(context.GetKernel().Get<Alarm>());
  });
  kernel_->Bind<WheelAnimation>().ToSelf();
  kernel_->Bind<WheelAnimationPerformer>().ToSelf();
  kernel_->Bind<ActionOfFrameContainer>().ToSelf();
  kernel_->Bind<SingleAnimationPlayer>().ToSelf();
  kernel_->Bind<NullAnimationPlayer>().ToSelf().InSingletonScope();
  kernel_->Bind<MultiAnimationPlayer>().ToProvider(std::make_shared<SingleAnimationPlayerPoolProvider>(5));
  kernel_->Bind<BatchAnimationPlayer>().ToSelf();
  kernel_->Bind<AnimatorSetContainer>().ToSelf().InSingletonScope();
  // One of each tracker: the selector's set-up gives both the ring's lamp count for every light.
  kernel_->Bind<ClockwisePositionTracker>().ToSelf().InSingletonScope();
  kernel_->Bind<CounterClockwisePositionTracker>().ToSelf().InSingletonScope();
  kernel_->Bind<PositionTrackerSelector>().ToSelf().InSingletonScope();
  // The award shows: one animator per special award, the parser of the others, the music they switch.
  namespace Feed = LittlePirrinGame;
  kernel_->Bind<Feed::AdditionalAwardAnimator>().ToSelf().InSingletonScope();
  kernel_->Bind<Feed::BarAwardAnimator>().ToSelf().InSingletonScope();
  kernel_->Bind<Feed::BonusAwardAnimator>().ToSelf().InSingletonScope();
  kernel_->Bind<Feed::DrawAwardDataAnimationParser>().ToSelf().InSingletonScope();
  kernel_->Bind<Feed::DrawAwardDataAnimationAudioChecker>().ToSelf().InSingletonScope();
  kernel_->Bind<LampAnimatorSetter>().ToSelf().InSingletonScope();
  kernel_->Bind<LampAnimatorSetUpdator>().ToSelf().InSingletonScope();
  kernel_->Bind<Feed::BonusAwardEffectPresenter>().ToSelf().InSingletonScope();
  ToTemplate(kernel_->Bind<Feed::IBonusAwardEffectView>(), bonusAwardEffectView_).InSingletonScope();
  kernel_->Bind<BonusLampEffectAnimatorSet>().ToSelf().InSingletonScope();
  kernel_->Bind<GameFramework::Timer::DelayEventTrigger>().ToSelf();
}

}  // namespace GameLogic::AnimationSystem
