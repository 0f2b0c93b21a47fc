/*
 * Registers the cat selection's objects in the scene's kernel as singletons or constants, so that
 * its presenters, views and holders share one state. Load mostly declares bindings, but part way
 * through it also builds the slot buttons, which makes the order of the lines before that call
 * matter. The panel's views come from one template, and the two dialogs have a template each.
 */
#include "petslots/select_pet_module.h"

#include "engine/container/kernel.h"
#include "framework/audio/audio_players.h"
#include "framework/templates/template_binding.h"
#include "petslots/buttons/pet_slot_button_presenter.h"
#include "petslots/buttons/pet_slot_button_view.h"
#include "petslots/get_pet_slot_status_protocol_holder.h"
#include "petslots/pet_slot_queue_commands.h"
#include "petslots/rolling/rolling_pet_view.h"
#include "petslots/rolling_pet_presenter.h"
#include "petslots/select_pet_content.h"
#include "petslots/select_pet_presenter.h"
#include "petslots/select_pet_view.h"
#include "petslots/selecting/select_pet_control.h"
#include "petslots/selecting/select_pet_credit_presenter.h"
#include "petslots/selecting/select_pet_credit_view.h"
#include "petslots/selecting/select_pet_facade.h"
#include "petslots/selecting/select_pet_handler.h"
#include "petslots/selecting/select_pet_setter.h"
#include "petslots/selecting/selected_pet_award_credit_status_timer.h"
#include "petslots/unlocking/lock_pet_slot_facade.h"
#include "petslots/unlocking/unlock_pet_slot_performer.h"
#include "petslots/views/pet_room_selection_ui.h"
#include "ui/canvases/view_templates.h"
#include "ui/tips/give_sound_player.h"
#include "ui/tips/tip_presenters.h"
#include "ui/tips/tip_view_interfaces.h"

namespace GameLogic::PetSlotSystem {

// Only the templates are filled in here; the button and page settings keep their in-class
// defaults, for example 4 pages at an interval of 840.
SelectPetModule::SelectPetModule()
    : petRoomSelectionUI_(PetRoomSelectionUITemplate()),
      petSlotButton_(PetSlotButtonTemplate()),
      unlockTipView_(GameUI::UnlockTipViewTemplate()),
      confirmTipView_(GameUI::ConfirmTipViewTemplate()) {}

void SelectPetModule::Load() {
  auto& kernel = *kernel_;
  // One shared instance is essential: the slot stored at a click must be the one the change panel
  // reads, and a separate copy would still hold -1.
  kernel.Bind<SelectVacancySlotHolder>().ToSelf().InSingletonScope();
  kernel.Bind<SelectPetSetter>().ToSelf().InSingletonScope();
  kernel.Bind<SelectPetFacade>().ToSelf().InSingletonScope();
  ToSameTemplate(kernel.Bind<SelectPetView>(), petRoomSelectionUI_)
      .InSingletonScope()
      .OnActivation(
          [](Engine::DI::Context& context, SelectPetView& view) { GameUI::GiveSoundPlayer(context, view); });
  // The interface has a binding and a scope of its own beside the concrete class, so the sound
  // player is handed over here as well; the hook above belongs to the other binding.
  ToSameTemplate(kernel.Bind<ISelectPetView>(), petRoomSelectionUI_)
      .InSingletonScope()
      .OnActivation(
          [](Engine::DI::Context& context, ISelectPetView& view) { GameUI::GiveSoundPlayer(context, view); });
  kernel.Bind<SelectPetCreditPresenter>().ToSelf().InSingletonScope();
  ToSameTemplate(kernel.Bind<ISelectPetCreditView>(), petRoomSelectionUI_)
      .InSingletonScope()
      .OnActivation([](Engine::DI::Context& context, ISelectPetCreditView& view) {
        GameUI::GiveSoundPlayer(context, view);
      });
  kernel.Bind<SelectPetPresenter>().ToSelf().InSingletonScope();
  kernel.Bind<SelectPetHandler>().ToSelf().InSingletonScope();
  // This view gets no activation hook, so no sound player is handed to it here.
  ToSameTemplate(kernel.Bind<RollingPetView>(), petRoomSelectionUI_).InSingletonScope();
  kernel.Bind<RollingPetPresenter>().ToSelf().InSingletonScope();
  // Holds the drag, the slide and the current page between frames, so everything that asks about
  // the strip must reach this same instance.
  kernel.Bind<RollingPetPageExecutor>().ToSelf().InSingletonScope();
  kernel.Bind<PetPageFinder>().ToSelf().InSingletonScope();
  kernel.Bind<PetSlotButtonPresenter>().ToSelf().InSingletonScope();
  ToSameTemplate(kernel.Bind<PetSlotButtonView>(), petRoomSelectionUI_)
      .InSingletonScope()
      .OnActivation([](Engine::DI::Context& context, PetSlotButtonView& view) {
        GameUI::GiveSoundPlayer(context, view);
      });
  // A copy of the member, so later changes to selectPetButtonSetting_ do not reach it.
  // BindPetSlotButtons_ makes another copy for the buttons in the pool.
  kernel.Bind<SelectPetButtonSetting>().ToConstant(
      std::make_shared<SelectPetButtonSetting>(selectPetButtonSetting_));
  // The default 4 pages, at the finder's 5 slots each, cover 20 slots, the same number as
  // poolCapacity_.
  kernel.Bind<SelectPetPageSetting>().ToConstant(
      std::make_shared<SelectPetPageSetting>(selectPetPageSetting_));
  kernel.Bind<PetSlotButtonPointLocator>().ToSelf().InSingletonScope();
  // The selected cat is bound with the services both scenes share.
  kernel.Bind<PetSlotButtonsPoolManager>().ToSelf().InSingletonScope();
  // Resolves objects at once instead of only binding them: the button view, the credit view, the
  // point locator and the pool manager. Their bindings must stand above this line, along with
  // whatever they inject, and PetInRoomAmountSetting must already be bound when Load runs.
  BindPetSlotButtons_();
  // The slot flags and the login's slot steps.
  kernel.Bind<GetPetSlotStatusProtocolHolder>().ToSelf().InSingletonScope();
  kernel.Bind<GetPetSlotStatusQueueCommand>().ToSelf().InSingletonScope();
  kernel.Bind<PetSlotAmountRegulatorQueueCommand>().ToSelf().InSingletonScope();
  // The slot unlocking's two dialogs, placed by the upper canvas.
  ToTemplate(kernel.Bind<GameUI::IUnlockTipView>(), unlockTipView_).InSingletonScope();
  kernel.Bind<GameUI::UnlockTipPresenter>().ToSelf().InSingletonScope();
  ToTemplate(kernel.Bind<GameUI::IConfirmTipView>(), confirmTipView_).InSingletonScope();
  kernel.Bind<GameUI::ConfirmTipPresenter>().ToSelf().InSingletonScope();
  // Slot unlocking; its table is bound with the definition tables.
  kernel.Bind<UnlockPetSlotPerformer>().ToSelf().InSingletonScope();
  // The concrete class gets no binding of its own here, so dependents have to name
  // ILockPetSlotFacade.
  kernel.Bind<ILockPetSlotFacade>().To<LockPetSlotFacade>().InSingletonScope();
  // The selection's control, which the room's module lists, and its coin-yield clock, which no module lists
  // (the scene's container is strict).
  kernel.Bind<SelectPetControl>().ToSelf().InSingletonScope();
  kernel.Bind<SelectedPetAwardCreditStatusTimer>().ToSelf().InSingletonScope();
}

}  // namespace GameLogic::PetSlotSystem
