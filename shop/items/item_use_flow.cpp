/*
 * Takes a click on an in-game item button through the confirm window, the request to the server
 * and the refresh of the count. An ItemEffectExecutionHandler serves one item and its button, and
 * SetExecutionOfItem must give it both before a click can reach it. A click opens the confirm
 * window or, with none left, the used-up tip. Confirming sends the use through
 * UseItemProcedureRequester, whose answer returns to the handler; a count query follows whether
 * the use was accepted or refused. Both windows stop the game's time and start it again on
 * closing.
 */
#include "shop/items/item_use_flow.h"

#include <fmt/format.h>

#include "engine/container/factory.h"
#include "framework/application/time_scale.h"
#include "framework/exceptions.h"
#include "framework/localization/localization_text_handler.h"
#include "network/account/account_info.h"
#include "network/commands/item_commands.h"
#include "network/queued/queued_steps.h"
#include "shop/feed_room_items_presenter.h"
#include "shop/get_player_item_count_protocol_holder.h"
#include "shop/item_with_round_presenter.h"
#include "shop/items/item_model.h"
#include "shop/shop_initializers.h"
#include "slotgame/betting/gambling.h"
#include "ui/tips/tip_presenters.h"
#include "ui/tips/tip_views.h"
#include "ui/widgets/ui_button_view.h"

namespace GameLogic::IAPSystem {

using GameNetwork::ItemEnum;

ItemUsedTipPresenter::ItemUsedTipPresenter(
    std::shared_ptr<GameUI::ItemUsedTipView> tipsView,
    std::shared_ptr<GameUI::SpriteWareHouse> itemSpriteWareHouse,
    std::shared_ptr<GameFramework::LocalizationTextHandler> localizationTextHandler)
    : tipsView_(std::move(tipsView)),
      itemSpriteWareHouse_(std::move(itemSpriteWareHouse)),
      localizationTextHandler_(std::move(localizationTextHandler)) {}

void ItemUsedTipPresenter::SetItemUsedContents(const GameNetwork::Item& item) {
  // Only the title is a localized text; the name and description are the item's own. The spriteId
  // is the number that CreateItems set from the item's type.
  tipsView_->SetTitle(localizationTextHandler_->GetTextByKey("ConfirmUseItem"));
  tipsView_->SetItemSprite(itemSpriteWareHouse_->GetSprite(item.spriteId));
  tipsView_->SetItemName(item.name);
  tipsView_->SetDescription(item.description);
}

void ItemUsedTipPresenter::RegisterYesEvent(std::function<void()> action) {
  // The subscription is kept in a member and overwritten by the next registration, which OpenPanel
  // makes at each opening.
  yesSubscription_ = tipsView_->RegisterOnClickConfirmBtn(std::move(action));
}

void ItemUsedTipPresenter::RegisterNoEvent(std::function<void()> action) {
  noSubscription_ = tipsView_->RegisterOnClickCancelBtn(std::move(action));
}

void ItemUsedTipPresenter::PlayOpenTipUISoundAfterShow() {
  tipsView_->Show();
  tipsView_->PlayOpenTipSound();
}

void ItemUsedTipPresenter::PlayClickCancelButtonSoundAfterHide() {
  tipsView_->Hide();
  tipsView_->PlayOnClickCancelButtonSound();
}

ItemInquiryWindowContentSetter::ItemInquiryWindowContentSetter(
    std::shared_ptr<ItemUsedTipPresenter> itemUsedTipPresenter,
    std::shared_ptr<GameFramework::ITimeScaleConsole> timeScaleConsole)
    : itemUsedTipPresenter_(std::move(itemUsedTipPresenter)),
      timeScaleConsole_(std::move(timeScaleConsole)) {}

// Shows the item last given to SetDescriptionOfItem, so that call must come first. The contents
// and both button actions are set before the window appears.
void ItemInquiryWindowContentSetter::OpenPanel() {
  itemUsedTipPresenter_->SetItemUsedContents(item_);
  itemUsedTipPresenter_->RegisterYesEvent([this] { ExecuteCommand(); });
  itemUsedTipPresenter_->RegisterNoEvent([this] { CloseItemPanel(); });
  itemUsedTipPresenter_->PlayOpenTipUISoundAfterShow();
  timeScaleConsole_->StopTime();
}

void ItemInquiryWindowContentSetter::CloseItemPanel() {
  itemUsedTipPresenter_->PlayClickCancelButtonSoundAfterHide();
  // Undoes the StopTime of OpenPanel. Both the confirm and the cancel button end here, so the
  // game's time runs again after either.
  timeScaleConsole_->StartTime();
}

void ItemInquiryWindowContentSetter::ExecuteCommand() {
  // A local copy is run, so the callable stays alive even if running it registers another action
  // in the member.
  auto action = onExecutionOfItem_;
  action();
  // The window closes after the action has been started, which also plays the cancel button's
  // sound on a confirmed use.
  CloseItemPanel();
}

ItemNotSufficientPresenter::ItemNotSufficientPresenter(
    std::shared_ptr<GameUI::SimpleTipViewPresenter> simpleTipViewPresenter,
    std::shared_ptr<LittlePirrinGame::LittlePirrinGameButtonStatusHandler>
        littlePirrinGameButtonStatusHandler,
    std::shared_ptr<GameFramework::LocalizationTextHandler> localizationTextHandler,
    std::shared_ptr<GameFramework::ITimeScaleConsole> timeScaleConsole)
    : simpleTipViewPresenter_(std::move(simpleTipViewPresenter)),
      littlePirrinGameButtonStatusHandler_(std::move(littlePirrinGameButtonStatusHandler)),
      localizationTextHandler_(std::move(localizationTextHandler)),
      timeScaleConsole_(std::move(timeScaleConsole)) {}

void ItemNotSufficientPresenter::Display() {
  simpleTipViewPresenter_->SetTitle(localizationTextHandler_->GetTextByKey("ItemIsOutOfUse"));
  simpleTipViewPresenter_->Open();
  // ResumeGame hangs on the tip's close event, so the pause lasts until the player closes the tip.
  closeSubscription_ = simpleTipViewPresenter_->RegisterOnClose([this] { ResumeGame(); });
  PauseGame();
}

void ItemNotSufficientPresenter::PauseGame() {
  littlePirrinGameButtonStatusHandler_->DisableAllButtons();
  timeScaleConsole_->StopTime();
}

// Reverses both steps of PauseGame; a step added to one of the two needs its counterpart in the
// other.
void ItemNotSufficientPresenter::ResumeGame() {
  littlePirrinGameButtonStatusHandler_->EnableAllButtons();
  timeScaleConsole_->StartTime();
}

UseItemProcedureRequester::UseItemProcedureRequester(
    std::shared_ptr<GameNetwork::PlayerUseItemCommand> playerUseItemCommand,
    std::shared_ptr<PlayerItemCountInitializer> playerItemCountInitializer,
    std::shared_ptr<GameNetwork::GetPlayerItemCountQueueCommand> getPlayerItemCountQueueCommand,
    std::shared_ptr<IGetPlayerItemCountProtocolHolder> getPlayerItemCountProtocolHolder,
    std::shared_ptr<GameNetwork::AccountInfo> accountInfo)
    : playerUseItemCommand_(std::move(playerUseItemCommand)),
      playerItemCountInitializer_(std::move(playerItemCountInitializer)),
      getPlayerItemCountQueueCommand_(std::move(getPlayerItemCountQueueCommand)),
      getPlayerItemCountProtocolHolder_(std::move(getPlayerItemCountProtocolHolder)),
      accountInfo_(std::move(accountInfo)) {}

// The item is captured by value because the answer may come after this call has returned. The
// callback also uses this object, so the requester must still exist when the answer arrives.
void UseItemProcedureRequester::UseItem(ItemEnum item) {
  answerSubscription_ = playerUseItemCommand_->SendPlayerUseItemProtocol(
      accountInfo_->PlayerIdText(), static_cast<int>(item),
      [this, item](std::shared_ptr<GameNetwork::PlayerUseItemResultPackage> reply) {
        OnReceivedPlayerUseItemProtocol_(item, *reply);
      });
}

void UseItemProcedureRequester::OnReceivedPlayerUseItemProtocol_(
    ItemEnum item, const GameNetwork::PlayerUseItemResultPackage& reply) {
  // The event is copied before it is called, so a listener may register a new one while it runs.
  // The listener hears the result before the count query starts.
  auto answered = useAnsweredEvent_;
  answered(reply.Result);
  // The counts follow the item that was asked for: a correct server echoes it as the answer's ItemID.
  UpdateItemCounts(item);
}

void UseItemProcedureRequester::UpdateItemCounts(ItemEnum item) {
  // Registered before Execute, so the end of the query is not missed even if it comes at once.
  countSubscription_ =
      getPlayerItemCountQueueCommand_->RegisterOnEndOfExecuted([this, item] { SetItemCounts(item); });
  getPlayerItemCountQueueCommand_->Execute();
}

void UseItemProcedureRequester::SetItemCounts(ItemEnum item) {
  // The initializer runs before the listener is told, so the player's item counts are already set
  // up when the button gets its new number.
  playerItemCountInitializer_->InitializePlayerItemCount();
  auto report = currentItemCountEvent_;
  report(getPlayerItemCountProtocolHolder_->GetItemCountsByEnum(item));
}

ItemEffectExecutionHandler::ItemEffectExecutionHandler(
    std::shared_ptr<FeedRoomItemsPresenter> gameUsedItemsPresenterSetter,
    std::shared_ptr<ItemInquiryWindowContentSetter> itemInquiryWindowContentSetter,
    std::shared_ptr<ItemsDataHolder> compositeItemModel,
    std::shared_ptr<UseItemProcedureRequester> useItemProcedureRequester,
    std::shared_ptr<ItemNotSufficientPresenter> itemNotSufficientPresenter)
    : gameUsedItemsPresenterSetter_(std::move(gameUsedItemsPresenterSetter)),
      itemInquiryWindowContentSetter_(std::move(itemInquiryWindowContentSetter)),
      compositeItemModel_(std::move(compositeItemModel)),
      useItemProcedureRequester_(std::move(useItemProcedureRequester)),
      itemNotSufficientPresenter_(std::move(itemNotSufficientPresenter)) {}

// Ties this handler to one item and its button. A missing button throws here, at set-up, instead
// of failing at the first click.
void ItemEffectExecutionHandler::SetExecutionOfItem(ItemEnum item) {
  item_ = item;
  itemPresenter_ = gameUsedItemsPresenterSetter_->GetPresenterFromItemEnum(item);
  if (itemPresenter_ == nullptr)
    throw GameFramework::NullReferenceException(
        fmt::format("no in-game button for item {}", static_cast<int>(item)));
  // The button's callback uses this handler, so the handler must live as long as the button can be
  // clicked.
  itemPresenter_->RegisterOnClick([this] { OpenItemUsedInquiryWindow(); });
}

GameNetwork::Item& ItemEffectExecutionHandler::ModelItem_() const {
  auto item = compositeItemModel_->GetItem(item_);
  if (!item)
    throw GameFramework::NullReferenceException(
        fmt::format("no item {} in the model", static_cast<int>(item_)));
  // The local pointer ends here, but the model still holds the row, so the reference stays valid
  // for the caller's immediate use. It should not be stored.
  return *item;
}

void ItemEffectExecutionHandler::OpenItemUsedInquiryWindow() {
  // The window setter is one instance shared by the handlers of all items, so each click registers
  // this handler's own action and item again before opening.
  itemInquiryWindowContentSetter_->RegisterOnExecutionOfItem([this] { ExecuteItemEffect(); });
  itemInquiryWindowContentSetter_->SetDescriptionOfItem(ModelItem_());
  // The button's own number decides, with no request to the server: at 0 the used-up tip appears
  // and the confirm window does not, at 1 the window opens.
  if (itemPresenter_->GetRemainCounts() <= 0) {
    itemNotSufficientPresenter_->Display();
    return;
  }
  itemInquiryWindowContentSetter_->OpenPanel();
}

void ItemEffectExecutionHandler::ExecuteItemEffect() {
  itemPresenter_->OpenItemBlock();
  // Both listeners are registered before the request is sent, so the answer and the count that
  // follows it find them in place.
  useItemProcedureRequester_->RegisterUpdateCurrentItemCountsEvent(
      [this](int counts) { UpdateAmounts(counts); });
  useItemProcedureRequester_->RegisterOnUseAnsweredEvent([this](bool taken) { OnUseAnswered_(taken); });
  useItemProcedureRequester_->UseItem(item_);
}

// A refusal shows the used-up tip and runs no effect, though the button showed a remaining item.
// The count query that follows corrects the button's number.
void ItemEffectExecutionHandler::OnUseAnswered_(bool taken) {
  if (!taken) {
    itemNotSufficientPresenter_->Display();
    return;
  }
  // Lowers the number at once, without waiting for the count query. That query later sets the
  // number instead of subtracting again: 3 becomes 2 here, and a reported 2 leaves it at 2.
  itemPresenter_->DecreaseAmountBy(1);
  // The item's effect starts only here, after the server has accepted the use; listeners receive
  // the model's current row.
  onExecute_.Invoke(ModelItem_());
}

// Replaces the button's number with the reported count, whatever it showed before.
void ItemEffectExecutionHandler::UpdateAmounts(int counts) { itemPresenter_->SetRemainCounts(counts); }

ENGINE_DI_FACTORY(ItemUsedTipPresenter)
ENGINE_DI_FACTORY(ItemInquiryWindowContentSetter)
ENGINE_DI_FACTORY(ItemNotSufficientPresenter)
ENGINE_DI_FACTORY(UseItemProcedureRequester)
ENGINE_DI_FACTORY(ItemEffectExecutionHandler)

}  // namespace GameLogic::IAPSystem
