#pragma once
// Holders that receive the seven cached replies. Each belongs to the feature that reads the reply; until
// that feature lands, the class here keeps the last reply so the cache can hand it over.
#include <memory>

#include "network/records/item_records.h"
#include "network/records/login_award_records.h"
#include "network/records/room_object_records.h"
#include "network/records/season_pass_records.h"
#include "network/records/store_records.h"

namespace GameNetwork {

// The one operation every reply holder offers: keep the reply, replacing the previous one.
template <class Reply>
class IReplyHolder {
 public:
  virtual ~IReplyHolder() = default;
  virtual void SetNetProtocolPackage(std::shared_ptr<Reply> reply) = 0;
};

// Keeps the last reply it was given.
template <class Interface, class Reply>
class LastReplyHolder : public Interface {
 public:
  void SetNetProtocolPackage(std::shared_ptr<Reply> reply) override { reply_ = std::move(reply); }
  const std::shared_ptr<Reply>& GetNetProtocolPackage() const { return reply_; }

 private:
  std::shared_ptr<Reply> reply_;
};

}  // namespace GameNetwork

namespace GameLogic::IAPSystem {

// Owner: the shop.
class IGetStoreInfoProtocolHolder : public GameNetwork::IReplyHolder<GameNetwork::GetStoreInfoResultPackage> {};
class IGetItemDescriptionProtocolHolder
    : public GameNetwork::IReplyHolder<GameNetwork::GetItemDescriptionResultPackage> {};
class IGetStoreGiftPackInfoProtocolHolder
    : public GameNetwork::IReplyHolder<GameNetwork::GetStoreGiftPackInfoResultPackage> {};
using GetStoreInfoProtocolHolder =
    GameNetwork::LastReplyHolder<IGetStoreInfoProtocolHolder, GameNetwork::GetStoreInfoResultPackage>;
using GetItemDescriptionProtocolHolder =
    GameNetwork::LastReplyHolder<IGetItemDescriptionProtocolHolder, GameNetwork::GetItemDescriptionResultPackage>;
using GetStoreGiftPackInfoProtocolHolder =
    GameNetwork::LastReplyHolder<IGetStoreGiftPackInfoProtocolHolder, GameNetwork::GetStoreGiftPackInfoResultPackage>;

}  // namespace GameLogic::IAPSystem

namespace GameLogic::RewardSystem {

// Owner: rewards and progression.
class IGetLoginAwardTableProtocolHolder
    : public GameNetwork::IReplyHolder<GameNetwork::GetLoginAwardTableResultPackage> {};
class IGetAnnouncementInfoProtocolHolder
    : public GameNetwork::IReplyHolder<GameNetwork::GetAnnouncementInfoResultPackage> {};
class IGetSeasonPassDefineProtocolHolder
    : public GameNetwork::IReplyHolder<GameNetwork::GetSeasonPassDefineResultPackage> {};
using GetLoginAwardTableProtocolHolder =
    GameNetwork::LastReplyHolder<IGetLoginAwardTableProtocolHolder, GameNetwork::GetLoginAwardTableResultPackage>;
using GetAnnouncementInfoProtocolHolder =
    GameNetwork::LastReplyHolder<IGetAnnouncementInfoProtocolHolder, GameNetwork::GetAnnouncementInfoResultPackage>;
using GetSeasonPassDefineProtocolHolder =
    GameNetwork::LastReplyHolder<IGetSeasonPassDefineProtocolHolder, GameNetwork::GetSeasonPassDefineResultPackage>;

}  // namespace GameLogic::RewardSystem

namespace GameLogic::SceneObjectSystem {

// Owner: room facilities and backgrounds.
class IGetSceneObjectDefineTableProtocolHolder
    : public GameNetwork::IReplyHolder<GameNetwork::GetSceneObjectDefineResultPackage> {};
using GetSceneObjectDefineTableProtocolHolder =
    GameNetwork::LastReplyHolder<IGetSceneObjectDefineTableProtocolHolder,
                                 GameNetwork::GetSceneObjectDefineResultPackage>;

}  // namespace GameLogic::SceneObjectSystem
