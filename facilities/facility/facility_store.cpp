/*
 * Lists the facilities of the catalogue as rows with price and remaining stock, and sells them.
 * FacilityStoreSetter fills the rows and takes the clicks; once the currency check succeeds,
 * PurchaseFacilityManager adds the object, fetches the owned list again and then redraws the row.
 * A row keeps the index it was built with, while the model's sort order decides where it stands,
 * so sold out rows can sink to the end under a cover without disturbing the handlers.
 * FacilityConditionalCommandTrigger grants a facility through the same add and refresh steps, but
 * without a charge or a tip.
 */
#include "facilities/facility/facility_store.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/container/factory.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/graphics.h"
#include "facilities/build_facility_setting_table.h"
#include "facilities/facility/facility_bag.h"
#include "facilities/facility/facility_hints.h"
#include "facilities/facility/facility_mode.h"
#include "facilities/facility/facility_panel.h"
#include "facilities/facility/owned_scene_objects.h"
#include "facilities/facility_queue_commands.h"
#include "framework/audio/audio_clips.h"
#include "framework/localization/localization_text_handler.h"
#include "framework/logging/game_logger.h"
#include "framework/toolkit/object_checker.h"
#include "network/serverdata/persistent_data_steps.h"
#include "slotgame/currency/game_currency_displayer.h"
#include "ui/currency/consume_currency.h"
#include "ui/network/pet_room_block.h"
#include "ui/tips/tip_presenters.h"
#include "ui/widgets/ui_button_view.h"

namespace GameLogic::FacilitySystem {

using GameFramework::ObjectChecker;

namespace {

// The two payment types the store can charge. OnBuy_ ignores a click on a row of another type, and
// SetUp uses the same number as the index of the payment icon.
constexpr int kPaySilverVine = 4;
constexpr int kPayDiamond = 1;

// Every "{0}" of a localized pattern becomes the value.
std::string FillFirstArgument(const std::string& pattern, const std::string& value) {
  std::string filled;
  std::size_t from = 0;
  // With the pattern "Got {0}!" and the value "Bed", the marker is found at 4, "Got Bed" is
  // collected and the search goes on at 7; the tail "!" is added after the loop. The search runs
  // over the pattern only, so a "{0}" inside the value is left as it is.
  for (std::size_t at; (at = pattern.find("{0}", from)) != std::string::npos; from = at + 3)
    filled += pattern.substr(from, at - from) + value;
  return filled + pattern.substr(from);
}

}  // namespace

// The parts have to be set before this runs. The button is set up here, ahead of the click
// registration, and the cover starts hidden so that the row counts as available until
// CheckOpenBlock finds otherwise.
void FacilityStoreInfo::SetUpHook_() {
  ObjectChecker::CheckNull(parts_.buyButton);
  ObjectChecker::CheckNull(parts_.facilityImage);
  ObjectChecker::CheckNull(parts_.consumeTypeImage);
  ObjectChecker::CheckNull(parts_.facilityConsumableText);
  ObjectChecker::CheckNull(parts_.avlFacilityAmount);
  ObjectChecker::CheckNull(parts_.facilityCostAmount);
  ObjectChecker::CheckNull(parts_.blockObject);
  parts_.buyButton->SetUp();
  parts_.blockObject->SetActive(false);
}

Engine::Subscription FacilityStoreInfo::RegisterOnClickBuyButtonEvent(std::function<void()> action) {
  return parts_.buyButton->RegisterOnClick(std::move(action));
}

// Only the height in the list changes; x stays as the row has it, whatever the given position
// says.
void FacilityStoreInfo::SetRectPosition(Engine::Vector2 position) {
  rectTransform_->SetAnchoredPosition({rectTransform_->AnchoredPosition().x, position.y});
}

void FacilityStoreInfo::SetFacilityImage(const Engine::Sprite& sprite) {
  parts_.facilityImage->SetSprite(sprite);
}
void FacilityStoreInfo::SetConsumeTypeImage(const Engine::Sprite& sprite) {
  parts_.consumeTypeImage->SetSprite(sprite);
}
void FacilityStoreInfo::SetFacilityConsumableText(const std::string& text) {
  parts_.facilityConsumableText->SetText(text);
}
void FacilityStoreInfo::SetAvlFacilityAmount(int amount) {
  parts_.avlFacilityAmount->SetText(std::to_string(amount));
}
void FacilityStoreInfo::SetFacilityCostAmount(int amount) {
  parts_.facilityCostAmount->SetText(std::to_string(amount));
}
void FacilityStoreInfo::OpenBlock() { parts_.blockObject->SetActive(true); }
// The cover's active state is also the record that the row has been handled as sold out; there is
// no separate flag to keep in step with it.
bool FacilityStoreInfo::IsBlockOpen() const { return parts_.blockObject->ActiveSelf(); }

Engine::ObjectTemplate FacilityStoreInfoTemplate() {
  // The function runs for each row that is instantiated, so every row gets its own children. Parts
  // are handed over at the end, when all the pointers that SetUpHook_ checks are filled in.
  return Engine::ObjectTemplate("FacilityStoreInfo", [](Engine::GameObject& object) {
    auto* view = object.AddComponent<FacilityStoreInfo>();
    auto* rect = object.AddComponent<Engine::RectTransform>();
    rect->SetSizeDelta({600, 256});
    view->SetRectTransform(rect);
    FacilityStoreInfo::Parts parts;
    parts.buyButton = GameUI::CreateUIButton(object, "buyButton_");
    // Pictures and labels let touches through, so that they do not get in the way of the buy
    // button they share the row with.
    auto image = [&object](const char* name) {
      auto* image = object.CreateChild(name).AddComponent<Engine::UI::Image>();
      image->SetRaycastTarget(false);
      return image;
    };
    auto text = [&object](const char* name) {
      auto* text = object.CreateChild(name).AddComponent<Engine::UI::Text>();
      text->SetRaycastTarget(false);
      return text;
    };
    parts.facilityImage = image("facilityImage_");
    parts.consumeTypeImage = image("consumeTypeImage_");
    parts.facilityConsumableText = text("facilityConsumableText_");
    parts.avlFacilityAmount = text("avlFacilityAmount_");
    parts.facilityCostAmount = text("facilityCostAmount_");
    // The cover takes the touches meant for the row's button.
    Engine::GameObject& block = object.CreateChild("blockObject_");
    // Anchors from corner to corner stretch the cover over the whole row. Its image, unlike those
    // made by the helper above, does not switch raycasts off, because catching touches is its
    // purpose.
    block.AddComponent<Engine::RectTransform>()->SetAnchors({0, 0}, {1, 1});
    block.AddComponent<Engine::UI::Image>();
    parts.blockObject = &block;
    view->SetParts(parts);
  });
}

void FacilityStoreView::SetUpHook_() {
  ObjectChecker::CheckNull(parts_.backButton);
  ObjectChecker::CheckNull(parts_.contentRectTransform);
  // The template is held by value and has no pointer to check, so an empty one is reported by
  // passing a null to the same checker.
  if (!parts_.facilityStoreInfoBaseTemplate) ObjectChecker::CheckNull(static_cast<const void*>(nullptr));
  parts_.backButton->SetUp();
  // The store starts hidden. The qualified call runs the base class's Hide directly, even if a
  // derived view overrides it.
  ScreenViewBase::Hide();
}

// Creates the rows from top to bottom and returns them by row index. The position of each place is
// appended to the caller's list, which SortStoreRows needs later to move rows between the same
// places.
std::vector<FacilityStoreInfo*> BuildStoreRows(const Engine::ObjectTemplate& rowTemplate,
                                               Engine::RectTransform& content, int amount, float pitch,
                                               const std::string& name,
                                               std::vector<Engine::Vector2>& places) {
  std::vector<FacilityStoreInfo*> rows;
  for (int i = 0; i < amount; ++i) {
    // Rows run downwards from the top: with a pitch of 100, row 0 is at y = 0 and row 2 at y =
    // -200.
    const Engine::Vector2 place{0, -static_cast<float>(i) * pitch};
    places.push_back(place);
    Engine::GameObject& row = rowTemplate.Instantiate(content.GetGameObject());
    row.SetName(fmt::format("{}{}", name, i));
    auto* view = row.GetComponent<FacilityStoreInfo>();
    ObjectChecker::CheckNull(view);
    // Set up before the row is returned, since callers register on its button straight away and
    // that button is set up in there.
    view->SetUp();
    view->SetRectPosition(place);
    rows.push_back(view);
  }
  return rows;
}

// Each entry of the order is a row index, and its position in the list is the place that row
// takes. The order 0, 2, 1 puts row 2 in the second place and row 1 in the third. The list of rows
// itself is not rearranged, so indexes held by click handlers stay valid.
void SortStoreRows(const std::vector<FacilityStoreInfo*>& rows, const std::vector<Engine::Vector2>& places,
                   const std::vector<int>& order, const std::string& name) {
  // Stops at the shorter of the two lists, so a surplus entry in either is ignored. A row index
  // outside the rows throws from at().
  for (std::size_t place = 0; place < order.size() && place < places.size(); ++place) {
    FacilityStoreInfo& row = *rows.at(static_cast<std::size_t>(order[place]));
    row.SetRectPosition(places[place]);
    row.GetGameObject().SetName(fmt::format("{}{}", name, place));
    // Name and sibling index follow the place, so that the hierarchy shows the rows in the order
    // seen on screen.
    row.GetTransform().SetSiblingIndex(static_cast<int>(place));
  }
}

// Meant to be called once per view: the content height is worked out from this amount alone, while
// the new rows are appended to those already there. The width of the content is kept.
void FacilityStoreView::BuildFacilityStoreInfo(int amount) {
  auto* content = parts_.contentRectTransform;
  content->SetSizeDelta({content->SizeDelta().x, ContentHeight_(amount)});
  const auto rows = BuildRows_(parts_.facilityStoreInfoBaseTemplate, *content, amount, "FacilityStoreInfo");
  rows_.insert(rows_.end(), rows.begin(), rows.end());
}

Engine::Subscription FacilityStoreView::RegisterOnClickBackButtonEvent(std::function<void()> action) {
  return parts_.backButton->RegisterOnClick(std::move(action));
}
Engine::Subscription FacilityStoreView::RegisterOnClickBuyFacilityButtonEvent(int index,
                                                                              std::function<void()> action) {
  return GetRow(index).RegisterOnClickBuyButtonEvent(std::move(action));
}
void FacilityStoreView::SetFacilityConsumableText(int index, const std::string& text) {
  GetRow(index).SetFacilityConsumableText(text);
}
void FacilityStoreView::SetFacilityImage(int index, const Engine::Sprite& sprite) {
  GetRow(index).SetFacilityImage(sprite);
}
void FacilityStoreView::SetFacilityConsumeTypeImage(int index, const Engine::Sprite& sprite) {
  GetRow(index).SetConsumeTypeImage(sprite);
}
void FacilityStoreView::SetAvlFacilityAmount(int index, int amount) {
  GetRow(index).SetAvlFacilityAmount(amount);
}
void FacilityStoreView::SetFacilityCostAmount(int index, int amount) {
  GetRow(index).SetFacilityCostAmount(amount);
}

void FacilityStoreView::RefreshButtonSort(const std::vector<int>& order) {
  SortRows_(order, "FacilityStoreInfo");
}

void FacilityStoreView::PlayClickBackButtonSound() { Play_(GameFramework::Audio::SoundClip::No); }
void FacilityStoreView::PlayOpenWindowSound() { Play_(GameFramework::Audio::SoundClip::ScaleUI); }

Engine::ObjectTemplate FacilityStoreViewTemplate() {
  return Engine::ObjectTemplate("FacilityStoreView", [](Engine::GameObject& object) {
    auto* view = object.AddComponent<FacilityStoreView>();
    auto* rect = object.AddComponent<Engine::RectTransform>();
    rect->SetAnchors({0, 0}, {1, 1});
    view->SetRectTransform(rect);
    // The store covers the home page it opens over.
    object.AddComponent<Engine::UI::Image>();
    FacilityStoreView::Parts parts;
    parts.facilityStoreInfoBaseTemplate = FacilityStoreInfoTemplate();
    auto* back = GameUI::CreateUIButton<GameUI::UIButtonTextView>(object, "backButton_");
    back->GetGameObject().AddComponent<Engine::RectTransform>()->SetAnchoredPosition({-420, 560});
    parts.backButton = back;
    auto* content = object.CreateChild("contentRectTransform_").AddComponent<Engine::RectTransform>();
    // The height is zero until BuildFacilityStoreInfo knows how many rows there are.
    content->SetSizeDelta({600, 0});
    parts.contentRectTransform = content;
    view->SetParts(std::move(parts));
  });
}

// Takes a row index, not a facility id. Moving 1 in 0, 1, 2, 3 gives 0, 2, 3, 1: the others keep
// their order, and rows moved one after another end up in the order they were moved. An index not
// in the list changes nothing. The screen follows only when the rows are sorted again.
void FacilityStoreModel::MoveFacilityIdLast(int rowIndex) {
  auto at = std::find(sortOrder_.begin(), sortOrder_.end(), rowIndex);
  if (at == sortOrder_.end()) return;
  sortOrder_.erase(at);
  sortOrder_.push_back(rowIndex);
}

void FacilityStorePresenter::SetUp() {
  // The handler reads onBack_ at the time of the click, so it can be registered after SetUp, as
  // FacilityStoreSetter does, but it has to be there before the button is first used.
  backSubscription_ = view_->RegisterOnClickBackButtonEvent([this] {
    view_->PlayClickBackButtonSound();
    onBack_();
  });
}

void FacilityStorePresenter::BuildFacilityStoreInfo(int amount) {
  view_->BuildFacilityStoreInfo(amount);
  // The order restarts as the identity, so three rows give 0, 1, 2 and each row stands where it
  // was built until one sells out.
  model_->sortOrder_.clear();
  for (int i = 0; i < amount; ++i) model_->sortOrder_.push_back(i);
}

void FacilityStorePresenter::RegisterOnClickBuyFacilityButtonEvent(int index, std::function<void()> action) {
  // One subscription per row is collected here, so registering a row does not replace the one
  // before it.
  buySubscriptions_.push_back(view_->RegisterOnClickBuyFacilityButtonEvent(index, std::move(action)));
}

void FacilityStorePresenter::Open() {
  view_->PlayOpenWindowSound();
  view_->Show();
}

void FacilityStorePresenter::Close() { view_->Hide(); }

void EnterFacilityStoreView::SetUpHook_() {
  ObjectChecker::CheckNull(enterFacilityStoreButtonView_);
  enterFacilityStoreButtonView_->SetUp();
  // The button into the store also starts hidden and has to be shown from outside this hook.
  ScreenViewBase::Hide();
}

Engine::Subscription EnterFacilityStoreView::RegisterOnClickEnterButton(std::function<void()> action) {
  return enterFacilityStoreButtonView_->RegisterOnClick(std::move(action));
}

Engine::ObjectTemplate EnterFacilityStoreViewTemplate() {
  return Engine::ObjectTemplate("EnterFacilityStoreView", [](Engine::GameObject& object) {
    auto* view = object.AddComponent<EnterFacilityStoreView>();
    auto* rect = object.AddComponent<Engine::RectTransform>();
    rect->SetAnchoredPosition({420, 560});
    view->SetRectTransform(rect);
    view->SetEnterButton(GameUI::CreateUIButton(object, "enterFacilityStoreButtonView_"));
  });
}

void EnterFacilityStorePresenter::SetUp() {
  enterSubscription_ = view_->RegisterOnClickEnterButton([this] {
    view_->PlayClickSound();
    onEnter_();
  });
}

PurchaseFacilityManager::PurchaseFacilityManager(
    std::shared_ptr<GameNetwork::IGetSceneObjectDefineTableProtocolHolder> catalogue,
    std::shared_ptr<GetPlayerOwnedFacilityInfoProtocolHolder> ownedFacilities,
    std::shared_ptr<GameUI::IPetRoomBlock> petRoomBlock,
    std::shared_ptr<AddPlayerSceneObjectQueueCommand> add,
    std::shared_ptr<GetPlayerOwnedFacilityInfoQueueCommand> ownedRefresh,
    std::shared_ptr<AddPlayerSceneObjectProtocolHolder> addHolder,
    std::shared_ptr<GameUI::SimpleTipViewPresenter> simpleTipViewPresenter,
    std::shared_ptr<GameFramework::LocalizationTextHandler> localizationTextHandler,
    std::shared_ptr<BuildFacilitySettingTable> settingTable,
    std::shared_ptr<FacilityBagPresenter> bagPresenter,
    std::shared_ptr<FacilityStorePresenter> storePresenter,
    std::shared_ptr<NewFacilityHintHandler> newFacilityHintHandler,
    std::shared_ptr<FacilityPanelHandler> facilityPanelHandler)
    : catalogue_(std::move(catalogue)),
      ownedFacilities_(std::move(ownedFacilities)),
      petRoomBlock_(std::move(petRoomBlock)),
      add_(std::move(add)),
      ownedRefresh_(std::move(ownedRefresh)),
      addHolder_(std::move(addHolder)),
      simpleTipViewPresenter_(std::move(simpleTipViewPresenter)),
      localizationTextHandler_(std::move(localizationTextHandler)),
      settingTable_(std::move(settingTable)),
      bagPresenter_(std::move(bagPresenter)),
      storePresenter_(std::move(storePresenter)),
      newFacilityHintHandler_(std::move(newFacilityHintHandler)),
      facilityPanelHandler_(std::move(facilityPanelHandler)) {}

PurchaseFacilityManager::~PurchaseFacilityManager() = default;

// With a capacity of 3 and 1 owned, 2 remain. The result is as fresh as the owned list, which is
// why the purchase fetches that list before it asks again. It drops below zero if more are owned
// than the capacity allows, so callers compare with zero instead of testing for equality.
int PurchaseFacilityManager::GetRemainFacilityAmount(int objectId) const {
  return catalogue_->GetMaxCapacity(objectId) - ownedFacilities_->GetPlayerOwnedAmount(objectId);
}

// Covers a row whose stock has run out and moves it to the end of the order. A row already covered
// is left alone: if row 3 sold out before row 1, the order ends in 3, 1, and moving them again on
// each refresh would turn that into 1, 3. The caller has to call RefreshButtonSort afterwards to
// make the move visible.
void PurchaseFacilityManager::CheckOpenBlock(int rowIndex, int objectId) {
  if (GetRemainFacilityAmount(objectId) > 0 || storePresenter_->IsBlockOpen(rowIndex)) return;
  storePresenter_->OpenBlock(rowIndex);
  storePresenter_->MoveFacilityIdLast(rowIndex);
}

// Runs after the payment has gone through. The room is blocked from here until OnOwnedRefreshed_,
// across both the add and the refresh of the owned list.
void PurchaseFacilityManager::BuyFacility(int objectId) {
  petRoomBlock_->Show();
  add_->SetObjectId(objectId);
  // Registered before Execute, so that the answer finds its handler even if it comes at once.
  added_ = add_->RegisterOnEndOfExecuted([this] { OnAdded_(); });
  add_->Execute();
}

// The object has been added. The tip takes its name from buyObjectId_, which has to be the
// facility just bought, while the bag uses the id kept by the add command's holder. The row is not
// touched yet, because the remaining amount still rests on the old owned list.
void PurchaseFacilityManager::OnAdded_() {
  const std::string pattern = localizationTextHandler_->GetTextByKey("PurchaseSuccess_1");
  simpleTipViewPresenter_->SetTitle(FillFirstArgument(pattern, settingTable_->GetName(buyObjectId_)));
  simpleTipViewPresenter_->Open();
  bagPresenter_->AddFacility(addHolder_->GetObjectID(), 1);
  refreshed_ = ownedRefresh_->RegisterOnEndOfExecuted([this] { OnOwnedRefreshed_(); });
  ownedRefresh_->Execute();
}

void PurchaseFacilityManager::OnOwnedRefreshed_() {
  // The owned list now includes the purchase. If the capacity is 3 and 2 were owned before, this
  // shows 0, and the check below then covers the row and moves it last.
  storePresenter_->SetAvlFacilityAmount(buyButtonIndex_, GetRemainFacilityAmount(buyObjectId_));
  CheckOpenBlock(buyButtonIndex_, buyObjectId_);
  newFacilityHintHandler_->WriteNewFacility(buyObjectId_);
  facilityPanelHandler_->InitializeFacilityBagContent();
  // Has to come after CheckOpenBlock, which may have changed the order that is applied here.
  storePresenter_->RefreshButtonSort();
  // The block goes last, so the player gets the room back only when store, hint and bag panel have
  // been updated.
  petRoomBlock_->Hide();
}

FacilityStoreSetter::FacilityStoreSetter(
    std::shared_ptr<FacilityStorePresenter> presenter,
    std::shared_ptr<GameNetwork::IGetSceneObjectDefineTableProtocolHolder> catalogue,
    std::shared_ptr<PurchaseFacilityManager> purchaseFacilityManager,
    std::shared_ptr<BuildFacilitySettingTable> settingTable,
    std::shared_ptr<GameUI::SpriteWareHouse> paymentSprites,
    std::shared_ptr<GameFramework::LocalizationTextHandler> localizationTextHandler,
    std::shared_ptr<LittlePirrinGame::GameCurrencyDisplayer> currencyDisplayer,
    std::shared_ptr<TouchFacilityButtonSwitcher> touchFacilityButtonSwitcher,
    std::shared_ptr<GameUI::ConsumeCurrencyChecker> consumeCurrencyChecker,
    std::shared_ptr<PlayerOwnedFacilityInfoInitializer> ownedInitializer)
    : presenter_(std::move(presenter)),
      catalogue_(std::move(catalogue)),
      purchaseFacilityManager_(std::move(purchaseFacilityManager)),
      settingTable_(std::move(settingTable)),
      paymentSprites_(std::move(paymentSprites)),
      localizationTextHandler_(std::move(localizationTextHandler)),
      currencyDisplayer_(std::move(currencyDisplayer)),
      touchFacilityButtonSwitcher_(std::move(touchFacilityButtonSwitcher)),
      consumeCurrencyChecker_(std::move(consumeCurrencyChecker)),
      ownedInitializer_(std::move(ownedInitializer)) {}

FacilityStoreSetter::~FacilityStoreSetter() = default;

// Needs the catalogue and the owned list to be loaded, since row count, prices and remaining
// amounts are read from them here. The rows are built before the loop because each call in it
// addresses a row by index.
void FacilityStoreSetter::SetUp() {
  presenter_->SetUp();
  presenter_->BuildFacilityStoreInfo(catalogue_->GetFacilityAmount());
  presenter_->RegisterOnClickBackButtonEvent([this] { OnBack_(); });
  const auto defines = catalogue_->GetSortedFacilityObjectDefines();
  const std::string label = localizationTextHandler_->GetTextByKey("Remain") + ":";
  // Filled in step with the rows, so that entry i is the object sold by row i. RefreshFacilityRows
  // depends on this match.
  rowObjectIds_.clear();
  for (int i = 0; i < static_cast<int>(defines.size()); ++i) {
    // A copy, which the click handler below copies again: the handler outlives this function, and
    // the local list of defines does not.
    const GameNetwork::SceneObjectDefine define = defines[static_cast<std::size_t>(i)];
    rowObjectIds_.push_back(define.ObjectID);
    presenter_->RegisterOnClickBuyFacilityButtonEvent(i, [this, i, define] { OnBuy_(i, define); });
    presenter_->SetFacilityConsumableText(i, label);
    presenter_->SetFacilityCostAmount(i, define.Price);
    presenter_->SetAvlFacilityAmount(i, purchaseFacilityManager_->GetRemainFacilityAmount(define.ObjectID));
    presenter_->SetFacilityImage(i, settingTable_->GetSprite(define.ObjectID));
    // The payment type is used as an index into the icons, so it is checked against both ends
    // first. With 5 icons, 0 to 4 pass. For another type the error is logged and the row goes
    // without an icon, but the rest of its setup still runs.
    if (define.PaymentType >= 0 && define.PaymentType < paymentSprites_->GetTotalCounts()) {
      presenter_->SetFacilityConsumeTypeImage(i, paymentSprites_->GetSprite(define.PaymentType));
    } else {
      Logging::GameLogger::Log(Logging::LogLevelEnum::Error,
                               fmt::format("No payment icon for payment type {} of facility {}.",
                                           define.PaymentType, define.ObjectID));
    }
    // A facility owned up to its capacity is covered from the start.
    purchaseFacilityManager_->CheckOpenBlock(i, define.ObjectID);
  }
  // Sorting once after the loop is enough, as CheckOpenBlock only changes the order in the model.
  presenter_->RefreshButtonSort();
  // Ownership can also change outside the store, so the rows are brought up to date whenever the
  // bag is rebuilt.
  rebuilt_ = ownedInitializer_->RegisterOnBagRebuiltEvent([this] { RefreshFacilityRows(); });
}

// Only stock and covers are renewed; label, price and pictures depend on the catalogue and stay as
// SetUp left them.
void FacilityStoreSetter::RefreshFacilityRows() {
  for (int i = 0; i < static_cast<int>(rowObjectIds_.size()); ++i) {
    const int objectId = rowObjectIds_[static_cast<std::size_t>(i)];
    presenter_->SetAvlFacilityAmount(i, purchaseFacilityManager_->GetRemainFacilityAmount(objectId));
    purchaseFacilityManager_->CheckOpenBlock(i, objectId);
  }
  presenter_->RefreshButtonSort();
}

// The sound answers the touch itself, so it plays even when the checks below end the purchase.
void FacilityStoreSetter::OnBuy_(int rowIndex, const GameNetwork::SceneObjectDefine& define) {
  presenter_->PlayBuyButtonSound();
  // Stock a grant took since the row was drawn is not sold again.
  if (purchaseFacilityManager_->GetRemainFacilityAmount(define.ObjectID) <= 0) return;
  // Returns before anything is registered or charged. Past this line the type is one of the two,
  // so the else branch further down can only mean diamonds.
  if (define.PaymentType != kPaySilverVine && define.PaymentType != kPayDiamond) return;
  const int objectId = define.ObjectID;
  // The facility is requested only from this callback, so nothing is added unless the charge
  // succeeds. It is registered before the charge starts and takes the id by value, because define
  // is a reference that belongs to the caller.
  consumeCurrencyChecker_->RegisterOnConsumeSuccess(
      [this, objectId] { purchaseFacilityManager_->BuyFacility(objectId); });
  const std::string name = settingTable_->GetName(objectId);
  if (define.PaymentType == kPaySilverVine) {
    consumeCurrencyChecker_->ConsumeSilverVineWithItem(define.Price, name);
  } else {
    consumeCurrencyChecker_->ConsumeDiamondWithItem(define.Price, name);
  }
  purchaseFacilityManager_->SetFacilityStatus(objectId, rowIndex);
}

// Leaves the store: currency display and store are put away before the area buttons of the room
// can be touched again.
void FacilityStoreSetter::OnBack_() {
  currencyDisplayer_->HideAllCurrency();
  presenter_->Close();
  touchFacilityButtonSwitcher_->EnableAllAreaTriggerButton();
}

FacilityConditionalCommandTrigger::FacilityConditionalCommandTrigger(
    std::shared_ptr<AddPlayerSceneObjectQueueCommand> add,
    std::shared_ptr<GetPlayerOwnedFacilityInfoQueueCommand> ownedRefresh,
    std::shared_ptr<PlayerOwnedFacilityInfoInitializer> ownedInitializer,
    std::shared_ptr<AddFacilityRequestPackageHolder> requestHolder)
    : add_(std::move(add)),
      ownedRefresh_(std::move(ownedRefresh)),
      ownedInitializer_(std::move(ownedInitializer)),
      requestHolder_(std::move(requestHolder)) {}

FacilityConditionalCommandTrigger::~FacilityConditionalCommandTrigger() = default;

// Adds a facility without payment in a chain of steps: add, fetch the owned list, rebuild the
// owned info, then report success. One callback is stored at a time, so a second request should
// wait for the first to finish, or it replaces that callback.
void FacilityConditionalCommandTrigger::RequestAddFacility(int facilityId,
                                                           std::function<void()> requestSuccessEvent) {
  requestSuccessEvent_ = std::move(requestSuccessEvent);
  requestHolder_->SetFacilityId(facilityId);
  add_->SetObjectId(facilityId);
  added_ = add_->RegisterOnEndOfExecuted([this] {
    // Registered only once the add has been answered, so that the refresh handled here is the one
    // started just below and already contains the new facility.
    refreshed_ = ownedRefresh_->RegisterOnEndOfExecuted([this] {
      // Goes before the callback, so that whoever asked for the facility finds the owned info
      // already rebuilt.
      ownedInitializer_->InitializePlayerOwnedFacilityInfo();
      // The callback is optional; an empty one is skipped, because calling an empty std::function
      // throws.
      if (requestSuccessEvent_) requestSuccessEvent_();
    });
    ownedRefresh_->Execute();
  });
  add_->Execute();
}

ENGINE_DI_FACTORY(FacilityStoreModel)
ENGINE_DI_FACTORY(FacilityStorePresenter)
ENGINE_DI_FACTORY(EnterFacilityStorePresenter)
ENGINE_DI_FACTORY(PurchaseFacilityManager)
ENGINE_DI_FACTORY(FacilityStoreSetter)
ENGINE_DI_FACTORY(AddFacilityRequestPackageHolder)
ENGINE_DI_FACTORY(FacilityConditionalCommandTrigger)

}  // namespace GameLogic::FacilitySystem
