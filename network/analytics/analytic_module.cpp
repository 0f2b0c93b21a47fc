/*
 * Registers the scene's analytics objects with the container. Load makes the bindings for the
 * switch facade, the trackers and the directly called senders, then leaves the ad and exit-game
 * families to the shared binding functions. The trackers are components, so they are bound to
 * object templates instead of plain classes.
 */
#include "network/analytics/analytic_module.h"

#include "network/analytics/analytics_bindings.h"
#include "network/analytics/record_senders.h"
#include "network/analytics/switch_analytic_sender_facade.h"

namespace GameNetwork {

// The callback equips an object made from the template with the tracker component.
Engine::ObjectTemplate TutorialStartAnalyticTrackerTemplate() {
  return Engine::ObjectTemplate("TutorialStartAnalyticTracker", [](Engine::GameObject& object) {
    object.AddComponent<TutorialStartAnalyticTracker>();
  });
}

Engine::ObjectTemplate TutorialCompleteAnalyticTrackerTemplate() {
  return Engine::ObjectTemplate("TutorialCompleteAnalyticTracker", [](Engine::GameObject& object) {
    object.AddComponent<TutorialCompleteAnalyticTracker>();
  });
}

void AnalyticModule::Load() {
  // The facade's constructor also takes slot, treasure box and tutorial senders, which Load does
  // not bind; their bindings must exist by the time the facade is resolved.
  kernel_->Bind<SwitchAnalyticSenderFacade>().ToSelf().InSingletonScope();
  ToTemplate(kernel_->Bind<ITutorialStartAnalyticTracker>(), tutorialStartAnalyticTracker_);
  ToTemplate(kernel_->Bind<ITutorialCompleteAnalyticTracker>(), tutorialCompleteAnalyticTracker_);
  BindRecordSenders_();
  // The ads' and the bet panel's families: their modules would bind them, but the classes are the
  // analytics'.
  BindAdsAnalytics(*kernel_);
  BindExitGameAnalytics(*kernel_);
}

// These families have no forwarder, so the choice between real and log-only sender is made by the
// binding and SwitchAnalyticSenderFacade cannot change it later.
void AnalyticModule::BindRecordSenders_() {
  kernel_->Bind<ITakePhotoRecordSender>().To<TakePhotoRecordSender>().InSingletonScope();
  kernel_->Bind<IGaShaPonRecordSender>().To<GaShaPonRecordSender>().InSingletonScope();
  kernel_->Bind<ILittleGameRecordSender>().To<LittleGameRecordSender>().InSingletonScope();
}

void AnalyticModule::BindRecordSendersToFaker_() {
  kernel_->Bind<ITakePhotoRecordSender>().To<TakePhotoRecordLocalSender>().InSingletonScope();
  kernel_->Bind<IGaShaPonRecordSender>().To<GaShaPonRecordLocalSender>().InSingletonScope();
  kernel_->Bind<ILittleGameRecordSender>().To<LittleGameRecordLocalSender>().InSingletonScope();
}

}  // namespace GameNetwork
