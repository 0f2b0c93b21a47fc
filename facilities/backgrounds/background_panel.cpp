/*
 * Runs the bag panel for one selected slot. OpenPanel stores the slot and tab, after which every
 * redraw, equip and cancel works from those two values, the page index and the bag's list for that
 * tab. Equipping and cancelling move counts between bag and slot and update the slot model at
 * once, but only locally. The placement goes out when the exit button, wired by the setter, passes
 * the slot's final object and angle to the install handler. The setter has to run before the panel
 * is used, because it creates the slot entries.
 */
#include "facilities/backgrounds/background_panel.h"

#include <vector>

#include "engine/container/factory.h"
#include "facilities/backgrounds/background_objects.h"
#include "facilities/backgrounds/background_store.h"
#include "facilities/facility/facility_mode.h"
#include "facilities/facility/facility_placement.h"
#include "network/records/room_object_records.h"
#include "petroom/widgets/panel_index_holder.h"
#include "ui/network/pet_room_block.h"

namespace GameLogic::FacilitySystem {

BackgroundPanelHandler::BackgroundPanelHandler(
    std::shared_ptr<BackgroundBagPresenter> bagPresenter,
    std::shared_ptr<PetRoomSystem::PanelIndexHolder> pageIndexHolder,
    std::shared_ptr<BuildBackgroundSettingView> settingView, std::shared_ptr<BuildBgFactory> factory,
    std::shared_ptr<SlotBackgroundPresenter> slotPresenter,
    std::shared_ptr<GameUI::IPetRoomBlock> petRoomBlock,
    std::shared_ptr<InstallPlayerSceneObjectHandler> installHandler,
    std::shared_ptr<RotateFacilityPresenter> rotatePresenter)
    : bagPresenter_(std::move(bagPresenter)),
      pageIndexHolder_(std::move(pageIndexHolder)),
      settingView_(std::move(settingView)),
      factory_(std::move(factory)),
      slotPresenter_(std::move(slotPresenter)),
      petRoomBlock_(std::move(petRoomBlock)),
      installHandler_(std::move(installHandler)),
      rotatePresenter_(std::move(rotatePresenter)) {}

BackgroundPanelHandler::~BackgroundPanelHandler() = default;

// Folds two cases into one: a slot with no entry and a slot whose entry holds -1 both come back as
// noneBackgroundId_.
int BackgroundPanelHandler::SlotObject_() const {
  const auto slot = slotPresenter_->GetSlotBackground(currentSelectedSlotId_);
  return slot ? slot->objectId : noneBackgroundId_;
}

int BackgroundPanelHandler::GetCurrentPage() const { return pageIndexHolder_->GetCurrentIndex(); }

void BackgroundPanelHandler::OpenPanel(int slotId, BackgroundObjectType type) {
  bagPresenter_->Show();
  bagPresenter_->OpenPage(static_cast<int>(type));
  // The slot and type are stored before anything below runs, because SlotObject_ reads the slot
  // and the page redraw reads the type. Moving these lines down would record the previous slot's
  // object as the placement's starting value.
  currentSelectedSlotId_ = slotId;
  currentSelectedSlotType_ = type;
  installHandler_->SetPrevSceneObjectID(SlotObject_());
  installHandler_->SetPrevSceneObjectAngle(rotatePresenter_->GetRotateFacilityAngle());
  ResetPanel_();
  SetPanelButton();
  ResetBgAmount_();
}

// The timers advance only through this call, so it has to be driven every frame for the block
// raised by an equip to come down again.
void BackgroundPanelHandler::OnUpdate(float deltaTime) {
  // Each equip arms an event of its own; the ones that ran are dropped.
  eventInvoker_.RemoveEndedEvents();
  eventInvoker_.OnUpdate(deltaTime);
}

// The selected slot stays as it was; only the tab changes. The type is set first because the bag
// list, the page range and the amounts are all looked up by it.
void BackgroundPanelHandler::OpenBgPage(BackgroundObjectType type) {
  currentSelectedSlotType_ = type;
  ResetPanel_();
  SetPanelButton();
  ResetBgAmount_();
  bagPresenter_->OpenPage(static_cast<int>(type));
}

// Clears every highlight and marks the cancel button when the slot is empty. The highlight of an
// equipped object is put back by RefreshPage_, so this has to come before the redraw.
void BackgroundPanelHandler::ResetPanel_() {
  bagPresenter_->UnselectAllButton();
  if (SlotObject_() == noneBackgroundId_) bagPresenter_->SelectedCancelButton();
}

// Also called by the store after a purchase, since a new object can lengthen the list. With 6
// buttons, for example, 6 entries fit on one page and the page buttons close, while 7 entries open
// them.
void BackgroundPanelHandler::SetPanelButton() {
  const int entries = bagPresenter_->GetBgVarietyAmount(currentSelectedSlotType_);
  const int buttons = bagPresenter_->GetPageButtonAmount();
  // Every opening and tab starts on the first page: a page left from a longer list may not exist here.
  pageIndexHolder_->SetIndexRange(buttons, entries);
  if (buttons < entries) {
    bagPresenter_->OpenPageButton();
    bagPresenter_->RegisterClickPrevPageButton([this] {
      pageIndexHolder_->Prev();
      RefreshPage_();
    });
    bagPresenter_->RegisterClickNextPageButton([this] {
      pageIndexHolder_->Next();
      RefreshPage_();
    });
  } else {
    bagPresenter_->ClosePageButton();
  }
  bagPresenter_->RegisterClickCancelButton([this] { ClickCancelEvent_(); });
  RefreshPage_();
}

// Maps the buttons to a window of the list. With 6 buttons, page 2 and 14 entries, first is 12:
// buttons 0 and 1 show entries 12 and 13, and buttons 2 to 5 are closed.
void BackgroundPanelHandler::RefreshPage_() {
  const std::vector<BackgroundBagDefinition> list = bagPresenter_->GetBag(currentSelectedSlotType_);
  const int buttons = bagPresenter_->GetPageButtonAmount();
  const int first = pageIndexHolder_->GetCurrentIndex() * buttons;
  const int inSlot = SlotObject_();
  for (int button = 0; button < buttons; ++button) {
    const int index = first + button;
    if (index >= static_cast<int>(list.size())) {
      bagPresenter_->CloseBgButton(button);
      continue;
    }
    const BackgroundBagDefinition& entry = list[static_cast<std::size_t>(index)];
    bagPresenter_->OpenBgButton(button);
    bagPresenter_->SetBgAmount(button, entry.objectAmount);
    bagPresenter_->SetBgSprite(button, settingView_->GetSprite(entry.objectId));
    // Copied out because the list is local to this call, while the click handler runs later.
    const int objectId = entry.objectId;
    bagPresenter_->RegisterClickBgButton(button,
                                         [this, objectId, button] { EquipObject_(objectId, button); });
    // Both branches are needed: a button is reused across pages, so one that showed the equipped
    // object before must lose its highlight when it shows another.
    if (objectId == inSlot) {
      bagPresenter_->SelectedBg(button);
    } else {
      bagPresenter_->UnselectBg(button);
    }
  }
}

// Rewrites only the amounts of the visible page and leaves sprites, handlers and highlights alone,
// which is why an equip can call it without losing the selection it has just set.
void BackgroundPanelHandler::ResetBgAmount_() {
  const std::vector<BackgroundBagDefinition> list = bagPresenter_->GetBag(currentSelectedSlotType_);
  const int buttons = bagPresenter_->GetPageButtonAmount();
  if (buttons <= 0) return;
  const int first = pageIndexHolder_->GetCurrentIndex() * buttons;
  for (int index = first; index < first + buttons && index < static_cast<int>(list.size()); ++index)
    bagPresenter_->SetBgAmount(index % buttons, list[static_cast<std::size_t>(index)].objectAmount);
}

// Swaps the slot's object for one from the bag. With 1000 in the slot and one 1002 left, a click
// on 1002 takes that one out of the bag, puts 1000 back and stores 1002 for the slot. Equipping
// the object that already stands there takes one and returns one, so its amount ends where it
// began.
void BackgroundPanelHandler::EquipObject_(int objectId, int button) {
  // None left: the slot keeps what stands there.
  if (!bagPresenter_->DecreaseBackground(objectId).availableTakeOffBg) return;
  // Read before SetSlotBackground overwrites the entry; afterwards the object to give back would
  // no longer be known.
  const int old = SlotObject_();
  factory_->BuildBgInSlot(currentSelectedSlotId_, objectId);
  if (old != noneBackgroundId_) bagPresenter_->AddBackground(old, 1);
  bagPresenter_->UnselectAllButton();
  bagPresenter_->SelectedBg(button);
  // The amounts are refreshed after both bag changes, so the page shows the returned object's new
  // count as well as the taken one's.
  slotPresenter_->SetSlotBackground({objectId, currentSelectedSlotId_});
  ResetBgAmount_();
  petRoomBlock_->Show();
  // The timer sits in this handler's own invoker and hides the block after kEquipBlockSeconds of
  // time passed to OnUpdate.
  eventInvoker_.Invoke(std::make_shared<GameFramework::Timer::TimeEvent>(
      GameFramework::Timer::Action([this] { petRoomBlock_->Hide(); }), kEquipBlockSeconds));
}

void BackgroundPanelHandler::ClickCancelEvent_() {
  ResetPanel_();
  const int old = SlotObject_();
  // Cancelling a slot that is already empty returns nothing, so repeated clicks cannot add objects
  // to the bag.
  if (old != noneBackgroundId_) bagPresenter_->AddBackground(old, 1);
  factory_->BuildBgInSlot(currentSelectedSlotId_, noneBackgroundId_);
  slotPresenter_->SetSlotBackground({noneBackgroundId_, currentSelectedSlotId_});
  ResetBgAmount_();
}

BackgroundBagSetter::BackgroundBagSetter(std::shared_ptr<BackgroundBagPresenter> bagPresenter,
                                         std::shared_ptr<SlotBackgroundPresenter> slotPresenter,
                                         std::shared_ptr<FacilityHintViewHandler> hintViewHandler,
                                         std::shared_ptr<InstallPlayerSceneObjectHandler> installHandler,
                                         std::shared_ptr<BackgroundPanelHandler> panelHandler,
                                         std::shared_ptr<RotateFacilityPresenter> rotatePresenter,
                                         std::shared_ptr<BackgroundStorePresenter> storePresenter)
    : bagPresenter_(std::move(bagPresenter)),
      slotPresenter_(std::move(slotPresenter)),
      hintViewHandler_(std::move(hintViewHandler)),
      installHandler_(std::move(installHandler)),
      panelHandler_(std::move(panelHandler)),
      rotatePresenter_(std::move(rotatePresenter)),
      storePresenter_(std::move(storePresenter)) {}

BackgroundBagSetter::~BackgroundBagSetter() = default;

// Has to run once, before a panel opens. Without the slot entries SetSlotBackground ignores each
// write, and an equipped object would leave the bag without being recorded.
void BackgroundBagSetter::SetUp() {
  bagPresenter_->RegisterClickExitButton([this] { ClickExitButton_(); });
  bagPresenter_->RegisterClickShopButton([this] { storePresenter_->Show(); });
  for (int type = 0; type < kBackgroundObjectTypeAmount; ++type) {
    // The tab's index is also its BackgroundObjectType value, so the enum's order and the order of
    // the tab buttons must match.
    bagPresenter_->RegisterClickPageMarkButton(
        type, [this, type] { panelHandler_->OpenBgPage(static_cast<BackgroundObjectType>(type)); });
  }
  std::vector<SlotBackgroundInfo> slots;
  // Pushed in ascending order so that position and slot id agree, as SetSlotBackground relies on.
  for (int slot = 0; slot < kBackgroundSlotAmount; ++slot) slots.push_back({-1, slot});
  slotPresenter_->SetSlotBackgroundInfo(slots);
}

// Only the slot's final state is sent, however many objects were tried while the panel was open.
void BackgroundBagSetter::ClickExitButton_() {
  bagPresenter_->Hide();
  hintViewHandler_->OpenHomePage();
  rotatePresenter_->HIde();
  const int slot = panelHandler_->GetCurrentSelectedSlotId();
  const auto inSlot = slotPresenter_->GetSlotBackground(slot);
  GameNetwork::SceneObjectInstallData data;
  // The panel counts slots across the whole room, while the install data wants an area and a slot
  // inside it, so the number is split in two here.
  data.AreaID = BackgroundSlotArea(slot);
  data.SlotID = BackgroundSlotSlot(slot);
  // An empty slot is sent as -1, which is how removing an object reaches the install handler.
  data.TargetObjectID = inSlot ? inSlot->objectId : -1;
  data.Angle = rotatePresenter_->GetRotateFacilityAngle();
  installHandler_->Install(data);
}

ENGINE_DI_FACTORY(BackgroundPanelHandler)
ENGINE_DI_FACTORY(BackgroundBagSetter)

}  // namespace GameLogic::FacilitySystem
