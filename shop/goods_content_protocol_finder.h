#pragma once
// What each goods id of the gift packs gives: the cache of "GetGoodsContent" answers and the search that
// fills it, one request at a time.
#include <functional>
#include <memory>
#include <vector>

#include "engine/container/deps.h"
#include "engine/core/subscription.h"
#include "network/records/store_records.h"

namespace GameNetwork {
class AccountInfo;
class GetGoodsContentCommand;
}  // namespace GameNetwork

namespace GameLogic::IAPSystem {

class GetGoodsContentProtocolHolder {
 public:
  void InitializeSearchContent() { searchGoodsIds_.clear(); }
  // Appends the ids in order, duplicates included.
  void IncreaseSearchGoodsId(const std::vector<int>& ids);
  const std::vector<int>& GetSearchGoodsIds() const { return searchGoodsIds_; }
  void IncreaseGoodsContent(const GameNetwork::GoodsContent& content) { contents_.push_back(content); }
  bool IsContentSearched(int goodsId) const { return GetContent(goodsId) != nullptr; }
  // The first cached record of the id; none when there is none.
  const GameNetwork::GoodsContent* GetContent(int goodsId) const;

 private:
  std::vector<GameNetwork::GoodsContent> contents_;  // kept while the scene lives
  std::vector<int> searchGoodsIds_;
};
ENGINE_DI_FACTORY_DECL(GetGoodsContentProtocolHolder)

class GoodsContentProtocolFinder {
 public:
  using Inject = Engine::DI::Deps<GetGoodsContentProtocolHolder, GameNetwork::GetGoodsContentCommand,
                                  GameNetwork::AccountInfo>;
  GoodsContentProtocolFinder(std::shared_ptr<GetGoodsContentProtocolHolder> holder,
                             std::shared_ptr<GameNetwork::GetGoodsContentCommand> command,
                             std::shared_ptr<GameNetwork::AccountInfo> accountInfo);
  // Replaces the action run when a search ends.
  Engine::Subscription RegisterOnFindFinishedEvent(std::function<void()> action);
  // Makes sure the cache holds every goods id of the packs, asking for the missing ones one after another,
  // then runs the finished action.
  void FindGoodsContent(const std::vector<GameNetwork::GiftPackItem>& packs);
  // The same for these goods ids.
  void FindGoodsContentOf(const std::vector<int>& goodsIds);
  void InitializeSearchGoodsContentState_();
  // A goods text that is not integers joined by "-" is logged at Error; its bad pieces are left out.
  void SearchAllPetGiftPackContent_(const std::vector<GameNetwork::GiftPackItem>& packs);
  void SendGetGoodsContentProtocol_();

 private:
  void OnAnswer_(const GameNetwork::GetGoodsContentResultPackage& answer);
  void Next_();

  std::shared_ptr<GetGoodsContentProtocolHolder> holder_;
  std::shared_ptr<GameNetwork::GetGoodsContentCommand> command_;
  std::shared_ptr<GameNetwork::AccountInfo> accountInfo_;
  Engine::SingleListener<> onFindFinishedEvent_;
  Engine::Subscription answerSubscription_;
  int currentSearchGoodsIndex_ = 0;
};
ENGINE_DI_FACTORY_DECL(GoodsContentProtocolFinder)

}  // namespace GameLogic::IAPSystem
