#include "tutorial/analytics/tutorial_section_senders.h"

#include "engine/container/factory.h"
#include "engine/container/kernel.h"

namespace GameLogic::TutorialSystem {

void BindTutorialSectionAnalytics(Engine::DI::Kernel& kernel) {
  kernel.Bind<ITutorialSectionRecordSender>().To<TutorialSectionRecordSender>().InSingletonScope();
  kernel.Bind<ITutorialSectionSender>().To<TutorialSectionSender>().InSingletonScope();
  kernel.Bind<TutorialSectionLocalSender>().ToSelf().InSingletonScope();
}

ENGINE_DI_FACTORY(TutorialSectionSender)
ENGINE_DI_FACTORY(TutorialSectionLocalSender)
ENGINE_DI_FACTORY(TutorialSectionRecordSender)

}  // namespace GameLogic::TutorialSystem
