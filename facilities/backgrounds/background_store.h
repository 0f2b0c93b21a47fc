#pragma once
// The background store: one row per active background object of the catalogue, filtered by tab, with its
// price and the number the player may still buy; sold-out rows blocked at the end. Buying spends coins or
// diamonds, then adds the object on the server and refreshes the owned list, the bag, the row and the order.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/container/deps.h"
#include "engine/core/object_template.h"
#include "engine/core/subscription.h"
#include "engine/ui/sprite.h"
#include "facilities/facility/background_object_type.h"
#include "facilities/facility/facility_store.h"
#include "framework/bases/views.h"
#include "shop/store_sprite_tags.h"

namespace Engine {
class RectTransform;
}
namespace GameFramework {
class LocalizationTextHandler;
}
namespace GameNetwork {
class IGetSceneObjectDefineTableProtocolHolder;
struct SceneObjectDefine;
}  // namespace GameNetwork
namespace GameUI {
class ConsumeCurrencyChecker;
class IPetRoomBlock;
class SpriteWareHouse;
class UIButtonSpriteView;
class UIButtonView;
}  // namespace GameUI
namespace GameLogic::PetRoomSystem {
class GetPlayerOwnedBGObjectInfoQueueCommand;
class PlayerOwnedBgObjectInfoInitializer;
}  // namespace GameLogic::PetRoomSystem

namespace GameLogic::FacilitySystem {

class AddPlayerSceneObjectProtocolHolder;
class AddPlayerSceneObjectQueueCommand;
class BackgroundBagPresenter;
class BackgroundPanelHandler;
class BuildBackgroundSettingView;
class GetPlayerOwnedBGObjectInfoProtocolHolder;

class IBackgroundStoreView {
 public:
  virtual ~IBackgroundStoreView() = default;
  virtual void BuildBgStoreInfo(int amount) = 0;
  // The content's height for that many rows.
  virtual void ReBuildBgHeight(int slotLength) = 0;
  virtual Engine::Subscription RegisterOnClickBackButtonEvent(std::function<void()> action) = 0;
  virtual Engine::Subscription RegisterOnClickBuyBgButtonEvent(int index, std::function<void()> action) = 0;
  virtual Engine::Subscription RegisterOnClickPanelButtonEvent(int index, std::function<void()> action) = 0;
  virtual void SetBgConsumableText(int index, const std::string& text) = 0;
  virtual void SetBgImage(int index, const Engine::Sprite& sprite) = 0;
  virtual void SetBgConsumeTypeImage(int index, const Engine::Sprite& sprite) = 0;
  virtual void SetAvlBgAmount(int index, int amount) = 0;
  virtual void SetBgCostAmount(int index, int amount) = 0;
  // Once shown the block stays.
  virtual void OpenBlock(int index) = 0;
  virtual bool IsBlockOpen(int index) const = 0;
  // Tab `index` selected, every other one not.
  virtual void SelectPagePanel(int index) = 0;
  // Every row hidden, then row order[k] shown at display place k.
  virtual void RefreshButtonSort(const std::vector<int>& order) = 0;
  virtual void Show() = 0;
  virtual void Hide() = 0;
};

class BackgroundStoreView : public StoreColumnView<IBackgroundStoreView> {
 public:
  struct Parts {
    Engine::ObjectTemplate backgroundStoreInfo;
    GameUI::UIButtonView* backButton = nullptr;
    Engine::RectTransform* contentRectTransform = nullptr;
    // One per tab, index = the tab's value.
    std::vector<GameUI::UIButtonSpriteView*> panelButton;
  };
  void SetParts(Parts parts) { parts_ = std::move(parts); }

  void BuildBgStoreInfo(int amount) override;
  void ReBuildBgHeight(int slotLength) override;
  Engine::Subscription RegisterOnClickBackButtonEvent(std::function<void()> action) override;
  Engine::Subscription RegisterOnClickBuyBgButtonEvent(int index, std::function<void()> action) override;
  Engine::Subscription RegisterOnClickPanelButtonEvent(int index, std::function<void()> action) override;
  void SetBgConsumableText(int index, const std::string& text) override;
  void SetBgImage(int index, const Engine::Sprite& sprite) override;
  void SetBgConsumeTypeImage(int index, const Engine::Sprite& sprite) override;
  void SetAvlBgAmount(int index, int amount) override;
  void SetBgCostAmount(int index, int amount) override;
  void SelectPagePanel(int index) override;
  // Each shown row takes its display place's name, so the screen lists BackgroundStoreInfo0, 1, ... in order.
  void RefreshButtonSort(const std::vector<int>& order) override;

  Engine::RectTransform* GetContentRectTransform() const { return parts_.contentRectTransform; }

 protected:
  // Checks its parts, sets up the back button and the tabs and hides itself.
  void SetUpHook_() override;

 private:
  Parts parts_;
};
// "BackgroundStoreView": the store's column, its back button and four tabs.
Engine::ObjectTemplate BackgroundStoreViewTemplate();

class BackgroundStoreModel {
 public:
  std::vector<int> sortOrder_;
};
ENGINE_DI_FACTORY_DECL(BackgroundStoreModel)

class BackgroundStorePresenter {
 public:
  using Inject = Engine::DI::Deps<BackgroundStoreModel, IBackgroundStoreView>;
  BackgroundStorePresenter(std::shared_ptr<BackgroundStoreModel> model,
                           std::shared_ptr<IBackgroundStoreView> view)
      : model_(std::move(model)), view_(std::move(view)) {}
  virtual ~BackgroundStorePresenter() = default;
  // The rows, in order 0 .. amount - 1.
  void BuildBgStoreInfo(int amount);
  // The order becomes the rows; the content fits them.
  void ReBuildObjectStoreInfo(const std::vector<int>& rows);
  // The row goes to the end of the order.
  void MoveBgIdList(int row);
  void RefreshButtonSort() { view_->RefreshButtonSort(model_->sortOrder_); }
  const std::vector<int>& GetSortOrder() const { return model_->sortOrder_; }
  // One listener per button; a new one replaces the old.
  void RegisterOnClickBackButtonEvent(std::function<void()> action);
  void RegisterOnClickBuyBgButtonEvent(int index, std::function<void()> action);
  void RegisterOnClickPanelButtonEvent(int index, std::function<void()> action);
  void SetBgConsumableText(int index, const std::string& text) { view_->SetBgConsumableText(index, text); }
  void SetBgImage(int index, const Engine::Sprite& sprite) { view_->SetBgImage(index, sprite); }
  void SetBgConsumeTypeImage(int index, const Engine::Sprite& sprite) {
    view_->SetBgConsumeTypeImage(index, sprite);
  }
  void SetAvlBgAmount(int index, int amount) { view_->SetAvlBgAmount(index, amount); }
  void SetBgCostAmount(int index, int amount) { view_->SetBgCostAmount(index, amount); }
  void OpenBlock(int index) { view_->OpenBlock(index); }
  bool IsBlockOpen(int index) const { return view_->IsBlockOpen(index); }
  void SelectPagePanel(int index) { view_->SelectPagePanel(index); }
  virtual void Show() { view_->Show(); }
  virtual void Hide() { view_->Hide(); }

 private:
  std::shared_ptr<BackgroundStoreModel> model_;
  std::shared_ptr<IBackgroundStoreView> view_;
  Engine::Subscription back_;
  std::map<int, Engine::Subscription> buys_;
  std::map<int, Engine::Subscription> panels_;
};
ENGINE_DI_FACTORY_DECL(BackgroundStorePresenter)

// The purchase under way and its server steps after the spend: add, owned refresh, bag, row, order.
class BackgroundBagUpdater {
 public:
  using Inject = Engine::DI::Deps<
      AddPlayerSceneObjectQueueCommand, AddPlayerSceneObjectProtocolHolder, GameUI::IPetRoomBlock,
      BackgroundBagPresenter, BackgroundPanelHandler, PetRoomSystem::GetPlayerOwnedBGObjectInfoQueueCommand,
      GetPlayerOwnedBGObjectInfoProtocolHolder, GameNetwork::IGetSceneObjectDefineTableProtocolHolder,
      BackgroundStorePresenter, PetRoomSystem::PlayerOwnedBgObjectInfoInitializer>;
  BackgroundBagUpdater(std::shared_ptr<AddPlayerSceneObjectQueueCommand> add,
                       std::shared_ptr<AddPlayerSceneObjectProtocolHolder> addHolder,
                       std::shared_ptr<GameUI::IPetRoomBlock> petRoomBlock,
                       std::shared_ptr<BackgroundBagPresenter> bagPresenter,
                       std::shared_ptr<BackgroundPanelHandler> panelHandler,
                       std::shared_ptr<PetRoomSystem::GetPlayerOwnedBGObjectInfoQueueCommand> ownedRefresh,
                       std::shared_ptr<GetPlayerOwnedBGObjectInfoProtocolHolder> ownedBackgrounds,
                       std::shared_ptr<GameNetwork::IGetSceneObjectDefineTableProtocolHolder> catalogue,
                       std::shared_ptr<BackgroundStorePresenter> storePresenter,
                       std::shared_ptr<PetRoomSystem::PlayerOwnedBgObjectInfoInitializer> ownedInitializer);
  virtual ~BackgroundBagUpdater();
  void SetBuyStatus(int objectId, int buttonIndex) {
    buyObjectId_ = objectId;
    buyButtonIndex_ = buttonIndex;
  }
  // The catalogue's capacity less the owned total.
  int GetRemainBgAmount(int objectId) const;
  // None left: the row is blocked and goes to the end of the order.
  void CheckOpenBlock(int row, int objectId);
  virtual void UpdateBgAmount(int objectId);

 private:
  void OnAdded_();
  void OnOwnedRefreshed_();

  std::shared_ptr<AddPlayerSceneObjectQueueCommand> add_;
  std::shared_ptr<AddPlayerSceneObjectProtocolHolder> addHolder_;
  std::shared_ptr<GameUI::IPetRoomBlock> petRoomBlock_;
  std::shared_ptr<BackgroundBagPresenter> bagPresenter_;
  std::shared_ptr<BackgroundPanelHandler> panelHandler_;
  std::shared_ptr<PetRoomSystem::GetPlayerOwnedBGObjectInfoQueueCommand> ownedRefresh_;
  std::shared_ptr<GetPlayerOwnedBGObjectInfoProtocolHolder> ownedBackgrounds_;
  std::shared_ptr<GameNetwork::IGetSceneObjectDefineTableProtocolHolder> catalogue_;
  std::shared_ptr<BackgroundStorePresenter> storePresenter_;
  std::shared_ptr<PetRoomSystem::PlayerOwnedBgObjectInfoInitializer> ownedInitializer_;
  int buyObjectId_ = 0;
  int buyButtonIndex_ = 0;
  Engine::Subscription added_;
  Engine::Subscription refreshed_;
};
ENGINE_DI_FACTORY_DECL(BackgroundBagUpdater)

// Builds the rows once the catalogue and the owned list are in, and wires the back, buy and tab buttons.
class BackgroundStoreSetter {
 public:
  static constexpr int kPayCoin = 0;
  static constexpr int kPayDiamond = 1;
  using Inject = Engine::DI::Deps<
      BackgroundStorePresenter, GameNetwork::IGetSceneObjectDefineTableProtocolHolder,
      GameUI::ConsumeCurrencyChecker,
      Engine::DI::Tagged<GameUI::SpriteWareHouse, GameLogic::IAPSystem::StorePaymentSpriteWareHouse>,
      GameFramework::LocalizationTextHandler, BuildBackgroundSettingView, BackgroundBagUpdater>;
  BackgroundStoreSetter(std::shared_ptr<BackgroundStorePresenter> presenter,
                        std::shared_ptr<GameNetwork::IGetSceneObjectDefineTableProtocolHolder> catalogue,
                        std::shared_ptr<GameUI::ConsumeCurrencyChecker> consumeCurrencyChecker,
                        std::shared_ptr<GameUI::SpriteWareHouse> paymentSprites,
                        std::shared_ptr<GameFramework::LocalizationTextHandler> localizationTextHandler,
                        std::shared_ptr<BuildBackgroundSettingView> settingView,
                        std::shared_ptr<BackgroundBagUpdater> updater);
  virtual ~BackgroundStoreSetter();
  virtual void SetUp();
  // The tab's rows in catalogue order, its sold-out rows (exactly none left) moved last.
  void SwitchStorePanel(BackgroundObjectType type);

 private:
  void OnBuy_(int row, const GameNetwork::SceneObjectDefine& define);

  std::shared_ptr<BackgroundStorePresenter> presenter_;
  std::shared_ptr<GameNetwork::IGetSceneObjectDefineTableProtocolHolder> catalogue_;
  std::shared_ptr<GameUI::ConsumeCurrencyChecker> consumeCurrencyChecker_;
  std::shared_ptr<GameUI::SpriteWareHouse> paymentSprites_;
  std::shared_ptr<GameFramework::LocalizationTextHandler> localizationTextHandler_;
  std::shared_ptr<BuildBackgroundSettingView> settingView_;
  std::shared_ptr<BackgroundBagUpdater> updater_;
};
ENGINE_DI_FACTORY_DECL(BackgroundStoreSetter)

}  // namespace GameLogic::FacilitySystem
