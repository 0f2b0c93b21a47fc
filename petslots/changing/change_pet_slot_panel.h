/*
 * Splits the slot-change panel into layers, so that the view knows nothing of cats in the room or
 * of requests. The parser turns cat ids into display records, the displayer chooses which records
 * go where, and the presenter passes them to the view and sends clicks back up. The handler owns
 * the change being put together and decides when it is sent. After the answer it copies the change
 * to the swapper, which works on the room through the regulator. The value -1 means "no cat" or
 * "no slot" throughout.
 */
#pragma once
// The slot-change panel's logic: the presenter over the view, the entry and box records, the displayer,
// the swapper that hands a sent change to the room, and the handler that runs the panel.
#include <functional>
#include <memory>
#include <vector>

#include "engine/container/deps.h"
#include "engine/core/subscription.h"
#include "petslots/changing/change_pet_slot_information.h"
#include "petslots/changing/change_pet_slot_view.h"

namespace GameUI {
// Forward declarations suffice for the shared_ptr members and parameters below; the source file
// includes the headers whose methods it calls.
class ChangePetSlotEscapeObserver;
}
namespace GameLogic::FacilitySystem {
class FacilityFinder;
}
namespace GameLogic::LittlePirrinGame {
class GameCurrencyDisplayer;
}
namespace GameLogic::PetRoomSystem {
class CompositePetViewContainer;
class GetPlayerPetListProtocolHolder;
class GetPlayerPetListQueueCommand;
class PetInfoFinder;
class PetInfoSorter;
class PetRaritySettingTable;
class PetStatusInitializer;
}  // namespace GameLogic::PetRoomSystem

namespace GameLogic::PetSlotSystem {

class ChangePetSlotProtocolSender;
class ChangePetSlotRegulator;
class ISelectPetContent;
class SelectVacancySlotHolder;

// Stands between the handler and the view interface. It keeps no record of the cats or of the
// pick, so what is shown must be set again through it whenever the change differs.
class ChangePetSlotPresenter {
 public:
  using Inject = Engine::DI::Deps<IChangePetSlotView>;
  explicit ChangePetSlotPresenter(std::shared_ptr<IChangePetSlotView> view) : view_(std::move(view)) {}
  // The entries, and confirm (Yes, then the action) and cancel (No, then the action).
  void BuildContent();
  // Plays the opening sound and then shows the view. It fills nothing in, so the contents must be
  // set beforehand.
  void Show();
  void Hide() { view_->Hide(); }
  // Goes straight to the view, so unlike confirm and cancel no sound is added here. The action
  // receives an index of an entry, not a cat id.
  Engine::Subscription RegisterOnSelectButtonClickedEvent(int buttonIndex, std::function<void(int)> action) {
    return view_->RegisterOnSelectButtonClickedEvent(buttonIndex, std::move(action));
  }
  // Registers with the presenter's own listener and not with the button. BuildContent makes the
  // link to the button, and until it has run a click does not get here.
  Engine::Subscription RegisterOnConfirmButtonClicked(std::function<void()> action) {
    return onConfirm_.Register(std::move(action));
  }
  Engine::Subscription RegisterOnCancelButtonClicked(std::function<void()> action) {
    return onCancel_.Register(std::move(action));
  }
  // The number of entries the view has, which may be more or fewer than the player's cats. Callers
  // limit their indexes by it.
  int GetSelectButtonAmount() const { return view_->GetSelectButtonAmount(); }
  void SetSelectButtonInformation(int buttonIndex, const ChangePetSlotContentInformation& information) {
    view_->SetSelectButtonInformation(buttonIndex, information);
  }
  void SetTargetChangePet(const SelectChangePetSlotInformation& info) { view_->SetTargetChangePet(info); }
  void SetSelectChangePet(const SelectChangePetSlotInformation& info) { view_->SetSelectChangePet(info); }
  // Receives the number of owned cats even when it exceeds the number of entries.
  void SetActivationPetAmount(int amount) { view_->SetActivationPetAmount(amount); }
  void SetPetAmountMessage(const std::string& message) { view_->SetPetAmountMessage(message); }

 private:
  std::shared_ptr<IChangePetSlotView> view_;
  // One listener for each button. The view's callbacks play the sound and then invoke these.
  Engine::SingleListener<> onConfirm_, onCancel_;
  // The view's button registrations, whose callbacks capture this presenter. Being declared last,
  // they are destroyed before the listeners those callbacks invoke.
  Engine::Subscription confirm_, cancel_;
};
ENGINE_DI_FACTORY_DECL(ChangePetSlotPresenter)

class ChangePetSlotInformationParser {
 public:
  using Inject =
      Engine::DI::Deps<PetRoomSystem::GetPlayerPetListProtocolHolder, PetRoomSystem::PetInfoFinder,
                       PetRoomSystem::PetRaritySettingTable, ISelectPetContent, SelectVacancySlotHolder>;
  // Keeps the sources and no results: each record is made afresh from the current list, so one
  // obtained before a change does not follow it.
  ChangePetSlotInformationParser(std::shared_ptr<PetRoomSystem::GetPlayerPetListProtocolHolder> petList,
                                 std::shared_ptr<PetRoomSystem::PetInfoFinder> petInfoFinder,
                                 std::shared_ptr<PetRoomSystem::PetRaritySettingTable> raritySettings,
                                 std::shared_ptr<ISelectPetContent> selectPetContent,
                                 std::shared_ptr<SelectVacancySlotHolder> vacancySlot);
  // The entry as the panel opens: marked when no empty slot was chosen and the cat is the selected one.
  ChangePetSlotContentInformation GetChangePetSlotContentInformation(int petId) const;
  // The entry marked or unmarked as the picked cat.
  ChangePetSlotContentInformation SelectButtonClickInformation(int petId, bool isButtonClick) const;
  // A box; -1 gives the empty box.
  SelectChangePetSlotInformation GetChangePetInformation(int petId) const;

 private:
  // Builds the entry for both public variants, which differ just in how they decide isSelfPet.
  ChangePetSlotContentInformation Entry_(int petId, bool isSelfPet) const;
  std::shared_ptr<PetRoomSystem::GetPlayerPetListProtocolHolder> petList_;
  std::shared_ptr<PetRoomSystem::PetInfoFinder> petInfoFinder_;
  std::shared_ptr<PetRoomSystem::PetRaritySettingTable> raritySettings_;
  // Read together with vacancySlot_ to decide which entry opens marked; the chosen empty slot
  // takes precedence.
  std::shared_ptr<ISelectPetContent> selectPetContent_;
  std::shared_ptr<SelectVacancySlotHolder> vacancySlot_;
};
ENGINE_DI_FACTORY_DECL(ChangePetSlotInformationParser)

class ChangePetSlotUIDisplayer {
 public:
  using Inject = Engine::DI::Deps<ChangePetSlotPresenter, ChangePetSlotInformationParser,
                                  PetRoomSystem::PetInfoFinder, PetRoomSystem::GetPlayerPetListProtocolHolder,
                                  ISelectPetContent, SelectVacancySlotHolder>;
  // Needs the same selection holders as the parser, because it works out the target slot itself
  // while the parser works out the marks.
  ChangePetSlotUIDisplayer(std::shared_ptr<ChangePetSlotPresenter> presenter,
                           std::shared_ptr<ChangePetSlotInformationParser> parser,
                           std::shared_ptr<PetRoomSystem::PetInfoFinder> petInfoFinder,
                           std::shared_ptr<PetRoomSystem::GetPlayerPetListProtocolHolder> petList,
                           std::shared_ptr<ISelectPetContent> selectPetContent,
                           std::shared_ptr<SelectVacancySlotHolder> vacancySlot);
  // "owned/total" and the list's height.
  void SetPetAmountInformation(const std::vector<int>& ids);
  // One entry per cat, as many as there are entries (a Warn line names the cats left out).
  void SetActivationPetInformation(const std::vector<int>& ids);
  // Takes no argument, since the target follows from the current selection and stays the same
  // while the player picks other cats.
  void SetTargetPetInformation();
  // Fills the box of the picked cat. Passing -1 empties it, which is how the panel opens for an
  // empty slot.
  void SetSelectPetInformation(int petId);
  // The cat's entry, when it has one, marked or unmarked as the picked cat.
  void UpdateSelectPetButton(int petId, const std::vector<int>& ids, bool isButtonClicked);
  // The chosen empty slot, or else the selected room slot.
  int GetSelectPetSlot_() const;

 private:
  std::shared_ptr<ChangePetSlotPresenter> presenter_;
  std::shared_ptr<ChangePetSlotInformationParser> parser_;
  std::shared_ptr<PetRoomSystem::PetInfoFinder> petInfoFinder_;
  std::shared_ptr<PetRoomSystem::GetPlayerPetListProtocolHolder> petList_;
  std::shared_ptr<ISelectPetContent> selectPetContent_;
  std::shared_ptr<SelectVacancySlotHolder> vacancySlot_;
};
ENGINE_DI_FACTORY_DECL(ChangePetSlotUIDisplayer)

class ChangePetSlotStatusSwapper {
 public:
  using Inject =
      Engine::DI::Deps<ChangePetSlotRegulator, FacilitySystem::FacilityFinder,
                       PetRoomSystem::CompositePetViewContainer, PetRoomSystem::PetStatusInitializer>;
  // Takes the regulator for the swap itself; the other three serve the release that has to come
  // before it.
  ChangePetSlotStatusSwapper(std::shared_ptr<ChangePetSlotRegulator> regulator,
                             std::shared_ptr<FacilitySystem::FacilityFinder> facilityFinder,
                             std::shared_ptr<PetRoomSystem::CompositePetViewContainer> pets,
                             std::shared_ptr<PetRoomSystem::PetStatusInitializer> petStatusInitializer)
      : regulator_(std::move(regulator)),
        facilityFinder_(std::move(facilityFinder)),
        pets_(std::move(pets)),
        petStatusInitializer_(std::move(petStatusInitializer)) {}
  // Copies the change, so later clicks in the handler do not alter it. Must be called before each
  // UpdatePetInformation, which would otherwise apply the previous change again.
  void SetChangePetSlotInformation(const ChangePetSlotInformation& information) {
    information_ = information;
  }
  // Frees the cats of both slots from their facilities, then applies the change to the room.
  void UpdatePetInformation();

 private:
  // Frees the facility used by the cat in this slot and resets the cats playing there. Does
  // nothing for -1, for a slot without a cat or for a cat at no facility.
  void ReleaseFromFacility_(int slot);
  std::shared_ptr<ChangePetSlotRegulator> regulator_;
  std::shared_ptr<FacilitySystem::FacilityFinder> facilityFinder_;
  std::shared_ptr<PetRoomSystem::CompositePetViewContainer> pets_;
  std::shared_ptr<PetRoomSystem::PetStatusInitializer> petStatusInitializer_;
  // Until it is set, all four ids are -1, and both releases would then return at once.
  ChangePetSlotInformation information_;
};
ENGINE_DI_FACTORY_DECL(ChangePetSlotStatusSwapper)

class ChangePetSlotHandler {
 public:
  using Inject = Engine::DI::Deps<
      ChangePetSlotPresenter, ChangePetSlotUIDisplayer, ChangePetSlotProtocolSender,
      ChangePetSlotStatusSwapper, ChangePetSlotRegulator, PetRoomSystem::GetPlayerPetListQueueCommand,
      PetRoomSystem::GetPlayerPetListProtocolHolder, PetRoomSystem::PetInfoSorter, ISelectPetContent,
      SelectVacancySlotHolder, LittlePirrinGame::GameCurrencyDisplayer, GameUI::ChangePetSlotEscapeObserver>;
  // Takes the regulator besides the swapper because listeners for the end of a swap are registered
  // on it directly.
  ChangePetSlotHandler(std::shared_ptr<ChangePetSlotPresenter> presenter,
                       std::shared_ptr<ChangePetSlotUIDisplayer> displayer,
                       std::shared_ptr<ChangePetSlotProtocolSender> sender,
                       std::shared_ptr<ChangePetSlotStatusSwapper> swapper,
                       std::shared_ptr<ChangePetSlotRegulator> regulator,
                       std::shared_ptr<PetRoomSystem::GetPlayerPetListQueueCommand> petListCommand,
                       std::shared_ptr<PetRoomSystem::GetPlayerPetListProtocolHolder> petList,
                       std::shared_ptr<PetRoomSystem::PetInfoSorter> petInfoSorter,
                       std::shared_ptr<ISelectPetContent> selectPetContent,
                       std::shared_ptr<SelectVacancySlotHolder> vacancySlot,
                       std::shared_ptr<LittlePirrinGame::GameCurrencyDisplayer> currencyDisplayer,
                       std::shared_ptr<GameUI::ChangePetSlotEscapeObserver> escapeObserver);
  // Builds the panel and connects its buttons and the sender's events. Call it once, before
  // ShowPanel.
  void SetUp();
  // Fetches the cat list, then fills and shows the panel.
  void ShowPanel();
  // Hands the action to the regulator, which reports the target slot. The action therefore runs
  // inside the swap call, before the handler closes the panel.
  Engine::Subscription RegisterOnSwapPetEndEvent(std::function<void(int)> action);

 private:
  // Runs when the fetched list is in, and starts a new change from the current selection.
  // ShowPanel itself returns without having filled anything.
  void OnReceivedGetPlayerPetListProtocolEvent_();
  void OnSelectButtonClicked_(int index);
  // Completes the change with its target slot and sends it, or closes the panel if there is no
  // such slot. The room is not touched yet.
  void OnConfirm_();
  void ClosePanel_();
  // Runs on the sender's received event and is the one place where the handler lets the change
  // reach the room.
  void UpdatePetInformation_();

  // Used for a missing cat as well as for a missing slot, and equal to the defaults in
  // ChangePetSlotInformation.
  static constexpr int initializePetNumber_ = -1;
  std::shared_ptr<ChangePetSlotPresenter> presenter_;
  std::shared_ptr<ChangePetSlotUIDisplayer> displayer_;
  std::shared_ptr<ChangePetSlotProtocolSender> sender_;
  std::shared_ptr<ChangePetSlotStatusSwapper> swapper_;
  std::shared_ptr<ChangePetSlotRegulator> regulator_;
  std::shared_ptr<PetRoomSystem::GetPlayerPetListQueueCommand> petListCommand_;
  std::shared_ptr<PetRoomSystem::GetPlayerPetListProtocolHolder> petList_;
  std::shared_ptr<PetRoomSystem::PetInfoSorter> petInfoSorter_;
  std::shared_ptr<ISelectPetContent> selectPetContent_;
  std::shared_ptr<SelectVacancySlotHolder> vacancySlot_;
  std::shared_ptr<LittlePirrinGame::GameCurrencyDisplayer> currencyDisplayer_;
  std::shared_ptr<GameUI::ChangePetSlotEscapeObserver> escapeObserver_;
  // The change being put together: reset at each opening, its picked cat replaced by clicks, its
  // target slot filled in at confirm.
  ChangePetSlotInformation information_;
  // The owned cats in the order of the entries, so position i belongs to entry i. It can be longer
  // than the number of entries.
  std::vector<int> activationPetsId_;
  // Filled by SetUp and kept as long as the handler, whose callbacks capture this.
  std::vector<Engine::Subscription> subscriptions_;
  // Held apart from subscriptions_ because each ShowPanel replaces it, whereas the others are made
  // once.
  Engine::Subscription listEnd_;
};
ENGINE_DI_FACTORY_DECL(ChangePetSlotHandler)

}  // namespace GameLogic::PetSlotSystem
