/*
 * Shows the background store and carries a purchase through to the bag. The setter builds one row
 * per catalogue entry; a tab switch later only hides, shows and reorders those rows, so a row
 * number stays tied to its object. The presenter's sort order decides which rows are visible and
 * in what sequence, and changes to it appear only after RefreshButtonSort. A purchase runs from
 * OnBuy_ through the currency checker to the updater, which executes the add command, then the
 * owned-objects refresh, and then redraws panel and store.
 */
#include "facilities/backgrounds/background_store.h"

#include <fmt/format.h>

#include <algorithm>
#include <string>

#include "engine/container/factory.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/graphics.h"
#include "facilities/background_bag.h"
#include "facilities/backgrounds/background_objects.h"
#include "facilities/backgrounds/background_panel.h"
#include "facilities/facility/facility_store.h"
#include "facilities/facility/owned_scene_objects.h"
#include "facilities/facility_queue_commands.h"
#include "framework/localization/localization_text_handler.h"
#include "framework/logging/game_logger.h"
#include "framework/toolkit/object_checker.h"
#include "network/serverdata/persistent_data_steps.h"
#include "petroom/pet_room_initializers.h"
#include "petroom/pet_room_queue_commands.h"
#include "ui/currency/consume_currency.h"
#include "ui/network/pet_room_block.h"
#include "ui/widgets/ui_button_view.h"

namespace GameLogic::FacilitySystem {

using GameFramework::ObjectChecker;

namespace {

// The catalogue numbers its background objects' sets from 20, in catalogue order.
constexpr int kFirstBackgroundSetId = 20;

}  // namespace

void BackgroundStoreView::SetUpHook_() {
  ObjectChecker::CheckNull(rectTransform_);
  ObjectChecker::CheckNull(parts_.backButton);
  ObjectChecker::CheckNull(parts_.contentRectTransform);
  // The template is a value and not a pointer, so its emptiness is turned into a null that
  // CheckNull can report like the other parts.
  if (!parts_.backgroundStoreInfo) ObjectChecker::CheckNull(static_cast<const void*>(nullptr));
  ObjectChecker::CheckListNull(parts_.panelButton);
  // The checks come first because these buttons are dereferenced here. The view then ends its
  // set-up hidden and appears only when it is shown.
  parts_.backButton->SetUp();
  for (auto* tab : parts_.panelButton) tab->SetUp();
  ScreenViewBase::Hide();
}

// Makes the rows for the whole catalogue. Their positions in rows_ are the indexes used by the
// setters below and by the sort order.
void BackgroundStoreView::BuildBgStoreInfo(int amount) {
  ReBuildBgHeight(amount);
  rows_ = BuildRows_(parts_.backgroundStoreInfo, *parts_.contentRectTransform, amount, "BackgroundStoreInfo");
}

void BackgroundStoreView::ReBuildBgHeight(int slotLength) {
  auto* content = parts_.contentRectTransform;
  // Only the height follows the number of rows; the current width is kept.
  content->SetSizeDelta({content->SizeDelta().x, ContentHeight_(slotLength)});
}

Engine::Subscription BackgroundStoreView::RegisterOnClickBackButtonEvent(std::function<void()> action) {
  return parts_.backButton->RegisterOnClick(std::move(action));
}
Engine::Subscription BackgroundStoreView::RegisterOnClickBuyBgButtonEvent(int index,
                                                                          std::function<void()> action) {
  return GetRow(index).RegisterOnClickBuyButtonEvent(std::move(action));
}
Engine::Subscription BackgroundStoreView::RegisterOnClickPanelButtonEvent(int index,
                                                                          std::function<void()> action) {
  // The at call throws for an index outside the tab list, so a tab count that differs from the
  // number of types shows up at registration.
  return parts_.panelButton.at(static_cast<std::size_t>(index))->RegisterOnClick(std::move(action));
}
void BackgroundStoreView::SetBgConsumableText(int index, const std::string& text) {
  GetRow(index).SetFacilityConsumableText(text);
}
void BackgroundStoreView::SetBgImage(int index, const Engine::Sprite& sprite) {
  GetRow(index).SetFacilityImage(sprite);
}
void BackgroundStoreView::SetBgConsumeTypeImage(int index, const Engine::Sprite& sprite) {
  GetRow(index).SetConsumeTypeImage(sprite);
}
void BackgroundStoreView::SetAvlBgAmount(int index, int amount) {
  GetRow(index).SetAvlFacilityAmount(amount);
}
void BackgroundStoreView::SetBgCostAmount(int index, int amount) {
  GetRow(index).SetFacilityCostAmount(amount);
}

// All tabs are unselected first, so at most one is marked. An index out of range leaves none
// marked.
void BackgroundStoreView::SelectPagePanel(int index) {
  for (auto* tab : parts_.panelButton) tab->Unselected();
  if (index >= 0 && index < static_cast<int>(parts_.panelButton.size()))
    parts_.panelButton[static_cast<std::size_t>(index)]->Selected();
}

void BackgroundStoreView::RefreshButtonSort(const std::vector<int>& order) {
  // Only the rows of the open tab are shown.
  for (auto* row : rows_) row->Hide();
  // With six rows and the order 3, 4, 0, rows 1, 2 and 5 stay hidden and the others are shown,
  // then sorted into that sequence.
  for (int row : order) GetRow(row).Show();
  SortRows_(order, "BackgroundStoreInfo");
}

Engine::ObjectTemplate BackgroundStoreViewTemplate() {
  return Engine::ObjectTemplate("BackgroundStoreView", [](Engine::GameObject& object) {
    auto* view = object.AddComponent<BackgroundStoreView>();
    auto* rect = object.AddComponent<Engine::RectTransform>();
    rect->SetAnchors({0, 0}, {1, 1});
    view->SetRectTransform(rect);
    object.AddComponent<Engine::UI::Image>();
    BackgroundStoreView::Parts parts;
    parts.backgroundStoreInfo = FacilityStoreInfoTemplate();
    auto* back = GameUI::CreateUIButton<GameUI::UIButtonTextView>(object, "backButton_");
    back->GetGameObject().AddComponent<Engine::RectTransform>()->SetAnchoredPosition({-420, 560});
    parts.backButton = back;
    auto* content = object.CreateChild("contentRectTransform_").AddComponent<Engine::RectTransform>();
    // The height starts at 0 and is set by ReBuildBgHeight once the number of rows is known.
    content->SetSizeDelta({600, 0});
    parts.contentRectTransform = content;
    for (int type = 0; type < kBackgroundObjectTypeAmount; ++type) {
      auto* tab =
          GameUI::CreateUIButton<GameUI::UIButtonSpriteView>(object, "panelButton_" + std::to_string(type));
      // The tabs stand 200 apart from the left: type 0 at x -300, type 1 at -100, type 2 at 100.
      tab->GetGameObject().AddComponent<Engine::RectTransform>()->SetAnchoredPosition(
          {-300.0f + type * 200, 440});
      tab->SetParts(Engine::Sprite("TabFocus"), Engine::Sprite("TabBlur"),
                    tab->GetGameObject().GetComponent<Engine::UI::Image>());
      // Appended in type order, so panelButton at a type's index is that type's tab, as
      // SelectPagePanel expects.
      parts.panelButton.push_back(tab);
    }
    view->SetParts(std::move(parts));
  });
}

void BackgroundStorePresenter::BuildBgStoreInfo(int amount) {
  view_->BuildBgStoreInfo(amount);
  // Starts the order as 0, 1, 2 and so on, the catalogue's own sequence with every row visible.
  for (int row = 0; row < amount; ++row) model_->sortOrder_.push_back(row);
}

// Replaces the order and resizes the content for that many rows. No row is created or destroyed,
// and nothing moves on screen until RefreshButtonSort.
void BackgroundStorePresenter::ReBuildObjectStoreInfo(const std::vector<int>& rows) {
  model_->sortOrder_ = rows;
  view_->ReBuildBgHeight(static_cast<int>(rows.size()));
}

// Sends a row to the end and keeps the others in sequence: moving row 1 in 0, 1, 2, 3 gives 0, 2,
// 3, 1. A row that is not in the open tab's order is ignored, so it is not brought into a tab it
// does not belong to.
void BackgroundStorePresenter::MoveBgIdList(int row) {
  auto& order = model_->sortOrder_;
  const auto at = std::find(order.begin(), order.end(), row);
  if (at == order.end()) return;
  order.erase(at);
  order.push_back(row);
}

void BackgroundStorePresenter::RegisterOnClickBackButtonEvent(std::function<void()> action) {
  back_ = view_->RegisterOnClickBackButtonEvent(std::move(action));
}
void BackgroundStorePresenter::RegisterOnClickBuyBgButtonEvent(int index, std::function<void()> action) {
  // The subscription is kept under the row's index, so registering a row again replaces its stored
  // entry.
  buys_[index] = view_->RegisterOnClickBuyBgButtonEvent(index, std::move(action));
}
void BackgroundStorePresenter::RegisterOnClickPanelButtonEvent(int index, std::function<void()> action) {
  panels_[index] = view_->RegisterOnClickPanelButtonEvent(index, std::move(action));
}

BackgroundBagUpdater::BackgroundBagUpdater(
    std::shared_ptr<AddPlayerSceneObjectQueueCommand> add,
    std::shared_ptr<AddPlayerSceneObjectProtocolHolder> addHolder,
    std::shared_ptr<GameUI::IPetRoomBlock> petRoomBlock, std::shared_ptr<BackgroundBagPresenter> bagPresenter,
    std::shared_ptr<BackgroundPanelHandler> panelHandler,
    std::shared_ptr<PetRoomSystem::GetPlayerOwnedBGObjectInfoQueueCommand> ownedRefresh,
    std::shared_ptr<GetPlayerOwnedBGObjectInfoProtocolHolder> ownedBackgrounds,
    std::shared_ptr<GameNetwork::IGetSceneObjectDefineTableProtocolHolder> catalogue,
    std::shared_ptr<BackgroundStorePresenter> storePresenter,
    std::shared_ptr<PetRoomSystem::PlayerOwnedBgObjectInfoInitializer> ownedInitializer)
    : add_(std::move(add)),
      addHolder_(std::move(addHolder)),
      petRoomBlock_(std::move(petRoomBlock)),
      bagPresenter_(std::move(bagPresenter)),
      panelHandler_(std::move(panelHandler)),
      ownedRefresh_(std::move(ownedRefresh)),
      ownedBackgrounds_(std::move(ownedBackgrounds)),
      catalogue_(std::move(catalogue)),
      storePresenter_(std::move(storePresenter)),
      ownedInitializer_(std::move(ownedInitializer)) {}

BackgroundBagUpdater::~BackgroundBagUpdater() = default;

// What can still be bought: a capacity of 5 with 3 owned leaves 2. The owned count comes from the
// protocol holder, so a purchase shows here only after the owned-objects refresh.
int BackgroundBagUpdater::GetRemainBgAmount(int objectId) const {
  return catalogue_->GetMaxCapacity(objectId) - ownedBackgrounds_->GetPlayerOwnedAmount(objectId);
}

// Blocks a row with nothing left and moves it to the end of the order. It does not redraw, so
// callers follow it with RefreshButtonSort.
void BackgroundBagUpdater::CheckOpenBlock(int row, int objectId) {
  if (GetRemainBgAmount(objectId) > 0) return;
  storePresenter_->OpenBlock(row);
  storePresenter_->MoveBgIdList(row);
}

// Starts the chain after a successful payment. SetBuyStatus has to be called before it, because
// the last step reads the stored row and object id. The room block goes up here and comes down
// only at the end of OnOwnedRefreshed_, covering both commands.
void BackgroundBagUpdater::UpdateBgAmount(int objectId) {
  petRoomBlock_->Show();
  add_->SetObjectId(objectId);
  // Registered before Execute, so the end of the command is not missed even if it comes during the
  // call.
  added_ = add_->RegisterOnEndOfExecuted([this] { OnAdded_(); });
  add_->Execute();
}

void BackgroundBagUpdater::OnAdded_() {
  // The id is taken from the add command's protocol holder and not from the stored purchase, and
  // the bag gains one before the owned counts are refreshed.
  bagPresenter_->AddBackground(addHolder_->GetObjectID(), 1);
  refreshed_ = ownedRefresh_->RegisterOnEndOfExecuted([this] { OnOwnedRefreshed_(); });
  ownedRefresh_->Execute();
}

// Runs when the owned counts have been fetched again, so GetRemainBgAmount now includes the
// purchase. The order is updated before the sort is redrawn, and the block is lifted last, after
// panel and store show the new amounts.
void BackgroundBagUpdater::OnOwnedRefreshed_() {
  ownedInitializer_->InitializePlayerOwnedBgObjectInfo();
  panelHandler_->SetPanelButton();
  storePresenter_->SetAvlBgAmount(buyButtonIndex_, GetRemainBgAmount(buyObjectId_));
  CheckOpenBlock(buyButtonIndex_, buyObjectId_);
  storePresenter_->RefreshButtonSort();
  petRoomBlock_->Hide();
}

BackgroundStoreSetter::BackgroundStoreSetter(
    std::shared_ptr<BackgroundStorePresenter> presenter,
    std::shared_ptr<GameNetwork::IGetSceneObjectDefineTableProtocolHolder> catalogue,
    std::shared_ptr<GameUI::ConsumeCurrencyChecker> consumeCurrencyChecker,
    std::shared_ptr<GameUI::SpriteWareHouse> paymentSprites,
    std::shared_ptr<GameFramework::LocalizationTextHandler> localizationTextHandler,
    std::shared_ptr<BuildBackgroundSettingView> settingView, std::shared_ptr<BackgroundBagUpdater> updater)
    : presenter_(std::move(presenter)),
      catalogue_(std::move(catalogue)),
      consumeCurrencyChecker_(std::move(consumeCurrencyChecker)),
      paymentSprites_(std::move(paymentSprites)),
      localizationTextHandler_(std::move(localizationTextHandler)),
      settingView_(std::move(settingView)),
      updater_(std::move(updater)) {}

BackgroundStoreSetter::~BackgroundStoreSetter() = default;

void BackgroundStoreSetter::SetUp() {
  const auto defines = catalogue_->GetBackgroundObjectDefines();
  presenter_->BuildBgStoreInfo(static_cast<int>(defines.size()));
  presenter_->RegisterOnClickBackButtonEvent([this] { presenter_->Hide(); });
  const std::string label = localizationTextHandler_->GetTextByKey("Remain") + ":";
  for (int row = 0; row < static_cast<int>(defines.size()); ++row) {
    // A copy, because the buy handler captures it and outlives the local list.
    const GameNetwork::SceneObjectDefine define = defines[static_cast<std::size_t>(row)];
    presenter_->RegisterOnClickBuyBgButtonEvent(row, [this, row, define] { OnBuy_(row, define); });
    presenter_->SetBgConsumableText(row, label);
    presenter_->SetBgCostAmount(row, define.Price);
    presenter_->SetAvlBgAmount(row, updater_->GetRemainBgAmount(define.ObjectID));
    presenter_->SetBgImage(row, settingView_->GetSprite(define.ObjectID));
    // The payment type serves as an index into the icon list, so it is checked against both ends.
    // A row that fails gets no icon and an error in the log, but the rest of its set-up continues.
    if (define.PaymentType >= 0 && define.PaymentType < paymentSprites_->GetTotalCounts()) {
      presenter_->SetBgConsumeTypeImage(row, paymentSprites_->GetSprite(define.PaymentType));
    } else {
      Logging::GameLogger::Log(Logging::LogLevelEnum::Error,
                               fmt::format("No payment icon for payment type {} of background object {}.",
                                           define.PaymentType, define.ObjectID));
    }
    updater_->CheckOpenBlock(row, define.ObjectID);
  }
  // One redraw after the loop is enough for all the rows that CheckOpenBlock moved to the end.
  presenter_->RefreshButtonSort();
  for (int type = 0; type < kBackgroundObjectTypeAmount; ++type) {
    presenter_->RegisterOnClickPanelButtonEvent(
        type, [this, type] { SwitchStorePanel(static_cast<BackgroundObjectType>(type)); });
  }
}

void BackgroundStoreSetter::SwitchStorePanel(BackgroundObjectType type) {
  const auto defines = catalogue_->GetBackgroundObjectDefines(type);
  std::vector<int> rows;
  // Turns a set id into a row number: 20 is row 0 and 23 is row 3. This holds only while the
  // catalogue numbers its background sets without gaps and in the order SetUp built the rows.
  for (const auto& define : defines) rows.push_back(define.SetID - kFirstBackgroundSetId);
  presenter_->ReBuildObjectStoreInfo(rows);
  presenter_->SelectPagePanel(static_cast<int>(type));
  // Walks the defines and not the sort order, since MoveBgIdList changes that order during the
  // loop. With rows 0, 1, 2 and row 0 sold out, the result is 1, 2, 0; several sold-out rows keep
  // their sequence among themselves.
  for (const auto& define : defines)
    if (updater_->GetRemainBgAmount(define.ObjectID) == 0)
      presenter_->MoveBgIdList(define.SetID - kFirstBackgroundSetId);
  presenter_->RefreshButtonSort();
}

// Checks the purchase, then leaves the payment to the currency checker. Payment types other than
// coin and diamond end here without any effect.
void BackgroundStoreSetter::OnBuy_(int row, const GameNetwork::SceneObjectDefine& define) {
  if (define.PaymentType != kPayCoin && define.PaymentType != kPayDiamond) return;
  // Nothing left to buy: nothing is spent for an object the server would not add.
  if (updater_->GetRemainBgAmount(define.ObjectID) <= 0) return;
  const int objectId = define.ObjectID;
  // The success handler and the buy status are both in place before a Consume call starts, because
  // the handler leads to the updater steps that read that status.
  consumeCurrencyChecker_->RegisterOnConsumeSuccess([this, objectId] { updater_->UpdateBgAmount(objectId); });
  const std::string name = localizationTextHandler_->GetTextByKey(settingView_->GetName(objectId));
  updater_->SetBuyStatus(objectId, row);
  if (define.PaymentType == kPayDiamond) {
    consumeCurrencyChecker_->ConsumeDiamondWithItem(define.Price, name);
  } else {
    consumeCurrencyChecker_->ConsumeCoinWithItem(define.Price, name);
  }
}

ENGINE_DI_FACTORY(BackgroundStoreModel)
ENGINE_DI_FACTORY(BackgroundStorePresenter)
ENGINE_DI_FACTORY(BackgroundBagUpdater)
ENGINE_DI_FACTORY(BackgroundStoreSetter)

}  // namespace GameLogic::FacilitySystem
