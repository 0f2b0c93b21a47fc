/*
 * Runs the announcement board from opening a tab to claiming a post's award. The two presenters
 * turn button clicks into sounds and listener calls, while the handler fills the views and decides
 * what a click on a row or on the reward button does. A claim goes from the detail page through
 * the award handler's finish event to the claimed record, and then back to the page mark, both
 * hints and the rows. SetUp has to run on each presenter before its buttons react. The open tab is
 * remembered so that a finished claim can redraw the same rows.
 */
#include "rewards/announcements/announcement_board.h"

#include <string>

#include "engine/container/factory.h"
#include "facilities/build_facility_setting_table.h"
#include "framework/localization/localization_text_handler.h"
#include "framework/logging/game_logger.h"
#include "petroom/awards/gain_award_tip_presenter.h"
#include "petroom/awards/treasure_handlers.h"
#include "petroom/function/function_button_presenter.h"
#include "rewards/announcements/announcement_definitions.h"
#include "rewards/views/announcement_views.h"
#include "shop/store_sprite_tags.h"
#include "ui/backkey/escape_observers.h"
#include "ui/items/sprite_store_tags.h"
#include "ui/network/pet_room_block.h"
#include "ui/widgets/ui_button_view.h"

namespace GameLogic::RewardSystem {

using Logging::GameLogger;
using Logging::LogLevelEnum;

namespace {

// The store-payment list's pictures of the two currencies.
constexpr int kDiamondPicture = 1;
constexpr int kCoinPicture = 2;

}  // namespace

void AnnouncementPresenter::SetUp() {
  IAnnouncementView& view = *view_;
  // Releases the subscriptions of an earlier SetUp, so that running it again does not leave a
  // click handled twice.
  buttonSubscriptions_.clear();
  buttonSubscriptions_.push_back(view.RegisterOnCloseButtonClickEvent([this] {
    view_->PlayOnClickCloseButtonEvent();
    onCloseButtonClickEvent_.Invoke();
  }));
  // Builds the click action shared by the three tabs. The listener is held by reference and looked
  // up at click time, so it may be registered after SetUp; the reference stays good because the
  // listeners are members of this presenter.
  auto tab = [this](const Engine::SingleListener<>& listener) {
    return [this, &listener] {
      view_->PlayOnClickIconButtonSound();
      listener.Invoke();
    };
  };
  buttonSubscriptions_.push_back(
      view.RegisterOnAllAnnouncementTagClickEvent(tab(onAllAnnouncementTagClickEvent_)));
  buttonSubscriptions_.push_back(view.RegisterOnActivityTagClickEvent(tab(onActivityTagClickEvent_)));
  buttonSubscriptions_.push_back(view.RegisterOnSystemTagClickEvent(tab(onSystemTagClickEvent_)));
}

void AnnouncementPresenter::Show() {
  view_->Show();
  view_->PlayOpenWindowSound();
}

void AnnouncementPresenter::Hide() { view_->Hide(); }

void AnnouncementContentPresenter::SetUp() {
  // This path alone tells the escape observer that the page closed; a plain Hide, as
  // HideAnnouncementUI uses, does not.
  exitSubscription_ = view_->RegisterOnExitButtonClickEvent([this] {
    view_->PlayExitButtonClickSound();
    Hide();
    announcementEscapeContentObserver_->OnExitButtonClickEvent();
  });
  rewardSubscription_ =
      view_->RegisterOnRewardButtonClickEvent([this] { onRewardButtonClickEvent_.Invoke(); });
}

void AnnouncementContentPresenter::Show() {
  view_->Show();
  view_->ResetScrollBarPositionY();
}

void AnnouncementContentPresenter::Hide() { view_->Hide(); }

// The two sprite lists are held through component handles rather than plain shared pointers, which
// is why AwardSprite_ tests them for null before use. The tab starts as All until the first
// OpenPanel.
AnnouncementUIHandler::AnnouncementUIHandler(
    std::shared_ptr<AnnouncementPresenter> announcementPresenter,
    std::shared_ptr<AnnouncementContentPresenter> announcementContentPresenter,
    std::shared_ptr<AnnouncementDefinitionHandler> announcementDefinitionHandler,
    std::shared_ptr<PetRoomSystem::AwardAcquiredHandler> awardAcquiredHandler,
    std::shared_ptr<GameUI::IPetRoomBlock> petRoomBlock,
    std::shared_ptr<AnnouncementAwardHandler> announcementAwardHandler,
    std::shared_ptr<GameUI::SpriteWareHouse> storePaymentSpriteWareHouse,
    std::shared_ptr<GameUI::SpriteWareHouse> itemSpriteWareHouse,
    std::shared_ptr<const FacilitySystem::BuildFacilitySettingTable> buildFacilitySettingTable,
    std::shared_ptr<PetRoomSystem::GainAwardTipPresenter> gainAwardTipPresenter,
    std::shared_ptr<const GameFramework::LocalizationTextHandler> localizationTextHandler,
    std::shared_ptr<GameUI::AnnouncementEscapeObserver> announcementEscapeObserver,
    std::shared_ptr<PetRoomSystem::FunctionButtonPresenter> functionButtonPresenter)
    : announcementPresenter_(std::move(announcementPresenter)),
      announcementContentPresenter_(std::move(announcementContentPresenter)),
      announcementDefinitionHandler_(std::move(announcementDefinitionHandler)),
      awardAcquiredHandler_(std::move(awardAcquiredHandler)),
      petRoomBlock_(std::move(petRoomBlock)),
      announcementAwardHandler_(std::move(announcementAwardHandler)),
      storePaymentSpriteWareHouse_(
          Engine::ComponentHandle<GameUI::SpriteWareHouse>::From(std::move(storePaymentSpriteWareHouse))),
      itemSpriteWareHouse_(
          Engine::ComponentHandle<GameUI::SpriteWareHouse>::From(std::move(itemSpriteWareHouse))),
      buildFacilitySettingTable_(std::move(buildFacilitySettingTable)),
      gainAwardTipPresenter_(std::move(gainAwardTipPresenter)),
      localizationTextHandler_(std::move(localizationTextHandler)),
      announcementEscapeObserver_(std::move(announcementEscapeObserver)),
      functionButtonPresenter_(std::move(functionButtonPresenter)),
      type_(AnnouncementType::All) {}

// Redraws the whole board for one tab: hint, selected button, row count, row contents and row
// clicks. The tab is stored first because FillRows_ lists by it after a claim.
void AnnouncementUIHandler::OpenPanel(AnnouncementType type) {
  type_ = type;
  IAnnouncementView& view = announcementPresenter_->View();
  // The hint covers the posts of every kind, not just those of the tab being opened.
  view.SetAnnouncementHintActive(!announcementAwardHandler_->IsAllAnnouncementAwardReceived());
  view.SelectEventNewsButton(type);
  const auto entries = announcementDefinitionHandler_->GetDefinitionsWithAnnouncementType(type);
  view.SetEventNewsUnitActive(static_cast<int>(entries.size()));
  // Drops the previous tab's row listeners before the same row indexes are registered again;
  // otherwise a row could still open a post of the old tab.
  detailSubscriptions_.clear();
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const int index = static_cast<int>(i);
    view.SetEventNewsUnitViewData(index, *entries[i]);
    // The lambda holds its own shared pointer to the entry, so the post stays alive even if the
    // definition handler rebuilds its list while the board is open.
    detailSubscriptions_.push_back(
        view.RegisterEnterDetailButtonClickEvent(index, [this, entry = entries[i]] { OpenDetail_(entry); }));
  }
}

void AnnouncementUIHandler::HideAnnouncementUI() {
  announcementPresenter_->Hide();
  announcementContentPresenter_->Hide();
}

// Picks the picture by award code. "D" and "C" use fixed places in the store-payment list, "I"
// uses the item id as an index into the item list, and "F" asks the facility table directly. For
// example, code "I" with ItemId 5 needs an item list of at least 6 pictures.
std::optional<Engine::Sprite> AnnouncementUIHandler::AwardSprite_(
    const AnnouncementDefinition& definition) const {
  const std::string& code = definition.AwardType;
  const GameUI::SpriteWareHouse* list = nullptr;
  int index = 0;
  if (code == "D" || code == "C") {
    list = storePaymentSpriteWareHouse_.Get();
    index = code == "D" ? kDiamondPicture : kCoinPicture;
  } else if (code == "I") {
    list = itemSpriteWareHouse_.Get();
    index = definition.ItemId;
  } else if (code == "F") {
    Engine::Sprite facility = buildFacilitySettingTable_->GetSprite(definition.ItemId);
    // An empty sprite becomes no value, so callers have a single test for a missing picture.
    if (!facility) return std::nullopt;
    return facility;
  } else {
    return std::nullopt;
  }
  // ItemId comes from the post, so it is checked against both ends of the list before it is used
  // as an index. A missing picture is logged and does not stop the claim.
  if (list == nullptr || index < 0 || index >= list->GetTotalCounts()) {
    GameLogger::Log(LogLevelEnum::Error, "The award picture " + std::to_string(index) + " of announcement " +
                                             std::to_string(definition.AnnouncementId) +
                                             " is not in its list.");
    return std::nullopt;
  }
  return list->GetSprite(index);
}

// Fills the detail page from one post, sets what its reward button does, and only then shows the
// page and tells the escape observer that it is open.
void AnnouncementUIHandler::OpenDetail_(const std::shared_ptr<AnnouncementDefinition>& definition) {
  announcementPresenter_->View().PlayOnClickIconButtonSound();
  IAnnouncementContentView& content = announcementContentPresenter_->View();
  const std::string& code = definition->AwardType;
  content.SetAwardObjectActive(code != "N");
  // Only these four codes can be paid out by Claim_. Its last branch relies on this test, so a new
  // code has to be added in both places.
  const bool grants = code == "D" || code == "C" || code == "I" || code == "F";
  std::optional<Engine::Sprite> sprite;
  if (grants) {
    sprite = AwardSprite_(*definition);
    if (sprite) content.SetAwardSprite(*sprite);
    rewardSubscription_ = announcementContentPresenter_->RegisterOnRewardButtonClickEvent(
        [this, definition, sprite] { Claim_(definition, sprite); });
  } else {
    // An empty action takes the place of the previous post's claim, so the reward button cannot
    // pay out a post that is no longer on the page.
    rewardSubscription_ = announcementContentPresenter_->RegisterOnRewardButtonClickEvent([] {});
  }
  content.SetAwardAmount(definition->AwardAmount);
  content.SetAlreadyRewardObjectActive(
      announcementAwardHandler_->IsAlreadyGainAnnouncementAward(definition->AnnouncementId));
  content.SetTopSprite(definition->ContentImageSprite);
  content.SetAnnouncementContent(definition->Content);
  announcementContentPresenter_->Show();
  announcementEscapeObserver_->EnterAnnouncementContentButtonClickEvent();
}

// Starts the payout and returns; the rest happens in OnClaimed_ when the award handler reports
// that it has finished.
void AnnouncementUIHandler::Claim_(const std::shared_ptr<AnnouncementDefinition>& definition,
                                   std::optional<Engine::Sprite> sprite) {
  // A post claimed already pays nothing again; its claimed mark shows.
  if (announcementAwardHandler_->IsAlreadyGainAnnouncementAward(definition->AnnouncementId)) return;
  // The block goes up before the award is requested and comes down in OnClaimed_.
  petRoomBlock_->Show();
  // Registered before the Add call, so a finish reported during that call is not missed. The
  // captured shared pointer keeps the post alive until then.
  awardAcquiredHandler_->RegisterOnIncreasedFinishedEvent(
      [this, definition, sprite = std::move(sprite)] { OnClaimed_(*definition, sprite); });
  const std::string& code = definition->AwardType;
  if (code == "D") {
    awardAcquiredHandler_->AddDiamond(definition->AwardAmount);
  } else if (code == "C") {
    awardAcquiredHandler_->AddCoin(definition->AwardAmount);
  } else if (code == "I") {
    awardAcquiredHandler_->AddItem(definition->ItemId, definition->AwardAmount);
  } else {
    // Reached only for "F", since OpenDetail_ ties no other remaining code to this method. A
    // facility is given by id, without an amount.
    awardAcquiredHandler_->AddFacility(definition->ItemId);
  }
}

void AnnouncementUIHandler::OnClaimed_(const AnnouncementDefinition& definition,
                                       const std::optional<Engine::Sprite>& sprite) {
  gainAwardTipPresenter_->SetMessage(
      localizationTextHandler_->GetTextByKey("GainAwardSuccessfullyFromAnnouncement"));
  // Without a picture the tip still opens, but its amount and picture are not set.
  if (sprite) gainAwardTipPresenter_->SetAwardStatus(definition.AwardAmount, *sprite);
  gainAwardTipPresenter_->OpenSuccessHint();
  // The record has to be written before the hints and rows below are worked out, because both read
  // it to find the awards still waiting.
  announcementAwardHandler_->RecordGainAward(definition.AnnouncementId);
  petRoomBlock_->Hide();
  announcementContentPresenter_->View().SetAlreadyRewardObjectActive(true);
  const bool waiting = !announcementAwardHandler_->IsAllAnnouncementAwardReceived();
  functionButtonPresenter_->SetAnnouncementHint(waiting);
  announcementPresenter_->View().SetAnnouncementHintActive(waiting);
  FillRows_();
}

// Lists the open tab again, which recomputes each entry's unclaimed flag, and rewrites the row
// contents. Row count and click listeners are left alone, as a claim changes no post's kind.
void AnnouncementUIHandler::FillRows_() {
  const auto entries = announcementDefinitionHandler_->GetDefinitionsWithAnnouncementType(type_);
  for (std::size_t i = 0; i < entries.size(); ++i)
    announcementPresenter_->View().SetEventNewsUnitViewData(static_cast<int>(i), *entries[i]);
}

ENGINE_DI_FACTORY(AnnouncementPresenter)
ENGINE_DI_FACTORY(AnnouncementContentPresenter)
ENGINE_DI_FACTORY(AnnouncementUIHandler)

}  // namespace GameLogic::RewardSystem
