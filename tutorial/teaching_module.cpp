/*
 * Registers the tutorial's classes, views and settings with the container, split over four
 * modules. Section step lists and settings records are drawn from one shared TutorialAssets object
 * through the two helper templates, while the other classes are mostly built by the container
 * itself. The bindings in the Load methods are singletons or constants, so presenters, steps and
 * sections that ask for the same type share its state. The assets are looked up when a binding is
 * resolved, not while Load registers it.
 */
#include "tutorial/teaching_module.h"

#include <memory>

#include "framework/templates/template_binding.h"
#include "tutorial/analytics/tutorial_section_senders.h"
#include "tutorial/bubble/tutorial_bubble.h"
#include "tutorial/bubble_tutorial_settings.h"
#include "tutorial/cat_guide_view.h"
#include "tutorial/guides/teaching_guides.h"
#include "tutorial/sections/tutorial_sections.h"
#include "tutorial/settings/sequence_lamps_content.h"
#include "tutorial/settings/tutorial_assets.h"
#include "tutorial/steps/step_parser.h"
#include "tutorial/steps/teaching_pet_level_upgrade_handler.h"
#include "tutorial/steps/teaching_steps.h"
#include "tutorial/tutorial_pin_ball_game_setting.h"
#include "tutorial/tutorial_presenter.h"
#include "tutorial/tutorial_room_setters.h"
#include "tutorial/tutorial_services.h"
#include "tutorial/views/teaching_views.h"

namespace GameLogic::TutorialSystem {

namespace {

// A section's step list from the authored files, for the constructor parameter carrying the tag.
template <class Tag>
void BindContainer(Engine::DI::Kernel& k, TutorialSection section) {
  // Each call binds the same type, TeachingStepsContainer, so only the tag condition tells the
  // bindings apart; a parameter without one of these tags matches none of them. The singleton
  // scope belongs to the single binding, which lets five different lists exist side by side. The
  // template keyword is needed because the lambda makes the call chain dependent, and without it
  // the tag's angle bracket would be parsed as a comparison.
  k.Bind<TeachingStepsContainer>()
      .ToMethod([section](Engine::DI::Context& context) {
        // The section is captured by value because this runs long after BindContainer has
        // returned.
        return context.GetKernel().Get<TutorialAssets>()->Container(section);
      })
      .template WhenTargetHas<Tag>()
      .InSingletonScope();
}

// One settings record of the authored files.
template <class T, std::shared_ptr<T> TutorialAssets::*Member>
void BindSetting(Engine::DI::Kernel& k) {
  // Member has the type shared_ptr<T>, so pairing a record type with the wrong field of
  // TutorialAssets does not compile. As a template argument it needs no capture in the lambda.
  k.Bind<T>()
      .ToMethod([](Engine::DI::Context& context) {
        // The raw pointer is taken because shared_ptr has no ->* operator. The lambda returns a
        // copy of the shared_ptr, so the record is shared with TutorialAssets; once resolved, the
        // singleton keeps that pointer even if the field is later set to another record.
        return context.GetKernel().Get<TutorialAssets>().get()->*Member;
      })
      .InSingletonScope();
}

}  // namespace

// The bindings in this method may stand in any order, since dependencies are resolved on request.
// The container must also find what is not bound here, such as the milestone classes
// TutorialFacade takes.
void TeachingModule::Load() {
  auto& k = *kernel_;
  // The runner and one instance of every step class.
  k.Bind<TutorialPresenter>().ToSelf().InSingletonScope();
  k.Bind<TutorialFacade>().ToSelf().InSingletonScope();
  // The step bindings are written out by hand, not generated from TUTORIAL_STEP_CLASSES, so a
  // class added to that macro gets no binding by itself. Because a step is a singleton, a sequence
  // that uses it twice runs the same object twice: whatever it keeps between calls must be reset
  // in Active, as StandInTeachingStep does with its flag.
  k.Bind<OpenBubbleGameStep>().ToSelf().InSingletonScope();
  k.Bind<PressBubbleGameStep>().ToSelf().InSingletonScope();
  k.Bind<ShowBubbleGameStep>().ToSelf().InSingletonScope();
  k.Bind<PressAchievementButtonStep>().ToSelf().InSingletonScope();
  k.Bind<OpenAchievementStep>().ToSelf().InSingletonScope();
  k.Bind<DelayAppearAchievementConversationStep>().ToSelf().InSingletonScope();
  k.Bind<ExitAchievementStep>().ToSelf().InSingletonScope();
  k.Bind<InfoTeachingStep>().ToSelf().InSingletonScope();
  k.Bind<BetTeachingStep>().ToSelf().InSingletonScope();
  k.Bind<GoTeachingStep>().ToSelf().InSingletonScope();
  k.Bind<DelayInfoTeachingStep>().ToSelf().InSingletonScope();
  k.Bind<OpenPetTeachingStep>().ToSelf().InSingletonScope();
  k.Bind<PressInteractiveTeachingStep>().ToSelf().InSingletonScope();
  k.Bind<EnterFeedRoomTeachingStep>().ToSelf().InSingletonScope();
  k.Bind<CloseTargetUITeachingStep>().ToSelf().InSingletonScope();
  k.Bind<EnterOpenTreasureBoxStep>().ToSelf().InSingletonScope();
  k.Bind<OpenTreasureBoxTeachingStep>().ToSelf().InSingletonScope();
  k.Bind<CloseApparelUIStep>().ToSelf().InSingletonScope();
  k.Bind<ExitTreasureBoxStep>().ToSelf().InSingletonScope();
  k.Bind<EnterPetLevelPanelStep>().ToSelf().InSingletonScope();
  k.Bind<ExitPetLevelStep>().ToSelf().InSingletonScope();
  k.Bind<OpenApparelRoomTeachingStep>().ToSelf().InSingletonScope();
  k.Bind<DressUpApparelTeachingStep>().ToSelf().InSingletonScope();
  k.Bind<ExitOpenApparelTeachingStep>().ToSelf().InSingletonScope();
  k.Bind<FinishFirstTutorialTeachingStep>().ToSelf().InSingletonScope();
  k.Bind<OpenMileStoneTeachingStep>().ToSelf().InSingletonScope();
  k.Bind<ExitMileStoneTutorialTeachingStep>().ToSelf().InSingletonScope();
  k.Bind<OpenFacilityModeTeachingStep>().ToSelf().InSingletonScope();
  k.Bind<ExitInstallFacilityTutorialTeachingStep>().ToSelf().InSingletonScope();
  k.Bind<ClickSelectGameButtonStep>().ToSelf().InSingletonScope();
  k.Bind<EnterPinBallGameStep>().ToSelf().InSingletonScope();
  k.Bind<PlayPinBallGameStep>().ToSelf().InSingletonScope();
  k.Bind<PressExistPinBallGameButtonStep>().ToSelf().InSingletonScope();
  k.Bind<PressExitPinBallGameConfirmButtonStep>().ToSelf().InSingletonScope();
  k.Bind<PressExitPinBallGameResultButtonStep>().ToSelf().InSingletonScope();
  k.Bind<PressGaShaPonButtonStep>().ToSelf().InSingletonScope();
  k.Bind<ChangeGaShaPonPageStep>().ToSelf().InSingletonScope();
  k.Bind<PressDrawApparelButtonStep>().ToSelf().InSingletonScope();
  k.Bind<PressAllocationConfirmButtonStep>().ToSelf().InSingletonScope();
  k.Bind<PressSpecialCardButtonStep>().ToSelf().InSingletonScope();
  k.Bind<StepParser>().ToSelf().InSingletonScope();
  // Holds a running count, so the code that advances it and the code that reads it must get the
  // same object.
  k.Bind<OpenTeachingTreasureBoxIndexHolder>().ToSelf().InSingletonScope();
  k.Bind<TeachingPetLevelUpgradeHandler>().ToSelf().InSingletonScope();
  // The guides.
  ToTemplate(k.Bind<ISpotLightHintView>(), SpotLightHintViewTemplate()).InSingletonScope();
  // The presenter holds the one press listener a step registers. A second instance would have a
  // listener of its own, and a press delivered to the other would not end the step.
  k.Bind<SpotLightHintPresenter>().ToSelf().InSingletonScope();
  // Built once while Load runs and handed out as it is, unlike the neighbouring classes, which the
  // container creates.
  k.Bind<SpotLightSpriteSettingTable>().ToConstant(
      std::make_shared<SpotLightSpriteSettingTable>(std::vector<SpotLightSpriteDefinition>{
          {SpotLightSpriteType::Circle_blur, Engine::Sprite("Circle_blur")},
          {SpotLightSpriteType::Circle_sharp, Engine::Sprite("Circle_sharp")},
          {SpotLightSpriteType::Square, Engine::Sprite("Square")}}));
  ToTemplate(k.Bind<IntroducedUIView>(), IntroducedUIViewTemplate()).InSingletonScope();
  k.Bind<IntroducedUIPresenter>().ToSelf().InSingletonScope();
  // The view has to be a singleton too: TouchUIPresenter::SetUp puts its callback on the instance
  // it was given, and the same instance must be the one shown.
  ToTemplate(k.Bind<ITouchUIView>(), TouchUIViewTemplate()).InSingletonScope();
  k.Bind<TouchUIPresenter>().ToSelf().InSingletonScope();
  ToTemplate(k.Bind<CatConversationView>(), CatConversationViewTemplate()).InSingletonScope();
  k.Bind<CatConversationPresenter>().ToSelf().InSingletonScope();
  ToTemplate(k.Bind<CatGuideView>(), CatGuideViewTemplate()).InSingletonScope();
  k.Bind<TeachingElementDisplayHandler>().ToSelf().InSingletonScope();
  // The five sections' step lists, read and checked once.
  k.Bind<TutorialAssets>().ToSelf().InSingletonScope();
  // For example, a constructor parameter tagged MilestoneTutorialTag receives
  // Container(TutorialSection::Milestone).
  BindContainer<MilestoneTutorialTag>(k, TutorialSection::Milestone);
  BindContainer<LittlePirrinGameTutorialTag>(k, TutorialSection::LittlePirrinGame);
  // Tag and section differ in name here: EquipFacilityTutorialTag selects InstallFacility.
  BindContainer<EquipFacilityTutorialTag>(k, TutorialSection::InstallFacility);
  BindContainer<BubbleGameTutorialTag>(k, TutorialSection::BubbleGame);
  BindContainer<PinBallGameTutorialTag>(k, TutorialSection::PinBallGame);
  // The record, the checks, the checker and the sections.
  k.Bind<TutorialLocalDataAccesser>().ToSelf().InSingletonScope();
  k.Bind<TutorialChecker>().ToSelf().InSingletonScope();
  k.Bind<TutorialProgressRecorder>().ToSelf().InSingletonScope();
  k.Bind<TutorialProgressChecker>().ToSelf().InSingletonScope();
  k.Bind<BubbleGameTutorialSection>().ToSelf().InSingletonScope();
  k.Bind<MilestoneTutorialSection>().ToSelf().InSingletonScope();
  k.Bind<LittlePirrinGameTutorialSection>().ToSelf().InSingletonScope();
  k.Bind<InstallFacilityTutorialSection>().ToSelf().InSingletonScope();
  k.Bind<PinBallGameTutorialSection>().ToSelf().InSingletonScope();
  // The blocking panel and the analytics senders.
  ToTemplate(k.Bind<TeachingBlockView>(), TeachingBlockViewTemplate()).InSingletonScope();
  // TutorialPresenter shows the panel through this object when a section starts and hides it after
  // the last step.
  k.Bind<TutorialBlockPresenter>().ToSelf().InSingletonScope();
  BindTutorialSectionAnalytics(k);
}

void BubbleGameTutorialSettingModule::Load() {
  auto& k = *kernel_;
  // This record and the two below come from the TutorialAssets singleton that TeachingModule
  // binds.
  BindSetting<ConversationTutorialSetting, &TutorialAssets::conversationTutorialSetting>(k);
  // The tutorial's own conversation bubble is a bubble view: the bubbles' module binds it for its tag.
  k.Bind<TutorialBubbleModel>().ToSelf().InSingletonScope();
  k.Bind<TutorialBubblePresenter>().ToSelf().InSingletonScope();
  k.Bind<TutorialBubbleHandler>().ToSelf().InSingletonScope();
  BindSetting<SequenceConversationContent, &TutorialAssets::sequenceConversationContent>(k);
  BindSetting<BubbleGameTutorialSequence, &TutorialAssets::bubbleGameTutorialSequence>(k);
}

void TreasureBoxSettingModule::Load() {
  auto& k = *kernel_;
  BindSetting<TreasureBoxSettingContents, &TutorialAssets::treasureBoxSetting>(k);
  BindSetting<TutorialApparelSetting, &TutorialAssets::tutorialApparelSetting>(k);
  // The record is passed on as TutorialAssets holds it, so struct defaults such as GameRound = 1
  // count only where the assets leave them unchanged.
  BindSetting<TutorialPinBallGameSetting, &TutorialAssets::tutorialPinBallGameSetting>(k);
}

void TutorialDrawerSettingModule::Load() {
  auto& k = *kernel_;
  BindSetting<SequenceLampsContent, &TutorialAssets::sequenceLampsContent>(k);
  // Created by the container, while the lamps content above is a record taken from the assets.
  k.Bind<SequenceAwardDrawerContentSelector>().ToSelf().InSingletonScope();
}

}  // namespace GameLogic::TutorialSystem
