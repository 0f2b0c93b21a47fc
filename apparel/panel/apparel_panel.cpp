/*
 * Runs the dress-up panel: it lists one slot's apparel page by page, wears or takes off a piece on
 * a click, and shows a timed popup naming the piece. ApparelPanelHandler::OpenPanel starts the
 * flow: it fetches the wearable pieces, lets ApparelPanelDressUpHandler set up paging, finds the
 * starting page and fills the buttons. The listed order comes from ApparelDefinitionPanelSorter,
 * and drawing goes through ApparelUIPresenter to the view. The worn piece is read from the temp
 * holder, so the marks follow what that holder says at the moment of drawing. Both OnUpdate
 * methods have to be driven while the popup runs: the presenter's fades the text, the dress-up
 * handler's runs the delayed close.
 */
#include "apparel/panel/apparel_panel.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "apparel/apparel_bag.h"
#include "apparel/apparel_definition_tables.h"
#include "apparel/customize/pet_customize_apparel_updater.h"
#include "apparel/definitions/apparel_define_finders.h"
#include "apparel/definitions/pet_apparel_records.h"
#include "apparel/hints/new_apparel_hints.h"
#include "apparel/pet_apparel_info_temp_holder.h"
#include "apparel/pet_apparel_initializers.h"
#include "apparel/views/apparel_ui_view.h"
#include "engine/container/factory.h"
#include "framework/localization/localization_text_handler.h"
#include "framework/timer/time_event.h"
#include "petroom/pet_info_finder.h"
#include "petroom/texts/remain_time_former.h"
#include "petroom/widgets/panel_index_holder.h"
#include "petslots/select_pet_content.h"

namespace GameLogic::ApparelSystem {

namespace {
// Six hex digits without an alpha pair, because BuildPopupMessage appends the alpha itself.
constexpr const char* kPopupColour = "ff46fd";

// Null entries are skipped, so a list with gaps is accepted; an empty list gives false.
bool HasApparelId(const ApparelDefines& defines, int apparelId) {
  return std::any_of(defines.begin(), defines.end(), [apparelId](const auto& define) {
    return define && define->GetApparelId() == apparelId;
  });
}
}  // namespace

// --- model ---

void ApparelUIModel::SetPopupMessage(std::string petName, std::string apparelName, std::string buildName) {
  // Stores the parts only. The text is put together in BuildPopupMessage, so it can be rebuilt
  // with a new alpha while the popup is shown.
  petName_ = std::move(petName);
  apparelName_ = std::move(apparelName);
  buildName_ = std::move(buildName);
}

// Puts the current alpha into the colour tag around the apparel name, so the name fades with the
// popup. The cat's name goes in as the first value and the coloured apparel name as the second;
// neither the cat's name nor the template gets a colour tag.
std::string ApparelUIModel::BuildPopupMessage() const {
  // Expects an alpha from 0 to 1 and cuts off the fraction: 0.5 gives 127, written as "7f". The
  // two-digit padding matters for small values: 0.02 gives 5, written as "05", which keeps the tag
  // at eight hex digits.
  const int alpha = static_cast<int>(alphaAmount_ * 255.0f);
  const std::string coloured = fmt::format("<color=#{}{:02x}>{}</color>", kPopupColour, alpha, apparelName_);
  return PetRoomSystem::FillNumberedPlaceholders(buildName_, {petName_, coloured});
}

// --- presenter ---

ApparelUIPresenter::ApparelUIPresenter(std::shared_ptr<IApparelUIView> apparelUiView,
                                       std::shared_ptr<ApparelUIModel> model)
    : apparelUiView_(std::move(apparelUiView)), apparelUiModel_(std::move(model)) {}

// Plays the opening sound itself, so a caller that also calls PlayOpenWindowSound asks for the
// sound twice.
void ApparelUIPresenter::Show() {
  apparelUiView_->PlayOpenWindowSound();
  apparelUiView_->Show();
}
void ApparelUIPresenter::Hide() { apparelUiView_->Hide(); }
void ApparelUIPresenter::CloseAllSelectedApparelHint() { apparelUiView_->CloseAllApparelHint(); }
// A worn piece and the "nothing worn" mark exclude each other, so marking a button also clears the
// take-off mark. It does not clear other buttons; callers that change the worn piece call
// CloseAllSelectedApparelHint first.
void ApparelUIPresenter::OpenSelectedApparelHint(int index) {
  apparelUiView_->OpenSelectedApparelHint(index);
  apparelUiView_->CloseNudeApparelHint();
}
void ApparelUIPresenter::OpenTakeOffApparelHint() { apparelUiView_->OpenNudeApparelHint(); }
void ApparelUIPresenter::SetPopupMessage(std::string petName, std::string apparelName,
                                         std::string buildName) {
  // The view is not touched here. The new text reaches it on the next OnUpdate while the popup
  // flag is on.
  apparelUiModel_->SetPopupMessage(std::move(petName), std::move(apparelName), std::move(buildName));
}
void ApparelUIPresenter::OpenPopupMessage() {
  // Switching the popup off and on again restarts its clip.
  apparelUiView_->ClosePopupMessage();
  apparelUiView_->OpenPopupMessage();
  // This flag is what lets OnUpdate refresh the text; without it the popup would keep whatever
  // text the view last had.
  apparelUiModel_->SetPopupAnimationActivation(true);
}
void ApparelUIPresenter::ClosePopupMessage() {
  // Clearing the flag stops the per-update text rebuild. Wear_ schedules this method to run when
  // the clip's duration has passed, and a new popup may cancel that call.
  apparelUiModel_->SetPopupAnimationActivation(false);
  apparelUiView_->ClosePopupMessage();
}
// While the popup is active, reads the text's alpha from the view, stores it in the model and
// writes the rebuilt message back. The alpha has to be copied before the message is built, or the
// name's colour would lag one update behind the clip.
void ApparelUIPresenter::OnUpdate() {
  if (!apparelUiModel_->IsPopupAnimationBegin()) return;
  apparelUiModel_->SetUIAlpha(apparelUiView_->GetTextAlpha());
  apparelUiView_->SetPopupMessage(apparelUiModel_->BuildPopupMessage());
}

void ApparelUIPresenter::PlayClickSelectPanelButtonSound() {
  apparelUiView_->PlayClickSelectPanelButtonSound();
}
void ApparelUIPresenter::PlayClickApparelButtonSound() { apparelUiView_->PlayClickApparelButtonSound(); }
void ApparelUIPresenter::PlayClickChangePageButtonSound() {
  apparelUiView_->PlayClickChangePageButtonSound();
}
void ApparelUIPresenter::PlayClickTakeOffButtonSound() { apparelUiView_->PlayClickTakeOffButtonSound(); }
void ApparelUIPresenter::PlayOpenWindowSound() { apparelUiView_->PlayOpenWindowSound(); }
void ApparelUIPresenter::PlayClickConfirmButtonSound() { apparelUiView_->PlayClickConfirmButtonSound(); }
void ApparelUIPresenter::PlayClickExitApparelRoomButtonSound() {
  apparelUiView_->PlayClickExitApparelRoomButtonSound();
}
void ApparelUIPresenter::PlayClickOutfitButtonSound() { apparelUiView_->PlayClickOutfitButtonSound(); }
// This is the page size for the whole panel: the page finder divides by it, and the dress-up
// handler uses it to map list positions to buttons.
int ApparelUIPresenter::GetApparelButtonMaxAmount() const {
  return apparelUiView_->GetApparelButtonMaxAmount();
}
void ApparelUIPresenter::PressPanelButton(int index) { apparelUiView_->PressPanelButton(index); }
void ApparelUIPresenter::OpenPageButton() { apparelUiView_->OpenPageButton(); }
void ApparelUIPresenter::ClosePageButton() { apparelUiView_->ClosePageButton(); }
void ApparelUIPresenter::OpenApparelButton(int index) { apparelUiView_->OpenApparelButton(index); }
void ApparelUIPresenter::CloseApparelButton(int index) { apparelUiView_->CloseApparelButton(index); }
void ApparelUIPresenter::ChangeApparelSprite(int index, const Engine::Sprite& sprite) {
  apparelUiView_->ChangeApparelSprite(index, sprite);
}
void ApparelUIPresenter::OpenNewApparelHint(int index) { apparelUiView_->OpenNewApparelHint(index); }
void ApparelUIPresenter::CloseNewApparelHint(int index) { apparelUiView_->CloseNewApparelHint(index); }
void ApparelUIPresenter::OpenNewApparelTypeHint(int index) { apparelUiView_->OpenNewApparelTypeHint(index); }
void ApparelUIPresenter::CloseNewApparelTypeHint(int index) {
  apparelUiView_->CloseNewApparelTypeHint(index);
}
// Clears the mark of one button, unlike CloseAllSelectedApparelHint; ShowButton_ uses it for
// pieces that are not worn.
void ApparelUIPresenter::CloseApparelHint(int index) { apparelUiView_->CloseApparelHint(index); }
void ApparelUIPresenter::OpenDisablePressButtonBlock(int index) {
  apparelUiView_->OpenDisablePressButtonBlock(index);
}
void ApparelUIPresenter::CloseDisablePressButtonBlock(int index) {
  apparelUiView_->CloseDisablePressButtonBlock(index);
}
// Wear_ uses this as the delay before ClosePopupMessage, which keeps the popup open as long as its
// clip.
float ApparelUIPresenter::GetPopupAnimDuration() const { return apparelUiView_->GetPopupAnimDuration(); }
// As with the other Register methods here, the subscription goes straight back to the caller and
// the presenter keeps no copy, so the caller decides how long to hold it.
Engine::Subscription ApparelUIPresenter::RegisterOnClickApparelButton(int index, Action action) {
  return apparelUiView_->RegisterOnClickApparelButton(index, std::move(action));
}
Engine::Subscription ApparelUIPresenter::RegisterOnClickTakeOffButton(Action action) {
  return apparelUiView_->RegisterOnClickTakeOffButton(std::move(action));
}
Engine::Subscription ApparelUIPresenter::RegisterOnClickSelectPanelButtonEvent(int index, Action action) {
  return apparelUiView_->RegisterOnClickSelectPanelButton(index, std::move(action));
}
Engine::Subscription ApparelUIPresenter::RegisterOnClickNextPageButtonEvent(Action action) {
  return apparelUiView_->RegisterOnClickNextPageButton(std::move(action));
}
Engine::Subscription ApparelUIPresenter::RegisterOnClickPrevPageButtonEvent(Action action) {
  return apparelUiView_->RegisterOnClickPrevPageButton(std::move(action));
}
// The panel's confirm action sits on the view's back button; leaving the apparel room is a
// separate button, registered below.
Engine::Subscription ApparelUIPresenter::RegisterOnClickConfirmButtonEvent(Action action) {
  return apparelUiView_->RegisterOnClickBackButton(std::move(action));
}
Engine::Subscription ApparelUIPresenter::RegisterOnClickExitApparelRoomButtonEvent(Action action) {
  return apparelUiView_->RegisterOnExitApparelRoomButton(std::move(action));
}
Engine::Subscription ApparelUIPresenter::RegisterOnOutfitButtonClickEvent(Action action) {
  return apparelUiView_->RegisterOnClickOutfitButton(std::move(action));
}

// --- listing order ---

ApparelDefinitionPanelSorter::ApparelDefinitionPanelSorter(
    std::shared_ptr<const IApparelDefineTableHolder> apparelDefineTableHolder,
    std::shared_ptr<PetSlotSystem::ISelectPetContent> selectPetContent,
    std::shared_ptr<const ApparelRoomSettingTable> apparelRoomSettingTable,
    std::shared_ptr<PetApparelBagProtocolHolder> petApparelBagProtocolHolder)
    : apparelDefineTableHolder_(std::move(apparelDefineTableHolder)),
      selectPetContent_(std::move(selectPetContent)),
      apparelRoomSettingTable_(std::move(apparelRoomSettingTable)),
      petApparelBagProtocolHolder_(std::move(petApparelBagProtocolHolder)) {}

// Lists the owned pieces first, in bag order, then the remaining pieces of the slot in table
// order, leaving out unowned ones on the cat's restricted list. With table 1, 2, 3, 4, bag 3, 1
// and restricted 3, 4 the result is 3, 1, 2: piece 3 stays because it is owned, and 4 drops out.
// The result holds no null entries, which ShowButton_ relies on.
ApparelDefines ApparelDefinitionPanelSorter::GetSortedApparelDefines(ApparelType apparelType) const {
  const int petId = selectPetContent_->GetSelectPetID();
  const ApparelDefines slotDefines = apparelDefineTableHolder_->GetPetApparelDefines(apparelType);
  const std::vector<int> owned = petApparelBagProtocolHolder_->GetApparelBag(petId, apparelType);
  const std::vector<int> restricted = apparelRoomSettingTable_->GetApparelByPetId(petId, apparelType);
  ApparelDefines sorted;
  // Looping over the bag rather than the table is what keeps bag order. An owned id with no
  // definition in this slot is dropped without notice, and an id that is in the bag twice is
  // listed twice.
  for (int id : owned) {
    auto found = std::find_if(slotDefines.begin(), slotDefines.end(),
                              [id](const auto& define) { return define && define->GetApparelId() == id; });
    if (found != slotDefines.end()) sorted.push_back(*found);
  }
  for (const auto& define : slotDefines) {
    if (!define) continue;
    const int id = define->GetApparelId();
    // Owned pieces were added by the loop above, so skipping them here prevents a second entry.
    if (std::find(owned.begin(), owned.end(), id) != owned.end()) continue;
    // The restriction is checked for unowned pieces only; an owned piece is listed whatever this
    // list says.
    if (std::find(restricted.begin(), restricted.end(), id) != restricted.end()) continue;
    sorted.push_back(define);
  }
  return sorted;
}

// --- page of the worn apparel ---

PetSelectedApparelPageFinder::PetSelectedApparelPageFinder(
    std::shared_ptr<ApparelUIPresenter> apparelUiPresenter,
    std::shared_ptr<PetSlotSystem::ISelectPetContent> selectPetContent,
    std::shared_ptr<IPetApparelInfoTempHolder> petApparelInfoTempHolder)
    : apparelUiPresenter_(std::move(apparelUiPresenter)),
      selectPetContent_(std::move(selectPetContent)),
      petApparelInfoTempHolder_(std::move(petApparelInfoTempHolder)) {}

// Turns the position of the worn piece in the given list into a page number by whole division:
// with 6 buttons, position 13 is on page 2, counting from 0. A worn id that is not in the list,
// including when nothing is worn, leaves position 0 and so page 0.
int PetSelectedApparelPageFinder::FindSelectedApparelPage(const ApparelDefines& currentPetApparelDefines,
                                                          ApparelType apparelType) const {
  const int worn = petApparelInfoTempHolder_->GetApparelId(selectPetContent_->GetSelectPetID(), apparelType);
  int index = 0;
  for (std::size_t k = 0; k < currentPetApparelDefines.size(); ++k) {
    // Null entries are never matched but still count towards the position.
    if (currentPetApparelDefines[k] && currentPetApparelDefines[k]->GetApparelId() == worn) {
      index = static_cast<int>(k);
      break;
    }
  }
  const int perPage = apparelUiPresenter_->GetApparelButtonMaxAmount();
  // A view without buttons would otherwise cause a division by zero.
  return perPage == 0 ? 0 : index / perPage;
}

// --- a slot's pages ---

ApparelPanelDressUpHandler::ApparelPanelDressUpHandler(
    std::shared_ptr<ApparelUIPresenter> apparelUiPresenter,
    std::shared_ptr<PetCustomizeApparelUpdater> petCustomizeApparelUpdater,
    std::shared_ptr<IPetApparelInfoTempHolder> petApparelInfoTempHolder,
    std::shared_ptr<PetSlotSystem::ISelectPetContent> selectPetContent,
    std::shared_ptr<PetRoomSystem::PanelIndexHolder> panelIndexHolder,
    std::shared_ptr<NewApparelHintStatusHandler> newApparelHintStatusHandler,
    std::shared_ptr<ApparelDefinitionPanelSorter> apparelDefinitionPanelSorter,
    std::shared_ptr<PetRoomSystem::PetInfoFinder> petInfoFinder,
    std::shared_ptr<GameFramework::LocalizationTextHandler> localizationTextHandler,
    std::shared_ptr<GameFramework::Timer::EventInvoker> eventInvoker)
    : apparelUiPresenter_(std::move(apparelUiPresenter)),
      petCustomizeApparelUpdater_(std::move(petCustomizeApparelUpdater)),
      petApparelInfoTempHolder_(std::move(petApparelInfoTempHolder)),
      selectPetContent_(std::move(selectPetContent)),
      panelIndexHolder_(std::move(panelIndexHolder)),
      newApparelHintStatusHandler_(std::move(newApparelHintStatusHandler)),
      apparelDefinitionPanelSorter_(std::move(apparelDefinitionPanelSorter)),
      petInfoFinder_(std::move(petInfoFinder)),
      localizationTextHandler_(std::move(localizationTextHandler)),
      eventInvoker_(std::move(eventInvoker)) {}

// Asks for the selected cat on each call instead of storing it, so a click made after the
// selection changes acts on the newly selected cat.
int ApparelPanelDressUpHandler::PetId_() const { return selectPetContent_->GetSelectPetID(); }

// Only ever switches the mark on. Its callers clear the marks first, otherwise one from an earlier
// state could remain.
void ApparelPanelDressUpHandler::MarkTakeOffWhenNothingWorn_(ApparelType apparelType) {
  if (petApparelInfoTempHolder_->GetApparelId(PetId_(), apparelType) == kNoneApparelId)
    apparelUiPresenter_->OpenTakeOffApparelHint();
}

// Prepares a slot for browsing: rebuilds the list, resets the marks and sets up the page buttons.
// It does not draw the pieces; OpenPetApparelContent has to follow.
void ApparelPanelDressUpHandler::OnClickPetApparelPageButton(const ApparelDefines& currentPetOwnApparel,
                                                             ApparelType apparelType) {
  apparelDefines_ = apparelDefinitionPanelSorter_->GetSortedApparelDefines(apparelType);
  apparelUiPresenter_->CloseAllSelectedApparelHint();
  MarkTakeOffWhenNothingWorn_(apparelType);
  const int perPage = apparelUiPresenter_->GetApparelButtonMaxAmount();
  const int count = static_cast<int>(apparelDefines_.size());
  // A hidden page button keeps the listener of an earlier slot; it cannot be pressed while hidden.
  if (perPage >= count) {
    // A list that exactly fills the buttons still counts as one page: 8 pieces on 8 buttons hide
    // the page buttons, 9 show them.
    apparelUiPresenter_->ClosePageButton();
    return;
  }
  apparelUiPresenter_->OpenPageButton();
  // The range is set before the listeners are registered, because TurnPage_ moves this index and
  // then reads it back.
  panelIndexHolder_->SetIndexRange(perPage, count);
  // The wearable list is captured by value, since the caller's list is a local that is gone by the
  // time a button is clicked. The handler itself is captured as a bare pointer and must outlive
  // the listener.
  nextPageClick_ = apparelUiPresenter_->RegisterOnClickNextPageButtonEvent(
      [this, currentPetOwnApparel, apparelType] { TurnPage_(currentPetOwnApparel, apparelType, true); });
  prevPageClick_ = apparelUiPresenter_->RegisterOnClickPrevPageButtonEvent(
      [this, currentPetOwnApparel, apparelType] { TurnPage_(currentPetOwnApparel, apparelType, false); });
}

void ApparelPanelDressUpHandler::SwitchToPage(int pageIndex) { panelIndexHolder_->SwitchToPage(pageIndex); }

// Draws one page of the slot. With 8 buttons and 11 pieces, page 1 covers positions 8 to 10 on
// buttons 0 to 2, and buttons 3 to 7 are closed. The list is built again here, so a change in the
// bag shows up on the next page turn.
void ApparelPanelDressUpHandler::OpenPetApparelContent(const ApparelDefines& currentPetOwnApparel,
                                                       ApparelType apparelType, int page) {
  apparelDefines_ = apparelDefinitionPanelSorter_->GetSortedApparelDefines(apparelType);
  const int perPage = apparelUiPresenter_->GetApparelButtonMaxAmount();
  // Guards the remainder by perPage used below and in ShowButton_.
  if (perPage <= 0) return;
  const int start = page * perPage;
  const int end = std::min(start + perPage, static_cast<int>(apparelDefines_.size()));
  // Must come before the loop, as ShowButton_ indexes this vector by button without growing it.
  buttonClicks_.resize(static_cast<std::size_t>(perPage));
  for (int k = start; k < end; ++k) ShowButton_(currentPetOwnApparel, apparelType, k);
  // When the page lies past the end of the list, end is smaller than start. Taking the larger of
  // the two makes the loop close each button of the page exactly once.
  for (int k = std::max(end, start); k < start + perPage; ++k)
    apparelUiPresenter_->CloseApparelButton(k % perPage);
  // Registered again for each drawn page, because the listener carries the slot it takes the piece
  // off from.
  takeOffClick_ =
      apparelUiPresenter_->RegisterOnClickTakeOffButton([this, apparelType] { TakeOff_(apparelType); });
}

// Sets up one button for one piece. Buttons are reused across pages and slots, so each state is
// written in both directions; leaving out a Close branch would let a mark or lock from the
// previous page show on the new piece.
void ApparelPanelDressUpHandler::ShowButton_(const ApparelDefines& wearable, ApparelType apparelType,
                                             int listIndex) {
  // Holds its own shared reference: the click listener outlives this call, and apparelDefines_ is
  // replaced whenever a page is drawn.
  const auto define = apparelDefines_[static_cast<std::size_t>(listIndex)];
  const int perPage = apparelUiPresenter_->GetApparelButtonMaxAmount();
  // Maps the position in the whole list to a button on the page: position 10 with 8 buttons is
  // button 2. It needs perPage above zero, which OpenPetApparelContent has checked.
  const int i = listIndex % perPage;
  const int id = define->GetApparelId();
  const int slot = static_cast<int>(apparelType);
  apparelUiPresenter_->OpenApparelButton(i);
  apparelUiPresenter_->ChangeApparelSprite(i, define->GetIcon());
  if (newApparelHintStatusHandler_->IsContainApparelData(PetId_(), slot, id))
    apparelUiPresenter_->OpenNewApparelHint(i);
  else
    apparelUiPresenter_->CloseNewApparelHint(i);
  auto& click = buttonClicks_[static_cast<std::size_t>(i)];
  // The wear action is registered for locked pieces too and then replaced in the lock branch
  // below, so that branch has to stay after this line.
  click = apparelUiPresenter_->RegisterOnClickApparelButton(
      i, [this, define, apparelType, i] { Wear_(define, apparelType, i); });
  if (petApparelInfoTempHolder_->GetApparelId(PetId_(), apparelType) == id)
    apparelUiPresenter_->OpenSelectedApparelHint(i);
  else
    apparelUiPresenter_->CloseApparelHint(i);
  // The list also shows pieces the cat cannot wear; membership in the wearable list decides
  // whether the button works.
  if (HasApparelId(wearable, id)) {
    apparelUiPresenter_->CloseDisablePressButtonBlock(i);
  } else {
    // Not owned, or owned but not for this cat: shown locked, and a click does nothing.
    apparelUiPresenter_->OpenDisablePressButtonBlock(i);
    click = apparelUiPresenter_->RegisterOnClickApparelButton(i, [] {});
  }
}

// Puts the piece on the selected cat, moves the worn mark to the clicked button, clears the "new"
// marks and starts the popup. The page is not redrawn, so any mark that changes has to be updated
// here by hand.
void ApparelPanelDressUpHandler::Wear_(const std::shared_ptr<const IPetApparelDefine>& define,
                                       ApparelType apparelType, int buttonIndex) {
  const int petId = PetId_();
  const int slot = static_cast<int>(apparelType);
  const int id = define->GetApparelId();
  apparelUiPresenter_->PlayClickApparelButtonSound();
  // Clears the mark of the piece worn before, which may sit on another button of this page.
  apparelUiPresenter_->CloseAllSelectedApparelHint();
  petCustomizeApparelUpdater_->SetPetApparel(*define, apparelType);
  apparelUiPresenter_->OpenSelectedApparelHint(buttonIndex);
  apparelUiPresenter_->CloseNewApparelHint(buttonIndex);
  // The piece has to be recorded as used before the check below; otherwise the last new piece of a
  // slot would leave the slot's own mark on.
  newApparelHintStatusHandler_->UseApparelInData(petId, slot, id);
  if (newApparelHintStatusHandler_->IsUsedAllTypeApparel(petId, slot))
    apparelUiPresenter_->CloseNewApparelTypeHint(slot);
  // Drops the close still pending from an earlier click. With a 2 second clip and clicks at 0 and
  // 1 second, the first close would otherwise end the second popup at 2 seconds instead of 3.
  eventInvoker_->CancelAllInvoke();
  // The definition's name is a localization key, not display text, so it is looked up before it
  // goes into the message.
  apparelUiPresenter_->SetPopupMessage(petInfoFinder_->FindName(petId),
                                       localizationTextHandler_->GetTextByKey(define->GetName()),
                                       localizationTextHandler_->GetTextByKey(kWearingPopUpKey));
  apparelUiPresenter_->OpenPopupMessage();
  // The timer gets a bare presenter pointer; this handler's shared pointer keeps the presenter
  // alive as long as the handler exists.
  eventInvoker_->Invoke(
      GameFramework::Timer::Action::Of<&ApparelUIPresenter::ClosePopupMessage>(apparelUiPresenter_.get()),
      apparelUiPresenter_->GetPopupAnimDuration());
}

// Takes the slot's piece off and refreshes the marks. The updater runs first because
// MarkTakeOffWhenNothingWorn_ reads the holder afterwards, and the take-off mark appears only if
// the holder then reports nothing worn.
void ApparelPanelDressUpHandler::TakeOff_(ApparelType apparelType) {
  apparelUiPresenter_->PlayClickTakeOffButtonSound();
  petCustomizeApparelUpdater_->TakeOffCurrentPetApparel(apparelType);
  apparelUiPresenter_->CloseAllSelectedApparelHint();
  MarkTakeOffWhenNothingWorn_(apparelType);
}

// Moves the page index one step and draws that page. Marks are cleared first because they belong
// to buttons, not pieces: ShowButton_ marks the worn piece again if it is on the new page. If it
// is on another page, neither it nor the take-off button is marked here.
void ApparelPanelDressUpHandler::TurnPage_(const ApparelDefines& wearable, ApparelType apparelType,
                                           bool forward) {
  apparelUiPresenter_->PlayClickChangePageButtonSound();
  apparelUiPresenter_->CloseAllSelectedApparelHint();
  MarkTakeOffWhenNothingWorn_(apparelType);
  if (forward)
    panelIndexHolder_->Next();
  else
    panelIndexHolder_->Prev();
  // Reads the index back from the holder rather than computing it, so the holder decides what
  // happens at the first and last page.
  OpenPetApparelContent(wearable, apparelType, panelIndexHolder_->GetCurrentIndex());
}

// Advances the timer behind the popup; without regular calls the close scheduled in Wear_ would
// not run.
void ApparelPanelDressUpHandler::OnUpdate(float deltaTime) { eventInvoker_->OnUpdate(deltaTime); }

// --- opening a slot ---

ApparelPanelHandler::ApparelPanelHandler(
    std::shared_ptr<PetApparelScanner> petApparelScanner,
    std::shared_ptr<NewApparelHintStatusHandler> newApparelHintStatusHandler,
    std::shared_ptr<PetSlotSystem::ISelectPetContent> selectPetContent,
    std::shared_ptr<ApparelUIPresenter> apparelUiPresenter,
    std::shared_ptr<ApparelPanelDressUpHandler> apparelPanelDressUpHandler,
    std::shared_ptr<PetSelectedApparelPageFinder> petSelectedApparelPageFinder)
    : petApparelScanner_(std::move(petApparelScanner)),
      newApparelHintStatusHandler_(std::move(newApparelHintStatusHandler)),
      selectPetContent_(std::move(selectPetContent)),
      apparelUiPresenter_(std::move(apparelUiPresenter)),
      apparelPanelDressUpHandler_(std::move(apparelPanelDressUpHandler)),
      petSelectedApparelPageFinder_(std::move(petSelectedApparelPageFinder)) {}

// Refreshes the "new" mark on all slot buttons for the selected cat. The loop number serves
// directly as the slot, so it relies on ApparelType values running from 0 to kApparelTypeCount -
// 1, the same numbers Wear_ gets by casting.
void ApparelPanelHandler::OpenApparelTypeHint() {
  const int petId = selectPetContent_->GetSelectPetID();
  for (int slot = 0; slot < kApparelTypeCount; ++slot) {
    if (newApparelHintStatusHandler_->IsUsedAllTypeApparel(petId, slot))
      apparelUiPresenter_->CloseNewApparelTypeHint(slot);
    else
      apparelUiPresenter_->OpenNewApparelTypeHint(slot);
  }
}

// Opens a slot on the selected cat. The order matters: the paging setup may set the index range,
// so it runs before SwitchToPage picks a page within it, and the pieces are drawn last.
void ApparelPanelHandler::OpenPanel(ApparelType apparelType) {
  apparelUiPresenter_->PressPanelButton(static_cast<int>(apparelType));
  apparelUiPresenter_->CloseAllSelectedApparelHint();
  apparelUiPresenter_->OpenTakeOffApparelHint();
  // Fetched once and passed on, so the page turns that follow keep using this list until the slot
  // is opened again.
  const ApparelDefines wearable = petApparelScanner_->GetCurrentPetApparelDefine(apparelType);
  apparelPanelDressUpHandler_->OnClickPetApparelPageButton(wearable, apparelType);
  const int page = petSelectedApparelPageFinder_->FindSelectedApparelPage(wearable, apparelType);
  // Moves the shared index to the opened page; without this the next and previous buttons would
  // start from wherever the index was left.
  apparelPanelDressUpHandler_->SwitchToPage(page);
  apparelPanelDressUpHandler_->OpenPetApparelContent(wearable, apparelType, page);
}

ENGINE_DI_FACTORY(ApparelUIModel)
ENGINE_DI_FACTORY(ApparelUIPresenter)
ENGINE_DI_FACTORY(ApparelDefinitionPanelSorter)
ENGINE_DI_FACTORY(PetSelectedApparelPageFinder)
ENGINE_DI_FACTORY(ApparelPanelDressUpHandler)
ENGINE_DI_FACTORY(ApparelPanelHandler)

}  // namespace GameLogic::ApparelSystem
