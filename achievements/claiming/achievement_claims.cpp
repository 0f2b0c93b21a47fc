/*
 * Runs a claim from the pressed button to the redrawn row, mostly through callbacks.
 * AchievementContentsHandler takes the row at the pressed slot, reads its award code and registers
 * what follows before it starts the grant in an award, draw or currency handler. A successful
 * grant writes the claimed flag, then either asks the server for the quest's next step or marks
 * the row gained, and rebuilds the rows. The isClaiming_ flag spans all of this, and presses made
 * meanwhile wait in a queue, so each path that finishes or gives up a claim has to clear the flag
 * and call End_.
 */
#include "achievements/claiming/achievement_claims.h"

#include <charconv>
#include <string>

#include "achievements/definitions/achievement_settings.h"
#include "achievements/menu/achievement_menu.h"
#include "achievements/progress/achievement_progress.h"
#include "achievements/progress/achievement_protocol_holders.h"
#include "apparel/definitions/apparel_define_finders.h"
#include "apparel/definitions/pet_apparel_define.h"
#include "engine/container/factory.h"
#include "facilities/build_facility_setting_table.h"
#include "framework/logging/game_logger.h"
#include "network/account/account_info.h"
#include "network/commands/quest_commands.h"
#include "petroom/awards/apparel_special_award_card_presenter.h"
#include "petroom/awards/common_award_types.h"
#include "petroom/awards/gain_award_tip_presenter.h"
#include "petroom/awards/treasure_handlers.h"
#include "petroom/get_player_pet_list_protocol_holder.h"
#include "petroom/pet_info_finder.h"
#include "shop/purchase_draw_store_performer.h"
#include "ui/allocation/allocation_tip_presenter.h"
#include "ui/currency/add_currency_handler.h"

namespace GameLogic::AchievementSystem {

namespace {

using Logging::GameLogger;
using Logging::LogLevelEnum;
using PetRoomSystem::CommonAwardType;

bool ClaimCodeStartsWith(const std::string& text, const std::string& head) {
  // Searching backwards from position 0 allows a match only at the start: "I12" with head "I"
  // gives 0, while "DI" gives npos without a scan of the rest.
  return text.rfind(head, 0) == 0;
}

// The whole text as a decimal number.
bool ParseWholeNumber(const std::string& text, int& value) {
  if (text.empty()) return false;
  const char* end = text.data() + text.size();
  auto [at, error] = std::from_chars(text.data(), end, value);
  // Parsing must use up the text: "12" passes, but "12x" stops at the x and fails, as does a
  // number too big for int. A failed "12x" has still written 12 to value, so callers must test the
  // result first. A leading minus is accepted, a plus or a space is not.
  return error == std::errc() && at == end;
}

// The award card of a facility or an apparel, not exchanged and without a rarity mark.
PetRoomSystem::SpecialAwardCardInformation Card(CommonAwardType type, const Engine::Sprite& sprite,
                                                const std::string& name) {
  PetRoomSystem::SpecialAwardCardInformation card;
  card.CommonAwardType = type;
  card.IsExchanged = false;
  card.AwardRarity = PetRoomSystem::AwardRarity::None;
  card.ItemSprite = sprite;
  card.ItemName = name;
  return card;
}

}  // namespace

ApparelAchievementAwardData ApparelAchievementAwardDataCreator::Create(int achievementIndex, int apparelId,
                                                                       int petId) const {
  const ApparelSystem::PetApparelDefine define = petApparelInfoFinder_->FindApparelDefine(apparelId);
  ApparelAchievementAwardData data;
  data.apparelSprite = define.apparelSprite;
  // For a cat Mimi and an apparel Hat this gives "恭喜Mimi獲得 Hat". GrantApparel_ shows the whole
  // sentence as the card's item name.
  data.description = "恭喜" + petInfoFinder_->FindName(petId) + "獲得 " + define.apparelName;
  data.achievementIndex = achievementIndex;
  data.ownedPetId = petId;
  data.apparelId = apparelId;
  return data;
}

FacilityAchievementAwardData FacilityAchievementAwardDataCreator::Create(int achievementIndex,
                                                                         int facilityId) const {
  FacilityAchievementAwardData data;
  data.name = buildFacilitySettingTable_->GetName(facilityId);
  data.facilityId = facilityId;
  data.sprite = buildFacilitySettingTable_->GetSprite(facilityId);
  data.achievementIndex = achievementIndex;
  return data;
}

void AchievementAwardCardPresenter::DisplayNormalAchievementAward(const AchievementData& data) {
  // The tip gets this row's amount and picture before it opens, so it doesn't come up with those
  // of an earlier award.
  gainAwardTipPresenter_->SetAwardStatus(data.awardCounts, data.awardSprite);
  gainAwardTipPresenter_->OpenSuccessHint();
}

AchievementGainAwardHandler::AchievementGainAwardHandler(
    std::shared_ptr<GameNetwork::UpdatePlayerQuestProgressCommand> command,
    std::shared_ptr<GameNetwork::AccountInfo> accountInfo,
    std::shared_ptr<GetPlayerQuestProgressHolder> questProgressHolder)
    : updatePlayerQuestProgressCommand_(std::move(command)),
      accountInfo_(std::move(accountInfo)),
      getPlayerQuestProgressHolder_(std::move(questProgressHolder)) {}

// The subscription in answer_ keeps the reply listener alive, and there is room for one, so a
// second call before the reply would replace the first. AchievementContentsHandler avoids that by
// running one claim at a time.
void AchievementGainAwardHandler::UpdateQuest(AchievementType questType, int questId, int progress,
                                              std::function<void(int)> onConfirmed) {
  GameNetwork::QuestProgressSendData data;
  data.QuestType = static_cast<int>(questType);
  data.QuestID = questId;
  data.Progress = progress;
  answer_ = updatePlayerQuestProgressCommand_->SendUpdatePlayerQuestProgressProtocol(
      accountInfo_->PlayerIdText(), data, [this, onConfirmed = std::move(onConfirmed)](auto answer) {
        // Heard once; the step is copied out before the subscription (and so this listener) ends.
        const auto confirmed = onConfirmed;
        const int step = answer->Progress;
        // The values kept are those the reply names, not those sent, so a server that answers
        // another step wins.
        Keep_(answer->QuestType, answer->QuestID, step);
        // Cleared before confirmed runs, because confirming ends the claim and may start the next
        // waiting one. That claim can store its own subscription here, which a later clear would
        // drop.
        answer_ = {};
        confirmed(step);
      });
}

// Updates a copy of the held quests and sets it back whole. A quest is matched by type and id
// together: with (1,6) held at step 0, keeping (1,6,1) changes that entry, while (2,6,1) is
// appended. When nothing is held yet, the list starts empty and ends with this one quest.
void AchievementGainAwardHandler::Keep_(int questType, int questId, int progress) {
  std::vector<GameNetwork::QuestProgress> quests;
  if (const auto& held = getPlayerQuestProgressHolder_->GetQuests()) quests = *held;
  bool found = false;
  for (auto& quest : quests) {
    if (quest.QuestType == questType && quest.QuestID == questId) {
      quest.Progress = progress;
      found = true;
      break;
    }
  }
  if (!found) quests.push_back(GameNetwork::QuestProgress{questType, questId, progress});
  getPlayerQuestProgressHolder_->SetQuests(std::move(quests));
}

AchievementDrawAwardProcessor::AchievementDrawAwardProcessor(
    std::shared_ptr<IAPSystem::DrawGoodsSettingTable> drawGoodsSettingTable,
    std::shared_ptr<IAPSystem::PurchaseDrawStorePerformer> performer,
    std::shared_ptr<GameUI::AllocationTipPresenter> allocationTipPresenter,
    std::shared_ptr<PetRoomSystem::GetPlayerPetListProtocolHolder> petList)
    : drawGoodsSettingTable_(std::move(drawGoodsSettingTable)),
      purchaseDrawStorePerformer_(std::move(performer)),
      allocationTipPresenter_(std::move(allocationTipPresenter)),
      getPlayerPetListProtocolHolder_(std::move(petList)) {}

// The goods id decides the machine and the number of draws. Only a single draw from a cat machine
// needs no receiving cat; other goods go through the cat choice first. The end and cancel actions
// should be registered before this call, since they are what report the outcome to the claim.
void AchievementDrawAwardProcessor::AutoDrawGoods(int goodsId) {
  goodsId_ = goodsId;
  gaShaPonType_ = drawGoodsSettingTable_->GetShaPonType(goodsId);
  drawTimesType_ = drawGoodsSettingTable_->GetDrawTimesType(goodsId);
  if (drawTimesType_ == IAPSystem::DrawTimesType::Once && IAPSystem::IsPetMachine(gaShaPonType_)) {
    // Listening starts before the draw is sent, so that an end reported during the call is heard
    // too.
    ListenToEnd_();
    purchaseDrawStorePerformer_->DrawPetBag(goodsId_, gaShaPonType_);
    return;
  }
  AskForPet_();
}

void AchievementDrawAwardProcessor::AskForPet_() {
  allocationTipPresenter_->InitializeAllPet();
  for (int petId : getPlayerPetListProtocolHolder_->GetActivationPetId()) {
    allocationTipPresenter_->RegisterOnClickAllocationButton(petId, [this, petId] {
      selectedPetId_ = petId;
      allocationTipPresenter_->PlayOnClickAllocationButtonSound();
      allocationTipPresenter_->SelectedPet(petId);
    });
  }
  // A cat is chosen beforehand, so confirming without pressing a cat's button still draws for a
  // definite one. It also replaces the choice left from an earlier draw award.
  selectedPetId_ = allocationTipPresenter_->GetFirstOwnedPetId();
  allocationTipPresenter_->SelectedPet(selectedPetId_);
  allocationTipPresenter_->RegisterOnClickConfirmButton([this] { OnConfirm_(); });
  allocationTipPresenter_->RegisterOnClickCancelEvent([this] {
    // Copied before the call: cancelling ends the claim and may start a waiting draw award, which
    // assigns onCancel_ anew while the old action is still running.
    const auto cancel = onCancel_;
    cancel();
  });
  allocationTipPresenter_->Show();
}

void AchievementDrawAwardProcessor::OnConfirm_() {
  // The choice is over: a later cancel of the dialog is another feature's.
  allocationTipPresenter_->RegisterOnClickCancelEvent([] {});
  ListenToEnd_();
  purchaseDrawStorePerformer_->DrawApparel(selectedPetId_, goodsId_, drawTimesType_, gaShaPonType_);
}

void AchievementDrawAwardProcessor::ListenToEnd_() {
  purchaseDrawStorePerformer_->RegisterOnProtocolSendFinished([this] {
    // Unregistered before the end action, because that action may start the next waiting draw,
    // whose own listener would otherwise be the one removed. The action is copied for the same
    // reason as the cancel action.
    purchaseDrawStorePerformer_->UnRegisterOnProtocolSendFinished();
    const auto end = onProcessEnd_;
    end();
  });
}

AchievementContentsHandler::AchievementContentsHandler(
    std::shared_ptr<AchievementContentsUIBuilder> builder,
    std::shared_ptr<AchievementMenuPresenter> menuPresenter,
    std::shared_ptr<AchievementGainAwardHandler> gainAwardHandler,
    std::shared_ptr<PetRoomSystem::AwardAcquiredHandler> awardAcquiredHandler,
    std::shared_ptr<ApparelAchievementAwardDataCreator> apparelAwardDataCreator,
    std::shared_ptr<FacilityAchievementAwardDataCreator> facilityAwardDataCreator,
    std::shared_ptr<AchievementAwardCardPresenter> awardCardPresenter,
    std::shared_ptr<ApparelAchievementAwardSettingParser> apparelSettingParser,
    std::shared_ptr<AchievementDrawAwardProcessor> drawAwardProcessor,
    std::shared_ptr<PetRoomSystem::ApparelSpecialAwardCardPresenter> specialCardPresenter,
    std::shared_ptr<ApparelSystem::PetApparelInfoFinder> petApparelInfoFinder,
    std::shared_ptr<GameUI::AddCurrencyHandler> addCurrencyHandler)
    : achievementContentsUIBuilder_(std::move(builder)),
      achievementMenuPresenter_(std::move(menuPresenter)),
      achievementGainAwardHandler_(std::move(gainAwardHandler)),
      awardAcquiredHandler_(std::move(awardAcquiredHandler)),
      apparelAchievementAwardDataCreator_(std::move(apparelAwardDataCreator)),
      facilityAchievementAwardDataCreator_(std::move(facilityAwardDataCreator)),
      achievementAwardCardPresenter_(std::move(awardCardPresenter)),
      apparelAchievementAwardSettingParser_(std::move(apparelSettingParser)),
      achievementDrawAwardProcessor_(std::move(drawAwardProcessor)),
      apparelSpecialAwardCardPresenter_(std::move(specialCardPresenter)),
      petApparelInfoFinder_(std::move(petApparelInfoFinder)),
      addCurrencyHandler_(std::move(addCurrencyHandler)) {}

void AchievementContentsHandler::UpdateNewAchievementContents(AchievementBookmarkType type,
                                                              const std::vector<AchievementData>& rows) {
  // The tab and its rows change together: type_ selects the claimed-flag writer in Granted_, and
  // RefreshTabHint_ reads both, so they are set before anything is drawn.
  type_ = type;
  displayedAchievements_ = rows;
  // A claim pressed on the rows that are gone waits no longer.
  waitingClaims_.clear();
  achievementContentsUIBuilder_->BuildContents(rows);
  achievementContentsUIBuilder_->RegisterOnGainedEvent([this](int index) { GainAward_(index); });
  RefreshTabHint_();
  achievementMenuPresenter_->ScrollToTop();
}

void AchievementContentsHandler::RefreshTabHint_() {
  const int tab = static_cast<int>(type_);
  // The mark is closed first and opened again at the first claimable row, so a tab whose last
  // claimable row was just claimed ends without one.
  achievementMenuPresenter_->CloseNewAchievementHint(tab);
  for (const auto& row : displayedAchievements_) {
    if (row.IsClaimable()) {
      achievementMenuPresenter_->OpenNewAchievementHint(tab);
      break;
    }
  }
}

void AchievementContentsHandler::GainAward_(int index) {
  if (isClaiming_) {
    waitingClaims_.push_back(index);
    return;
  }
  if (index < 0 || index >= static_cast<int>(displayedAchievements_.size())) return;
  // A copy, because a grant that finishes within the call reaches Refresh_, which can replace
  // displayedAchievements_ and leave a reference dangling.
  const AchievementData row = displayedAchievements_[index];
  if (!row.IsClaimable()) {
    // Claimed or drawn back while it waited: show it as it stands.
    achievementContentsUIBuilder_->SetContainData(row, index);
    End_();
    return;
  }
  // Set before the grant starts, since its callbacks may run at once and clear the flag. Setting
  // it afterwards would leave a finished claim marked as running and hold back later presses.
  isClaiming_ = true;
  if (!AddAchievementTreasure_(row)) {
    GameLogger::Log(LogLevelEnum::Error, "Achievement award code \"" + row.award_type + "\" of quest " +
                                             std::to_string(static_cast<int>(row.quest_type)) + "_" +
                                             std::to_string(row.quest_id) + " grants nothing.");
    isClaiming_ = false;
    End_();
  }
}

bool AchievementContentsHandler::AddAchievementTreasure_(const AchievementData& row) {
  const std::string& code = row.award_type;
  const int index = row.index;
  // The single letters are compared whole, which keeps "Draw_12" out of the diamond case and lets
  // it reach the draw branch below.
  const bool isNormal =
      ClaimCodeStartsWith(code, "I") || code == "D" || code == "C" || code == "Y" || code == "V";
  if (isNormal) {
    int item = 0;
    // The number is checked before any callback is registered, so a malformed code returns without
    // leaving one behind. "I205" gives item 205; a bare "I" fails.
    if (ClaimCodeStartsWith(code, "I") && !ParseWholeNumber(code.substr(1), item)) return false;
    // Registered ahead of the Add calls below, so the result of this grant finds this row's
    // action. A refused award leaves the claimed flag and the step untouched.
    awardAcquiredHandler_->RegisterOnIncreasedFinishedEvent([this, index] {
      if (!awardAcquiredHandler_->IsLastAwardAccepted()) {
        Abandon_(index);
        return;
      }
      achievementAwardCardPresenter_->DisplayNormalAchievementAward(displayedAchievements_[index]);
      Granted_(index);
    });
    if (ClaimCodeStartsWith(code, "I")) {
      awardAcquiredHandler_->AddItem(item, row.awardCounts);
    } else if (code == "D") {
      awardAcquiredHandler_->AddDiamond(row.awardCounts);
    } else if (code == "C") {
      awardAcquiredHandler_->AddCoin(row.awardCounts);
    } else if (code == "Y") {
      awardAcquiredHandler_->AddYarn(row.awardCounts);
    } else {
      awardAcquiredHandler_->AddSilverVine(row.awardCounts);
    }
    return true;
  }
  if (ClaimCodeStartsWith(code, "A")) {
    GrantApparel_(row);
    return true;
  }
  if (ClaimCodeStartsWith(code, "F")) {
    int facilityId = 0;
    if (!ParseWholeNumber(code.substr(1), facilityId)) return false;
    const FacilityAchievementAwardData data = facilityAchievementAwardDataCreator_->Create(index, facilityId);
    awardAcquiredHandler_->RegisterOnIncreasedFinishedEvent([this, index, data] {
      apparelSpecialAwardCardPresenter_->PerformanceSpecialAward(
          Card(CommonAwardType::Facility, data.sprite, data.name));
      Granted_(index);
    });
    awardAcquiredHandler_->AddFacility(facilityId);
    return true;
  }
  if (ClaimCodeStartsWith(code, "Draw")) {
    // In "Draw_12" the first underscore is at 4, so the text from 5 on, "12", becomes the goods
    // id. "Draw_1_2" leaves "1_2" and is refused.
    const auto underscore = code.find('_');
    int goodsId = 0;
    if (underscore == std::string::npos || !ParseWholeNumber(code.substr(underscore + 1), goodsId))
      return false;
    achievementDrawAwardProcessor_->RegisterOnProcessEnd([this, index] { Granted_(index); });
    // Without this a closed cat choice would leave isClaiming_ set, and later presses would only
    // pile up in the queue.
    achievementDrawAwardProcessor_->RegisterOnCancel([this, index] { Abandon_(index); });
    achievementDrawAwardProcessor_->AutoDrawGoods(goodsId);
    return true;
  }
  return false;
}

// The setting yields the apparel id, then the cat id. Two outcomes are prepared before the apparel
// is requested: it is exchanged for currency, or it is added as it is. Either one shows its card
// and leads to Granted_, except that a refused award goes to Abandon_.
void AchievementContentsHandler::GrantApparel_(const AchievementData& row) {
  const int index = row.index;
  const std::vector<int> setting = apparelAchievementAwardSettingParser_->ParseSetting(row.award_type);
  const int apparelId = setting[0];
  const int petId = setting[1];
  const ApparelAchievementAwardData data =
      apparelAchievementAwardDataCreator_->Create(index, apparelId, petId);
  awardAcquiredHandler_->RegisterOnExchangedApparelEvent([this, index, apparelId, data] {
    const ApparelSystem::PetApparelDefine define = petApparelInfoFinder_->FindApparelDefine(apparelId);
    PetRoomSystem::SpecialAwardCardInformation card =
        Card(CommonAwardType::Apparel, data.apparelSprite, data.description);
    card.IsExchanged = true;
    card.CurrencyType = define.CurrencyType;
    card.CurrencyAmount = define.CurrencyAmount;
    apparelSpecialAwardCardPresenter_->PerformanceSpecialAward(card);
    // An exchanged apparel counts as granted only when its currency has been added, so the claimed
    // flag waits for this second request. The action is registered before the queue is sent.
    addCurrencyHandler_->RegisterOnIncreasedFinished([this, index] {
      // Heard once: the handler keeps its action for later grants.
      addCurrencyHandler_->RegisterOnIncreasedFinished([] {});
      Granted_(index);
    });
    addCurrencyHandler_->AddCurrencyQueueData({define.CurrencyType, define.CurrencyAmount});
    addCurrencyHandler_->SendQueueCurrencyProtocol();
  });
  awardAcquiredHandler_->RegisterOnIncreasedFinishedEvent([this, index, data] {
    if (!awardAcquiredHandler_->IsLastAwardAccepted()) {
      Abandon_(index);
      return;
    }
    apparelSpecialAwardCardPresenter_->PerformanceSpecialAward(
        Card(CommonAwardType::Apparel, data.apparelSprite, data.description));
    Granted_(index);
  });
  awardAcquiredHandler_->AcquiredApparel(petId, apparelId, 1);
}

void AchievementContentsHandler::Granted_(int index) {
  // A tab opened during the grant may have put a shorter list in place, so the slot is checked
  // again. If it is gone, the claim is only released, letting the waiting ones go on.
  if (index < 0 || index >= static_cast<int>(displayedAchievements_.size())) {
    isClaiming_ = false;
    End_();
    return;
  }
  const AchievementData& row = displayedAchievements_[index];
  switch (type_) {
    case AchievementBookmarkType::Daily:
      onDailyAchievementProgressEvent_(row);
      break;
    case AchievementBookmarkType::FeedPet:
      feedPetAchievement_(row);
      break;
    case AchievementBookmarkType::PetLevel:
      petLevelAchievement_(row);
      break;
    case AchievementBookmarkType::BubbleGame:
      bubbleGameAchievement_(row);
      break;
  }
  ProgressNext_(index);
}

// Redraws the row from its unchanged data, which makes it claimable again. The flag is cleared
// before End_, which does nothing while a claim is running.
void AchievementContentsHandler::Abandon_(int index) {
  if (index >= 0 && index < static_cast<int>(displayedAchievements_.size())) {
    achievementContentsUIBuilder_->SetContainData(displayedAchievements_[index], index);
  }
  isClaiming_ = false;
  End_();
}

void AchievementContentsHandler::ProgressNext_(int index) {
  const AchievementData row = displayedAchievements_[index];
  if (row.canProgress) {
    // The progress list may be shorter than the rows. With 2 entries and index 4 it grows to 5,
    // the new ones at 0, so the step asked for is 1.
    if (currentProgress_->size() <= static_cast<std::size_t>(index)) {
      currentProgress_->resize(static_cast<std::size_t>(index) + 1, 0);
    }
    const int next = (*currentProgress_)[index] + 1;
    // The shared progress list takes the step from the reply, not the one asked for, and only then
    // is the row refreshed. Until that reply the claim stays open.
    achievementGainAwardHandler_->UpdateQuest(row.quest_type, row.quest_id, next, [this, index](int step) {
      (*currentProgress_)[index] = step;
      Refresh_(index);
    });
    return;
  }
  // A row without a further step needs no request. The mark lasts only if no finder is set, since
  // Refresh_ otherwise replaces the rows with the finder's.
  displayedAchievements_[index].isGain = true;
  Refresh_(index);
}

void AchievementContentsHandler::Refresh_(int index) {
  if (achievementFinder_) {
    // The finder gets the progress before it is asked for rows, so the list it returns reflects
    // the confirmed step.
    achievementFinder_->SetProgress(currentProgress_);
    displayedAchievements_ = achievementFinder_->FindAchievements();
  }
  if (index < static_cast<int>(displayedAchievements_.size())) {
    const AchievementData& next = displayedAchievements_[index];
    // Only the claimed slot is redrawn. A next step at 3 of 5 goes to ReachMaxExp, while 5 of 5 or
    // 7 of 5 is filled in by SetContainData.
    if (next.currentAmount < next.maxAmount) {
      achievementContentsUIBuilder_->ReachMaxExp(index);
    } else {
      achievementContentsUIBuilder_->SetContainData(next, index);
    }
  }
  RefreshTabHint_();
  // Run from a copy, so the action may register a successor. isClaiming_ is still set meanwhile,
  // so a claim made from inside it is queued, and End_ below starts it.
  const auto finished = onProgressNextFinishedEvent_;
  finished();
  isClaiming_ = false;
  End_();
}

void AchievementContentsHandler::End_() {
  if (isClaiming_ || waitingClaims_.empty()) return;
  const int next = waitingClaims_.front();
  // Removed before it is claimed, because GainAward_ may call End_ again at once, which would
  // otherwise take the same entry. Slots are served in the order pressed: with 2, 2, 4 waiting,
  // the second 2 claims that row's next step if it is already claimable, else the row is redrawn
  // and 4 follows.
  waitingClaims_.pop_front();
  GainAward_(next);
}

ENGINE_DI_FACTORY(ApparelAchievementAwardDataCreator)
ENGINE_DI_FACTORY(FacilityAchievementAwardDataCreator)
ENGINE_DI_FACTORY(AchievementAwardCardPresenter)
ENGINE_DI_FACTORY(AchievementGainAwardHandler)
ENGINE_DI_FACTORY(AchievementDrawAwardProcessor)
ENGINE_DI_FACTORY(AchievementContentsHandler)

}  // namespace GameLogic::AchievementSystem
