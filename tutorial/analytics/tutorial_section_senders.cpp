/*
 * Reports the tutorial's start and completion to the analytics service and logs the name of each
 * result, or only logs a line in the local variant. The container supplies the service and
 * console.
 */
#include "tutorial/analytics/tutorial_section_senders.h"

#include "engine/container/factory.h"
#include "engine/container/kernel.h"
#include "engine/core/console.h"
#include "engine/services/analytics.h"

namespace GameLogic::TutorialSystem {

namespace {
constexpr const char* kTutorialId = "0";
}  // namespace

void TutorialSectionSender::SendTutorialStart() {
  console_->Log(Engine::AnalyticsResultName(analytics_->TutorialStart(kTutorialId)));
}

void TutorialSectionSender::SendTutorialFinished() {
  console_->Log(Engine::AnalyticsResultName(analytics_->TutorialComplete(kTutorialId)));
}

void TutorialSectionLocalSender::SendTutorialStart() { console_->Log("Send tutorial start analytic"); }
void TutorialSectionLocalSender::SendTutorialFinished() { console_->Log("Send tutorial completed analytic"); }

// Callers asking for ITutorialSectionSender get the analytics sender. The local one is bound only
// to its own type, so it must be requested by that and handed to SetSender.
void BindTutorialSectionAnalytics(Engine::DI::Kernel& kernel) {
  kernel.Bind<ITutorialSectionRecordSender>().To<TutorialSectionRecordSender>().InSingletonScope();
  kernel.Bind<ITutorialSectionSender>().To<TutorialSectionSender>().InSingletonScope();
  kernel.Bind<TutorialSectionLocalSender>().ToSelf().InSingletonScope();
}

ENGINE_DI_FACTORY(TutorialSectionSender)
ENGINE_DI_FACTORY(TutorialSectionLocalSender)
ENGINE_DI_FACTORY(TutorialSectionRecordSender)

}  // namespace GameLogic::TutorialSystem
