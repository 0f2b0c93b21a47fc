/*
 * Builds the pass's row data from the season definition and the player's progress, and carries out
 * a press on a cell. The builder gives each cell a state and an action that reports its row and
 * column; the trigger judges the press against current progress and shows a tip, starts a cat
 * choice or claims the award. After a claim it refreshes the pass state, grants the award and then
 * announces the changed cell. Rows are zero-based, and each holds a normal and a paid award with
 * separate receive ids.
 */
#include "rewards/seasonpass/season_pass_contents.h"

#include "engine/container/factory.h"
#include "framework/localization/localization_text_handler.h"
#include "network/account/account_info.h"
#include "network/commands/season_pass_commands.h"
#include "network/serverdata/persistent_data_steps.h"
#include "petroom/awards/common_award_tool_box.h"
#include "petroom/definitions/pet_editor_settings.h"
#include "rewards/reward_queue_commands.h"
#include "rewards/seasonpass/season_pass_records.h"
#include "shop/draw_goods_setting_table.h"
#include "ui/tips/tip_presenters.h"

namespace GameLogic::RewardSystem {

using PetRoomSystem::CommonAwardType;

// receiveId is the next row to claim in its column. With level 5, receive id 3 and a ticket, row 2
// is AlreadyReceived, 3 is CanReceive, 4 and 5 are PleaseOrderReceive and 6 is Lock. Without the
// ticket each paid row is Lock, whatever the level, which is why that test comes first.
SeasonRewardState GetSeasonPassState(const SeasonPassInfoProtocolHolder& info, int index, int receiveId,
                                     bool isPaid) {
  if (isPaid && !info.HasTicket()) return SeasonRewardState::Lock;
  if (index < receiveId) return SeasonRewardState::AlreadyReceived;
  if (info.GetLevel() < index) return SeasonRewardState::Lock;
  if (index == receiveId) return SeasonRewardState::CanReceive;
  return SeasonRewardState::PleaseOrderReceive;
}

SeasonPassContentBuilder::SeasonPassContentBuilder(
    std::shared_ptr<GameNetwork::IGetSeasonPassDefineProtocolHolder> defineHolder,
    std::shared_ptr<SeasonPassInfoProtocolHolder> infoHolder,
    std::shared_ptr<PetRoomSystem::CommonAwardToolBox> commonAwardToolBox)
    : defineHolder_(std::move(defineHolder)),
      infoHolder_(std::move(infoHolder)),
      commonAwardToolBox_(std::move(commonAwardToolBox)) {}

// Fills one cell from either the normal or the paid half of the row. Kind, id, amount and receive
// id must all follow isPaid, or a cell would mix the two awards.
SeasonPassContentData SeasonPassContentBuilder::BuildCell_(const GameNetwork::SeasonPassLevel& row, int index,
                                                           bool isPaid) const {
  const CommonAwardType type =
      commonAwardToolBox_->ConvertTextToType(isPaid ? row.PaidAwardType : row.NormalAwardType);
  const int id = isPaid ? row.PaidAwardItemID : row.NormalAwardItemID;
  const PetRoomSystem::PetRaritySetting rarity = commonAwardToolBox_->GetRaritySetting(type, id);
  SeasonPassContentData cell;
  cell.Index = index;
  cell.RewardColor = rarity.RarityBackgroundColor;
  cell.RewardSprite = commonAwardToolBox_->GetAwardSprite(type, id);
  cell.RewardRaritySprite = rarity.SeasonPassRaritySprite;
  cell.RewardAmount = isPaid ? row.PaidAwardItemNum : row.NormalAwardItemNum;
  const int receiveId = isPaid ? infoHolder_->GetPaidAwardRecvId() : infoHolder_->GetNormalAwardRecvId();
  cell.State = GetSeasonPassState(*infoHolder_, index, receiveId, isPaid);
  // Passes on the position and not the state, so a press is judged by the progress of that moment
  // even if the cell is older. The action captures this, so the builder must outlive the cells.
  cell.ClickAction = [this, index, isPaid] { onPress_.Invoke(index, isPaid); };
  return cell;
}

// Returns a reference to data_, which the next call clears and refills; a caller that needs the
// rows longer has to copy them.
const std::vector<SeasonPassData>& SeasonPassContentBuilder::BuildContentData() {
  const std::vector<GameNetwork::SeasonPassLevel> rows = defineHolder_->GetSeasonPassData();
  data_.clear();
  data_.reserve(rows.size());
  for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
    const auto& row = rows[static_cast<std::size_t>(i)];
    // Row 0 gets number 1 and already counts as reached at level 0.
    data_.push_back(SeasonPassData{BuildCell_(row, i, false), BuildCell_(row, i, true), i + 1,
                                   infoHolder_->GetLevel() >= i});
  }
  return data_;
}

// Claiming a row moves the receive id to the next one, so two cells of the column change state:
// the claimed row and its successor. With 10 rows, index 4 gives rows 4 and 5, index 9 gives row 9
// alone, and -1 or 10 give an empty list.
std::vector<SeasonPassContentData> SeasonPassContentBuilder::GetUpdateContentData(int index, bool isPaid) {
  const std::vector<GameNetwork::SeasonPassLevel> rows = defineHolder_->GetSeasonPassData();
  std::vector<SeasonPassContentData> cells;
  const int count = static_cast<int>(rows.size());
  if (index < 0 || index >= count) return cells;
  cells.push_back(BuildCell_(rows[static_cast<std::size_t>(index)], index, isPaid));
  if (index < count - 1)
    cells.push_back(BuildCell_(rows[static_cast<std::size_t>(index + 1)], index + 1, isPaid));
  return cells;
}

SeasonPassContentEventTrigger::SeasonPassContentEventTrigger(
    std::shared_ptr<SeasonPassInfoProtocolHolder> infoHolder,
    std::shared_ptr<GameNetwork::IGetSeasonPassDefineProtocolHolder> defineHolder,
    std::shared_ptr<GameFramework::LocalizationTextHandler> localizationTextHandler,
    std::shared_ptr<GameUI::SimpleTipViewPresenter> simpleTipViewPresenter,
    std::shared_ptr<GameNetwork::RecvPassAwardCommand> recvPassAwardCommand,
    std::shared_ptr<GameNetwork::AccountInfo> accountInfo,
    std::shared_ptr<GetSeasonPassInfoQueueCommand> getSeasonPassInfoQueueCommand,
    std::shared_ptr<PetRoomSystem::CommonAwardToolBox> commonAwardToolBox,
    std::shared_ptr<IAPSystem::DrawGoodsSettingTable> drawGoodsSettingTable)
    : infoHolder_(std::move(infoHolder)),
      defineHolder_(std::move(defineHolder)),
      localizationTextHandler_(std::move(localizationTextHandler)),
      simpleTipViewPresenter_(std::move(simpleTipViewPresenter)),
      recvPassAwardCommand_(std::move(recvPassAwardCommand)),
      accountInfo_(std::move(accountInfo)),
      getSeasonPassInfoQueueCommand_(std::move(getSeasonPassInfoQueueCommand)),
      commonAwardToolBox_(std::move(commonAwardToolBox)),
      drawGoodsSettingTable_(std::move(drawGoodsSettingTable)) {}

// Follows the same rules as GetSeasonPassState but reads the progress again. With level 5 and
// receive id 3, row 3 is claimed, row 4 asks to claim in order and row 6 shows the locked tip.
void SeasonPassContentEventTrigger::TriggerSeasonContentPressEvent(int index, bool isPaid) {
  // Stored because SendRecvPassAwardAfterCheck_ finds its row through these members.
  awardIndex_ = index;
  isPaidAward_ = isPaid;
  const int receiveId = isPaid ? infoHolder_->GetPaidAwardRecvId() : infoHolder_->GetNormalAwardRecvId();
  const int level = infoHolder_->GetLevel();
  // Tested first, so a paid row does not reach the claim without a ticket.
  if (isPaid && !infoHolder_->HasTicket()) {
    ShowLockedTip_(index, isPaid);
  } else if (index < receiveId) {
    ShowTip_("SeasonPassAwardIsReceived");
  } else if (level >= index && index == receiveId) {
    SendRecvPassAwardAfterCheck_(accountInfo_->PlayerIdText());
  } else if (level >= index && index > receiveId) {
    ShowTip_("SeasonPassAwardPleaseOrder");
  } else {
    ShowLockedTip_(index, isPaid);
  }
}

// The last branch of the press comes here with the level below the row, so a paid row that is
// reached can come from the missing-ticket branch alone.
void SeasonPassContentEventTrigger::ShowLockedTip_(int index, bool isPaid) {
  // A reached ticket row without the ticket asks for the ticket.
  ShowTip_(isPaid && infoHolder_->GetLevel() >= index ? "PurchaseSeasonPassTicket" : "SeasonPassAwardIsLock");
}

void SeasonPassContentEventTrigger::ShowTip_(const std::string& key) {
  simpleTipViewPresenter_->SetTitle(localizationTextHandler_->GetTextByKey(key));
  simpleTipViewPresenter_->Open();
}

// True when a cat must be picked before the claim. For G the item id is a draw goods id, and its
// kind separates apparel draws from cat bags, which are claimed first like the other awards.
bool SeasonPassContentEventTrigger::IsRelevantApparel_(const std::string& code, int itemId) const {
  if (code == "A") return true;
  if (code != "G") return false;
  const IAPSystem::GaShaPonType type = drawGoodsSettingTable_->GetShaPonType(itemId);
  return type == IAPSystem::GaShaPonType::DiamondDrawApparel ||
         type == IAPSystem::GaShaPonType::YarnDrawApparel;
}

// Splits on who claims the row: apparel and apparel draws go out unclaimed, the rest are claimed
// here and granted after the pass state is refreshed.
void SeasonPassContentEventTrigger::SendRecvPassAwardAfterCheck_(const std::string& playerId) {
  const std::vector<GameNetwork::SeasonPassLevel> rows = defineHolder_->GetSeasonPassData();
  // The definition is fetched anew, so the index is checked against its present size; a row
  // outside it does nothing.
  if (awardIndex_ < 0 || awardIndex_ >= static_cast<int>(rows.size())) return;
  const auto& row = rows[static_cast<std::size_t>(awardIndex_)];
  const std::string& code = isPaidAward_ ? row.PaidAwardType : row.NormalAwardType;
  const int itemId = isPaidAward_ ? row.PaidAwardItemID : row.NormalAwardItemID;
  if (IsRelevantApparel_(code, itemId)) {
    // The cat is picked first; that flow claims the row itself.
    PetRoomSystem::StandardCommonAwardData data;
    data.Type = commonAwardToolBox_->ConvertTextToType(code);
    data.AwardIndex = awardIndex_;
    data.AwardId = itemId;
    data.IsPaid = isPaidAward_;
    // The apparel and draw processors go by the id and do not read the amount.
    data.AwardAmount = 0;
    commonAwardToolBox_->ExecuteSeasonPass(data);
    return;
  }
  // Copied because another press may change the members before the reply arrives.
  const int index = awardIndex_;
  const bool isPaid = isPaidAward_;
  answer_ = recvPassAwardCommand_->SendRecvPassAwardProtocol(
      playerId, isPaid, index,
      [this, index, isPaid](std::shared_ptr<GameNetwork::RecvPassAwardResultPackage> reply) {
        if (!reply->Result) {
          ShowTip_("SeasonPassAwardError");
          return;
        }
        // Kept until the refresh ends: the grant uses the kind, id and amount the server answered
        // with, not those of the definition row.
        lastReply_ = reply;
        // Registered before the refresh is started, and dropped on its first run so that a later
        // refresh does not grant the award again. Waiting for the refresh means the receive ids
        // are renewed before the cells are updated.
        infoEnd_ = getSeasonPassInfoQueueCommand_->RegisterOnEndOfExecuted([this, index, isPaid] {
          infoEnd_ = {};
          PetRoomSystem::StandardCommonAwardData data;
          data.Type = commonAwardToolBox_->ConvertTextToType(lastReply_->AwardType);
          data.AwardIndex = index;
          data.IsPaid = isPaid;
          data.AwardId = lastReply_->AwardItemID;
          data.AwardAmount = lastReply_->AwardItemNum;
          commonAwardToolBox_->ExecuteSeasonPass(data);
          // Carries the arguments GetUpdateContentData takes. The cat-choice route does not come
          // through here; its processors rebuild the whole panel.
          onUpdateSeasonContent_.Invoke(index, isPaid);
        });
        getSeasonPassInfoQueueCommand_->Execute();
      });
}

ENGINE_DI_FACTORY(SeasonPassContentBuilder)
ENGINE_DI_FACTORY(SeasonPassContentEventTrigger)

}  // namespace GameLogic::RewardSystem
