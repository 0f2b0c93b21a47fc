#pragma once
// The season-pass panel's rows: each row's two award cells (free track and ticket track) with their state,
// and what a press on a cell does: a tip, or the claim on the server.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/container/deps.h"
#include "engine/core/math.h"
#include "engine/core/subscription.h"
#include "engine/ui/sprite.h"
#include "network/records/season_pass_records.h"

namespace GameFramework {
class LocalizationTextHandler;
}
namespace GameNetwork {
class AccountInfo;
class IGetSeasonPassDefineProtocolHolder;
class RecvPassAwardCommand;
}  // namespace GameNetwork
namespace GameUI {
class SimpleTipViewPresenter;
}
namespace GameLogic::IAPSystem {
class DrawGoodsSettingTable;
}
namespace GameLogic::PetRoomSystem {
class CommonAwardToolBox;
}

namespace GameLogic::RewardSystem {

class GetSeasonPassInfoQueueCommand;
class SeasonPassInfoProtocolHolder;

enum class SeasonRewardState { Lock = 0, CanReceive = 1, PleaseOrderReceive = 2, AlreadyReceived = 3 };

// One award cell.
struct SeasonPassContentData {
  int Index = 0;
  SeasonRewardState State = SeasonRewardState::Lock;
  Engine::Sprite RewardSprite;
  Engine::Sprite RewardRaritySprite;
  Engine::Color RewardColor;
  int RewardAmount = 0;
  std::function<void()> ClickAction = [] {};
};

// One row: its two cells, the number it shows and whether the player reached it.
struct SeasonPassData {
  SeasonPassContentData NormalRewardContentData;
  SeasonPassContentData PaidRewardContentData;
  int Level = 0;
  bool IsArriveLevel = false;
};

// The state of a cell of the track at the row, against the held pass state.
SeasonRewardState GetSeasonPassState(const SeasonPassInfoProtocolHolder& info, int index, int receiveId,
                                     bool isPaid);

class SeasonPassContentBuilder {
 public:
  using PressAction = std::function<void(int index, bool isPaid)>;
  using Inject = Engine::DI::Deps<GameNetwork::IGetSeasonPassDefineProtocolHolder,
                                  SeasonPassInfoProtocolHolder, PetRoomSystem::CommonAwardToolBox>;
  SeasonPassContentBuilder(std::shared_ptr<GameNetwork::IGetSeasonPassDefineProtocolHolder> defineHolder,
                           std::shared_ptr<SeasonPassInfoProtocolHolder> infoHolder,
                           std::shared_ptr<PetRoomSystem::CommonAwardToolBox> commonAwardToolBox);
  virtual ~SeasonPassContentBuilder() = default;
  const std::vector<SeasonPassData>& BuildContentData();
  void ReleaseData() { data_.clear(); }
  // The claimed row's fresh cell of the track and, unless it is the last row, the next row's.
  std::vector<SeasonPassContentData> GetUpdateContentData(int index, bool isPaid);
  Engine::Subscription RegisterOnSeasonContentPressEvent(PressAction action) {
    return onPress_.Register(std::move(action));
  }

 private:
  SeasonPassContentData BuildCell_(const GameNetwork::SeasonPassLevel& row, int index, bool isPaid) const;

  std::shared_ptr<GameNetwork::IGetSeasonPassDefineProtocolHolder> defineHolder_;
  std::shared_ptr<SeasonPassInfoProtocolHolder> infoHolder_;
  std::shared_ptr<PetRoomSystem::CommonAwardToolBox> commonAwardToolBox_;
  std::vector<SeasonPassData> data_;
  Engine::SingleListener<int, bool> onPress_;
};
ENGINE_DI_FACTORY_DECL(SeasonPassContentBuilder)

// A press on a cell: a tip for a locked, claimed or out-of-order cell, else the claim.
class SeasonPassContentEventTrigger {
 public:
  using Inject =
      Engine::DI::Deps<SeasonPassInfoProtocolHolder, GameNetwork::IGetSeasonPassDefineProtocolHolder,
                       GameFramework::LocalizationTextHandler, GameUI::SimpleTipViewPresenter,
                       GameNetwork::RecvPassAwardCommand, GameNetwork::AccountInfo,
                       GetSeasonPassInfoQueueCommand, PetRoomSystem::CommonAwardToolBox,
                       IAPSystem::DrawGoodsSettingTable>;
  SeasonPassContentEventTrigger(
      std::shared_ptr<SeasonPassInfoProtocolHolder> infoHolder,
      std::shared_ptr<GameNetwork::IGetSeasonPassDefineProtocolHolder> defineHolder,
      std::shared_ptr<GameFramework::LocalizationTextHandler> localizationTextHandler,
      std::shared_ptr<GameUI::SimpleTipViewPresenter> simpleTipViewPresenter,
      std::shared_ptr<GameNetwork::RecvPassAwardCommand> recvPassAwardCommand,
      std::shared_ptr<GameNetwork::AccountInfo> accountInfo,
      std::shared_ptr<GetSeasonPassInfoQueueCommand> getSeasonPassInfoQueueCommand,
      std::shared_ptr<PetRoomSystem::CommonAwardToolBox> commonAwardToolBox,
      std::shared_ptr<IAPSystem::DrawGoodsSettingTable> drawGoodsSettingTable);
  void TriggerSeasonContentPressEvent(int index, bool isPaid);
  // Fired after a claim the server accepted, with the claimed row and track.
  Engine::Subscription RegisterOnUpdateSeasonContentEvent(std::function<void(int, bool)> action) {
    return onUpdateSeasonContent_.Register(std::move(action));
  }

 private:
  void SendRecvPassAwardAfterCheck_(const std::string& playerId);
  bool IsRelevantApparel_(const std::string& code, int itemId) const;
  void ShowLockedTip_(int index, bool isPaid);
  void ShowTip_(const std::string& key);

  std::shared_ptr<SeasonPassInfoProtocolHolder> infoHolder_;
  std::shared_ptr<GameNetwork::IGetSeasonPassDefineProtocolHolder> defineHolder_;
  std::shared_ptr<GameFramework::LocalizationTextHandler> localizationTextHandler_;
  std::shared_ptr<GameUI::SimpleTipViewPresenter> simpleTipViewPresenter_;
  std::shared_ptr<GameNetwork::RecvPassAwardCommand> recvPassAwardCommand_;
  std::shared_ptr<GameNetwork::AccountInfo> accountInfo_;
  std::shared_ptr<GetSeasonPassInfoQueueCommand> getSeasonPassInfoQueueCommand_;
  std::shared_ptr<PetRoomSystem::CommonAwardToolBox> commonAwardToolBox_;
  std::shared_ptr<IAPSystem::DrawGoodsSettingTable> drawGoodsSettingTable_;
  int awardIndex_ = 0;
  bool isPaidAward_ = false;
  std::shared_ptr<GameNetwork::RecvPassAwardResultPackage> lastReply_;
  Engine::SingleListener<int, bool> onUpdateSeasonContent_;
  Engine::Subscription answer_;
  Engine::Subscription infoEnd_;
};
ENGINE_DI_FACTORY_DECL(SeasonPassContentEventTrigger)

}  // namespace GameLogic::RewardSystem
