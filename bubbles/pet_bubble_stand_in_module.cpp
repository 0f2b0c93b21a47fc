#include "bubbles/pet_bubble_stand_in_module.h"

#include "bubbles/pet_award_credit_event_handler.h"
#include "bubbles/pet_bubble_presenter.h"
#include "bubbles/pet_bubble_setters.h"
#include "bubbles/views/bubble_stand_in_views.h"
#include "bubbles/views/room_bubble_stand_in_views.h"
#include "framework/templates/template_binding.h"

namespace GameLogic::PetBubbleSystem {

void PetBubbleStandInModule::Load() {
  auto& k = *kernel_;
  k.Bind<PetAwardCreditEventHandler>().ToSelf().InSingletonScope();
  // What the room's screen-layer switch shows and hides.
  k.Bind<PetBubblePresenter>().ToSelf().InSingletonScope();
  k.Bind<PetBubbleSetter>().ToSelf().InSingletonScope();
  // The views the scene build places.
  ToTemplate(k.Bind<PetBubbleView>(), PetBubbleViewTemplate()).InSingletonScope();
  ToTemplate(k.Bind<PetConversationContentView>(), PetConversationContentViewTemplate()).InSingletonScope();
  ToTemplate(k.Bind<IncreasePetIntimacyEffectView>(), IncreasePetIntimacyEffectViewTemplate())
      .InSingletonScope();
  ToTemplate(k.Bind<BubbleGameTimerView>(), BubbleGameTimerViewTemplate()).InSingletonScope();
  ToTemplate(k.Bind<PetTouchingGameView>(), PetTouchingGameViewTemplate()).InSingletonScope();
  ToTemplate(k.Bind<PreparePreparingPetTouchingView>(), PreparePreparingPetTouchingViewTemplate())
      .InSingletonScope();
  ToTemplate(k.Bind<TeasingGameBarView>(), TeasingGameBarViewTemplate()).InSingletonScope();
  ToTemplate(k.Bind<PetConversationBubbleUnitView>(), PetConversationBubbleUnitViewTemplate())
      .InSingletonScope()
      .WhenTargetHas<TutorialConversationBubbleTag>();
}

}  // namespace GameLogic::PetBubbleSystem
