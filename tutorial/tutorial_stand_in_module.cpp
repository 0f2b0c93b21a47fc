#include "tutorial/tutorial_stand_in_module.h"

#include "framework/templates/template_binding.h"
#include "tutorial/analytics/tutorial_section_senders.h"
#include "tutorial/bubble_tutorial_settings.h"
#include "tutorial/cat_guide_view.h"
#include "tutorial/tutorial_pin_ball_game_setting.h"
#include "tutorial/tutorial_room_setters.h"
#include "tutorial/tutorial_services.h"
#include "tutorial/tutorial_stand_in_views.h"

namespace GameLogic::TutorialSystem {

void TutorialStandInModule::Load() {
  auto& k = *kernel_;
  k.Bind<TutorialProgressChecker>().ToSelf().InSingletonScope();
  k.Bind<TutorialChecker>().ToSelf().InSingletonScope();
  k.Bind<TutorialProgressRecorder>().ToSelf().InSingletonScope();
  // The first tutorial's conversation bubble and games.
  k.Bind<SequenceConversationContent>().ToConstant(std::make_shared<SequenceConversationContent>());
  k.Bind<BubbleGameTutorialSequence>().ToConstant(std::make_shared<BubbleGameTutorialSequence>());
  // The pin-ball tutorial's values, as the result statement reads them.
  k.Bind<TutorialPinBallGameSetting>().ToConstant(std::make_shared<TutorialPinBallGameSetting>());
  // The tutorial features the pet room's procedure sets up and ticks.
  k.Bind<SpotLightHintPresenter>().ToSelf().InSingletonScope();
  k.Bind<TouchUIPresenter>().ToSelf().InSingletonScope();
  k.Bind<TutorialFacade>().ToSelf().InSingletonScope();
  // The views the scene build places.
  ToTemplate(k.Bind<TeachingBlockView>(), TeachingBlockViewTemplate()).InSingletonScope();
  ToTemplate(k.Bind<ISpotLightHintView>(), SpotLightHintViewTemplate()).InSingletonScope();
  ToTemplate(k.Bind<IntroducedUIView>(), IntroducedUIViewTemplate()).InSingletonScope();
  ToTemplate(k.Bind<ITouchUIView>(), TouchUIViewTemplate()).InSingletonScope();
  ToTemplate(k.Bind<CatGuideView>(), CatGuideViewTemplate()).InSingletonScope();
  ToTemplate(k.Bind<CatConversationView>(), CatConversationViewTemplate()).InSingletonScope();
  BindTutorialSectionAnalytics(k);
}

}  // namespace GameLogic::TutorialSystem
