/*
 * Fetches what goods ids contain, one request at a time, and caches the answers. A search clears
 * the old id list, queues the new ids, then steps through them by currentSearchGoodsIndex_,
 * skipping cached ones, until the finished event fires. With nothing to ask for, the event fires
 * before the find call returns, so a listener must be registered first.
 */
#include "shop/goods_content_protocol_finder.h"

#include <fmt/format.h>

#include "engine/container/factory.h"
#include "framework/files/int_parser.h"
#include "framework/files/text_split.h"
#include "framework/logging/game_logger.h"
#include "network/account/account_info.h"
#include "network/commands/store_commands.h"

namespace GameLogic::IAPSystem {

void GetGoodsContentProtocolHolder::IncreaseSearchGoodsId(const std::vector<int>& ids) {
  searchGoodsIds_.insert(searchGoodsIds_.end(), ids.begin(), ids.end());
}

// The pointer goes into contents_, and a later IncreaseGoodsContent may move the records, so it
// must not be kept across answers.
const GameNetwork::GoodsContent* GetGoodsContentProtocolHolder::GetContent(int goodsId) const {
  for (const auto& content : contents_) {
    if (content.GoodsID == goodsId) return &content;
  }
  return nullptr;
}

GoodsContentProtocolFinder::GoodsContentProtocolFinder(
    std::shared_ptr<GetGoodsContentProtocolHolder> holder,
    std::shared_ptr<GameNetwork::GetGoodsContentCommand> command,
    std::shared_ptr<GameNetwork::AccountInfo> accountInfo)
    : holder_(std::move(holder)), command_(std::move(command)), accountInfo_(std::move(accountInfo)) {}

Engine::Subscription GoodsContentProtocolFinder::RegisterOnFindFinishedEvent(std::function<void()> action) {
  return onFindFinishedEvent_.Register(std::move(action));
}

void GoodsContentProtocolFinder::FindGoodsContent(const std::vector<GameNetwork::GiftPackItem>& packs) {
  InitializeSearchGoodsContentState_();
  SearchAllPetGiftPackContent_(packs);
  SendGetGoodsContentProtocol_();
}

void GoodsContentProtocolFinder::FindGoodsContentOf(const std::vector<int>& goodsIds) {
  InitializeSearchGoodsContentState_();
  holder_->IncreaseSearchGoodsId(goodsIds);
  SendGetGoodsContentProtocol_();
}

// Index and id list start over together, since one points into the other. The cached contents
// stay, so ids answered earlier are not asked for again.
void GoodsContentProtocolFinder::InitializeSearchGoodsContentState_() {
  currentSearchGoodsIndex_ = 0;
  holder_->InitializeSearchContent();
}

void GoodsContentProtocolFinder::SearchAllPetGiftPackContent_(
    const std::vector<GameNetwork::GiftPackItem>& packs) {
  for (const auto& pack : packs) {
    std::vector<int> ids;
    for (const std::string& piece : GameFramework::SplitAt(pack.GoodsID, '-')) {
      try {
        // Goods "5-x-7" queue 5 and 7.
        ids.push_back(GameFramework::ParseIntCell(piece));
      } catch (const std::exception&) {
        // A broken pack must not keep the gift-pack page waiting for a search that never ends.
        Logging::GameLogger::Log(
            Logging::LogLevelEnum::Error,
            fmt::format("Gift pack {} has goods \"{}\": \"{}\" is no goods id and is left out.", pack.ID,
                        pack.GoodsID, piece));
      }
    }
    holder_->IncreaseSearchGoodsId(ids);
  }
}

void GoodsContentProtocolFinder::SendGetGoodsContentProtocol_() {
  const std::vector<int>& ids = holder_->GetSearchGoodsIds();
  // Without this, an empty list would be read at index 0 below.
  if (ids.empty()) {
    onFindFinishedEvent_();
    return;
  }
  const int goodsId = ids[static_cast<std::size_t>(currentSearchGoodsIndex_)];
  // This covers repeats within one search too: for 5, 7, 5 the first answer has cached 5 by the
  // time the last one comes up, so two requests are sent.
  if (holder_->IsContentSearched(goodsId)) {
    Next_();
    return;
  }
  answerSubscription_ = command_->SendGetGoodsContentPackageProtocol(
      accountInfo_->PlayerIdText(), goodsId,
      [this](const std::shared_ptr<GameNetwork::GetGoodsContentResultPackage>& answer) {
        OnAnswer_(*answer);
      });
}

void GoodsContentProtocolFinder::OnAnswer_(const GameNetwork::GetGoodsContentResultPackage& answer) {
  holder_->IncreaseGoodsContent(answer.GoodsContent);
  Next_();
}

void GoodsContentProtocolFinder::Next_() {
  // The cast comes before the subtraction, so an empty list gives -1 and not a huge unsigned
  // number. With three ids last is 2: indexes 0 and 1 move on, index 2 finishes.
  const int last = static_cast<int>(holder_->GetSearchGoodsIds().size()) - 1;
  if (currentSearchGoodsIndex_ >= last) {
    onFindFinishedEvent_();
    return;
  }
  ++currentSearchGoodsIndex_;
  SendGetGoodsContentProtocol_();
}

ENGINE_DI_FACTORY(GetGoodsContentProtocolHolder)
ENGINE_DI_FACTORY(GoodsContentProtocolFinder)

}  // namespace GameLogic::IAPSystem
