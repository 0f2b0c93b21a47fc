#pragma once
// The facility store: one row per facility of the catalogue in set order with its price and the number the
// player may still buy, sold-out rows blocked at the end; its entry button; and buying or granting a
// facility, each of which adds it on the server, refreshes the owned list, the row and the bag.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/container/deps.h"
#include "engine/core/object_template.h"
#include "engine/core/subscription.h"
#include "engine/ui/sprite.h"
#include "framework/bases/views.h"
#include "shop/store_sprite_tags.h"
#include "ui/tips/tip_views.h"

namespace Engine {
class GameObject;
class RectTransform;
}  // namespace Engine
namespace Engine::UI {
class Image;
class Text;
}  // namespace Engine::UI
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
class SimpleTipViewPresenter;
class SpriteWareHouse;
class UIButtonTextView;
class UIButtonView;
}  // namespace GameUI
namespace GameLogic::LittlePirrinGame {
class GameCurrencyDisplayer;
}

namespace GameLogic::FacilitySystem {

class AddPlayerSceneObjectProtocolHolder;
class AddPlayerSceneObjectQueueCommand;
class BuildFacilitySettingTable;
class FacilityBagPresenter;
class FacilityPanelHandler;
class GetPlayerOwnedFacilityInfoProtocolHolder;
class GetPlayerOwnedFacilityInfoQueueCommand;
class NewFacilityHintHandler;
class PlayerOwnedFacilityInfoInitializer;
class TouchFacilityButtonSwitcher;

// One store row: picture, price with the currency's icon, the remaining label and count, and the sold-out
// block. The background store uses it too.
class FacilityStoreInfo : public GameFramework::ScreenViewBase {
 public:
  struct Parts {
    GameUI::UIButtonView* buyButton = nullptr;
    Engine::UI::Image* facilityImage = nullptr;
    Engine::UI::Image* consumeTypeImage = nullptr;
    Engine::UI::Text* facilityConsumableText = nullptr;
    Engine::UI::Text* avlFacilityAmount = nullptr;
    Engine::UI::Text* facilityCostAmount = nullptr;
    Engine::GameObject* blockObject = nullptr;
  };
  void SetParts(Parts parts) { parts_ = parts; }
  const Parts& GetParts() const { return parts_; }
  Engine::Subscription RegisterOnClickBuyButtonEvent(std::function<void()> action);
  // The row's vertical anchored place becomes position.y; the horizontal one stays.
  void SetRectPosition(Engine::Vector2 position);
  void SetFacilityImage(const Engine::Sprite& sprite);
  void SetConsumeTypeImage(const Engine::Sprite& sprite);
  void SetFacilityConsumableText(const std::string& text);
  void SetAvlFacilityAmount(int amount);
  void SetFacilityCostAmount(int amount);
  // Once shown the block stays.
  void OpenBlock();
  bool IsBlockOpen() const;

 protected:
  // Checks its parts, sets up the buy button and hides the block.
  void SetUpHook_() override;

 private:
  Parts parts_;
};
// "FacilityStoreInfo": one row of the store's column.
Engine::ObjectTemplate FacilityStoreInfoTemplate();

// The rows of a store's column (the facility store's and the background store's): made from the row
// template under the content, each set up at its display place, row i at (0, -i x pitch) and named
// <name><i>; the places are appended to `places`.
std::vector<FacilityStoreInfo*> BuildStoreRows(const Engine::ObjectTemplate& rowTemplate,
                                               Engine::RectTransform& content, int amount, float pitch,
                                               const std::string& name, std::vector<Engine::Vector2>& places);
// Row order[p] moves to display place p and takes its name <name><p>.
void SortStoreRows(const std::vector<FacilityStoreInfo*>& rows, const std::vector<Engine::Vector2>& places,
                   const std::vector<int>& order, const std::string& name);

// The column of rows both stores show: the rows with their display places, the pitch and a row's height, and
// the operations the two store views name alike. The row setters keep each store's own names.
template <class Interface>
class StoreColumnView : public GameFramework::ScreenViewBase, public Interface {
 public:
  // Editor data: the row pitch and a row's height.
  void SetRowMetrics(float buttonDuration, float buttonHeight) {
    buttonDuration_ = buttonDuration;
    buttonHeight_ = buttonHeight;
  }
  void OpenBlock(int index) override { GetRow(index).OpenBlock(); }
  bool IsBlockOpen(int index) const override { return GetRow(index).IsBlockOpen(); }
  void Show() override { GameFramework::ScreenViewBase::Show(); }
  void Hide() override { GameFramework::ScreenViewBase::Hide(); }

  FacilityStoreInfo& GetRow(int index) const { return *rows_.at(static_cast<std::size_t>(index)); }
  int GetRowCount() const { return static_cast<int>(rows_.size()); }
  const std::vector<Engine::Vector2>& GetSlotPositions() const { return places_; }

 protected:
  // The content's height for that many rows.
  float ContentHeight_(int rows) const {
    return static_cast<float>(rows) * buttonDuration_ + (buttonHeight_ - buttonDuration_);
  }
  // The rows made under the content at their places, named <name><i>.
  std::vector<FacilityStoreInfo*> BuildRows_(const Engine::ObjectTemplate& rowTemplate,
                                             Engine::RectTransform& content, int amount,
                                             const std::string& name) {
    return BuildStoreRows(rowTemplate, content, amount, buttonDuration_, name, places_);
  }
  void SortRows_(const std::vector<int>& order, const std::string& name) const {
    SortStoreRows(rows_, places_, order, name);
  }

  std::vector<FacilityStoreInfo*> rows_;
  std::vector<Engine::Vector2> places_;

 private:
  float buttonDuration_ = 241.1f;
  float buttonHeight_ = 256;
};

class IFacilityStoreView {
 public:
  virtual ~IFacilityStoreView() = default;
  // The content grows to the rows, each row made at its slot; the rows come in index order.
  virtual void BuildFacilityStoreInfo(int amount) = 0;
  virtual Engine::Subscription RegisterOnClickBackButtonEvent(std::function<void()> action) = 0;
  virtual Engine::Subscription RegisterOnClickBuyFacilityButtonEvent(int index,
                                                                     std::function<void()> action) = 0;
  virtual void SetFacilityConsumableText(int index, const std::string& text) = 0;
  virtual void SetFacilityImage(int index, const Engine::Sprite& sprite) = 0;
  virtual void SetFacilityConsumeTypeImage(int index, const Engine::Sprite& sprite) = 0;
  virtual void SetAvlFacilityAmount(int index, int amount) = 0;
  virtual void SetFacilityCostAmount(int index, int amount) = 0;
  virtual void OpenBlock(int index) = 0;
  virtual bool IsBlockOpen(int index) const = 0;
  // Row order[p] moves to display slot p.
  virtual void RefreshButtonSort(const std::vector<int>& order) = 0;
  virtual void Show() = 0;
  virtual void Hide() = 0;
  virtual void PlayClickBackButtonSound() = 0;
  virtual void PlayBuyButtonSound() = 0;
  virtual void PlayOpenWindowSound() = 0;
};

class FacilityStoreView : public StoreColumnView<IFacilityStoreView>, public GameUI::SoundingView {
 public:
  struct Parts {
    Engine::ObjectTemplate facilityStoreInfoBaseTemplate;
    GameUI::UIButtonTextView* backButton = nullptr;
    Engine::RectTransform* contentRectTransform = nullptr;
  };
  void SetParts(Parts parts) { parts_ = std::move(parts); }

  void BuildFacilityStoreInfo(int amount) override;
  Engine::Subscription RegisterOnClickBackButtonEvent(std::function<void()> action) override;
  Engine::Subscription RegisterOnClickBuyFacilityButtonEvent(int index,
                                                             std::function<void()> action) override;
  void SetFacilityConsumableText(int index, const std::string& text) override;
  void SetFacilityImage(int index, const Engine::Sprite& sprite) override;
  void SetFacilityConsumeTypeImage(int index, const Engine::Sprite& sprite) override;
  void SetAvlFacilityAmount(int index, int amount) override;
  void SetFacilityCostAmount(int index, int amount) override;
  // Each row also takes its display slot's name, so the screen lists FacilityStoreInfo0, 1, ... in order.
  void RefreshButtonSort(const std::vector<int>& order) override;
  void PlayClickBackButtonSound() override;
  void PlayBuyButtonSound() override {}
  void PlayOpenWindowSound() override;

  Engine::RectTransform* GetContentRectTransform() const { return parts_.contentRectTransform; }

 protected:
  // Checks its parts, sets up the back button and hides itself.
  void SetUpHook_() override;

 private:
  Parts parts_;
};
// "FacilityStoreView": the store's column with its back button.
Engine::ObjectTemplate FacilityStoreViewTemplate();

class FacilityStoreModel {
 public:
  // The row index leaves its place and goes to the end.
  void MoveFacilityIdLast(int rowIndex);
  std::vector<int> sortOrder_;
};
ENGINE_DI_FACTORY_DECL(FacilityStoreModel)

class FacilityStorePresenter {
 public:
  using Inject = Engine::DI::Deps<FacilityStoreModel, IFacilityStoreView>;
  FacilityStorePresenter(std::shared_ptr<FacilityStoreModel> model, std::shared_ptr<IFacilityStoreView> view)
      : model_(std::move(model)), view_(std::move(view)) {}
  virtual ~FacilityStorePresenter() = default;
  // The back button plays No, then the back action.
  void SetUp();
  void RegisterOnClickBackButtonEvent(std::function<void()> action) { onBack_ = std::move(action); }
  // The rows, in order 0 .. amount - 1.
  void BuildFacilityStoreInfo(int amount);
  void RegisterOnClickBuyFacilityButtonEvent(int index, std::function<void()> action);
  void SetFacilityConsumableText(int index, const std::string& text) {
    view_->SetFacilityConsumableText(index, text);
  }
  void SetFacilityImage(int index, const Engine::Sprite& sprite) { view_->SetFacilityImage(index, sprite); }
  void SetFacilityConsumeTypeImage(int index, const Engine::Sprite& sprite) {
    view_->SetFacilityConsumeTypeImage(index, sprite);
  }
  void SetAvlFacilityAmount(int index, int amount) { view_->SetAvlFacilityAmount(index, amount); }
  void SetFacilityCostAmount(int index, int amount) { view_->SetFacilityCostAmount(index, amount); }
  void OpenBlock(int index) { view_->OpenBlock(index); }
  bool IsBlockOpen(int index) const { return view_->IsBlockOpen(index); }
  void MoveFacilityIdLast(int rowIndex) { model_->MoveFacilityIdLast(rowIndex); }
  void RefreshButtonSort() { view_->RefreshButtonSort(model_->sortOrder_); }
  const std::vector<int>& GetSortOrder() const { return model_->sortOrder_; }
  void PlayBuyButtonSound() { view_->PlayBuyButtonSound(); }
  // Plays ScaleUI and shows the store.
  virtual void Open();
  virtual void Close();

 private:
  std::shared_ptr<FacilityStoreModel> model_;
  std::shared_ptr<IFacilityStoreView> view_;
  std::function<void()> onBack_ = [] {};
  Engine::Subscription backSubscription_;
  std::vector<Engine::Subscription> buySubscriptions_;
};
ENGINE_DI_FACTORY_DECL(FacilityStorePresenter)

class IEnterFacilityStoreView {
 public:
  virtual ~IEnterFacilityStoreView() = default;
  virtual Engine::Subscription RegisterOnClickEnterButton(std::function<void()> action) = 0;
  virtual void PlayClickSound() = 0;
  virtual void Show() = 0;
  virtual void Hide() = 0;
};

// The store-entry button of the facility mode.
class EnterFacilityStoreView : public GameFramework::ScreenViewBase, public IEnterFacilityStoreView {
 public:
  void SetEnterButton(GameUI::UIButtonView* button) { enterFacilityStoreButtonView_ = button; }
  Engine::Subscription RegisterOnClickEnterButton(std::function<void()> action) override;
  void PlayClickSound() override {}
  void Show() override { ScreenViewBase::Show(); }
  void Hide() override { ScreenViewBase::Hide(); }

 protected:
  // Sets up its button and hides itself.
  void SetUpHook_() override;

 private:
  GameUI::UIButtonView* enterFacilityStoreButtonView_ = nullptr;
};
Engine::ObjectTemplate EnterFacilityStoreViewTemplate();

class EnterFacilityStorePresenter {
 public:
  using Inject = Engine::DI::Deps<IEnterFacilityStoreView>;
  explicit EnterFacilityStorePresenter(std::shared_ptr<IEnterFacilityStoreView> view)
      : view_(std::move(view)) {}
  virtual ~EnterFacilityStorePresenter() = default;
  void SetUp();
  void RegisterOnEnterButtonClickEvent(std::function<void()> action) { onEnter_ = std::move(action); }
  virtual void Open() { view_->Show(); }
  virtual void Close() { view_->Hide(); }

 private:
  std::shared_ptr<IEnterFacilityStoreView> view_;
  std::function<void()> onEnter_ = [] {};
  Engine::Subscription enterSubscription_;
};
ENGINE_DI_FACTORY_DECL(EnterFacilityStorePresenter)

// The purchase under way and the server chain after its spend: add, tip, bag, owned list, row, new mark.
class PurchaseFacilityManager {
 public:
  using Inject = Engine::DI::Deps<
      GameNetwork::IGetSceneObjectDefineTableProtocolHolder, GetPlayerOwnedFacilityInfoProtocolHolder,
      GameUI::IPetRoomBlock, AddPlayerSceneObjectQueueCommand, GetPlayerOwnedFacilityInfoQueueCommand,
      AddPlayerSceneObjectProtocolHolder, GameUI::SimpleTipViewPresenter,
      GameFramework::LocalizationTextHandler, BuildFacilitySettingTable, FacilityBagPresenter,
      FacilityStorePresenter, NewFacilityHintHandler, FacilityPanelHandler>;
  PurchaseFacilityManager(std::shared_ptr<GameNetwork::IGetSceneObjectDefineTableProtocolHolder> catalogue,
                          std::shared_ptr<GetPlayerOwnedFacilityInfoProtocolHolder> ownedFacilities,
                          std::shared_ptr<GameUI::IPetRoomBlock> petRoomBlock,
                          std::shared_ptr<AddPlayerSceneObjectQueueCommand> add,
                          std::shared_ptr<GetPlayerOwnedFacilityInfoQueueCommand> ownedRefresh,
                          std::shared_ptr<AddPlayerSceneObjectProtocolHolder> addHolder,
                          std::shared_ptr<GameUI::SimpleTipViewPresenter> simpleTipViewPresenter,
                          std::shared_ptr<GameFramework::LocalizationTextHandler> localizationTextHandler,
                          std::shared_ptr<BuildFacilitySettingTable> settingTable,
                          std::shared_ptr<FacilityBagPresenter> bagPresenter,
                          std::shared_ptr<FacilityStorePresenter> storePresenter,
                          std::shared_ptr<NewFacilityHintHandler> newFacilityHintHandler,
                          std::shared_ptr<FacilityPanelHandler> facilityPanelHandler);
  virtual ~PurchaseFacilityManager();
  void SetFacilityStatus(int objectId, int buttonIndex) {
    buyObjectId_ = objectId;
    buyButtonIndex_ = buttonIndex;
  }
  virtual void BuyFacility(int objectId);
  // The catalogue's capacity less the owned total.
  int GetRemainFacilityAmount(int objectId) const;
  // A row with none left gets its block and goes to the end of the column; a row blocked already stays.
  void CheckOpenBlock(int rowIndex, int objectId);
  int GetBuyObjectId() const { return buyObjectId_; }
  int GetBuyButtonIndex() const { return buyButtonIndex_; }

 private:
  void OnAdded_();
  void OnOwnedRefreshed_();

  std::shared_ptr<GameNetwork::IGetSceneObjectDefineTableProtocolHolder> catalogue_;
  std::shared_ptr<GetPlayerOwnedFacilityInfoProtocolHolder> ownedFacilities_;
  std::shared_ptr<GameUI::IPetRoomBlock> petRoomBlock_;
  std::shared_ptr<AddPlayerSceneObjectQueueCommand> add_;
  std::shared_ptr<GetPlayerOwnedFacilityInfoQueueCommand> ownedRefresh_;
  std::shared_ptr<AddPlayerSceneObjectProtocolHolder> addHolder_;
  std::shared_ptr<GameUI::SimpleTipViewPresenter> simpleTipViewPresenter_;
  std::shared_ptr<GameFramework::LocalizationTextHandler> localizationTextHandler_;
  std::shared_ptr<BuildFacilitySettingTable> settingTable_;
  std::shared_ptr<FacilityBagPresenter> bagPresenter_;
  std::shared_ptr<FacilityStorePresenter> storePresenter_;
  std::shared_ptr<NewFacilityHintHandler> newFacilityHintHandler_;
  std::shared_ptr<FacilityPanelHandler> facilityPanelHandler_;
  int buyObjectId_ = 0;
  int buyButtonIndex_ = 0;
  Engine::Subscription added_;
  Engine::Subscription refreshed_;
};
ENGINE_DI_FACTORY_DECL(PurchaseFacilityManager)

// Builds the store's rows once the catalogue and the owned list are in, and handles their buy buttons and
// the back button.
class FacilityStoreSetter {
 public:
  using Inject = Engine::DI::Deps<
      FacilityStorePresenter, GameNetwork::IGetSceneObjectDefineTableProtocolHolder, PurchaseFacilityManager,
      BuildFacilitySettingTable,
      Engine::DI::Tagged<GameUI::SpriteWareHouse, GameLogic::IAPSystem::StorePaymentSpriteWareHouse>,
      GameFramework::LocalizationTextHandler, LittlePirrinGame::GameCurrencyDisplayer,
      TouchFacilityButtonSwitcher, GameUI::ConsumeCurrencyChecker, PlayerOwnedFacilityInfoInitializer>;
  FacilityStoreSetter(std::shared_ptr<FacilityStorePresenter> presenter,
                      std::shared_ptr<GameNetwork::IGetSceneObjectDefineTableProtocolHolder> catalogue,
                      std::shared_ptr<PurchaseFacilityManager> purchaseFacilityManager,
                      std::shared_ptr<BuildFacilitySettingTable> settingTable,
                      std::shared_ptr<GameUI::SpriteWareHouse> paymentSprites,
                      std::shared_ptr<GameFramework::LocalizationTextHandler> localizationTextHandler,
                      std::shared_ptr<LittlePirrinGame::GameCurrencyDisplayer> currencyDisplayer,
                      std::shared_ptr<TouchFacilityButtonSwitcher> touchFacilityButtonSwitcher,
                      std::shared_ptr<GameUI::ConsumeCurrencyChecker> consumeCurrencyChecker,
                      std::shared_ptr<PlayerOwnedFacilityInfoInitializer> ownedInitializer);
  virtual ~FacilityStoreSetter();
  virtual void SetUp();
  // Every row's remaining count and block from the owned list, then the column's order: a granted facility
  // changes its row as a purchase does.
  void RefreshFacilityRows();

 private:
  void OnBuy_(int rowIndex, const GameNetwork::SceneObjectDefine& define);
  void OnBack_();

  std::shared_ptr<FacilityStorePresenter> presenter_;
  std::shared_ptr<GameNetwork::IGetSceneObjectDefineTableProtocolHolder> catalogue_;
  std::shared_ptr<PurchaseFacilityManager> purchaseFacilityManager_;
  std::shared_ptr<BuildFacilitySettingTable> settingTable_;
  std::shared_ptr<GameUI::SpriteWareHouse> paymentSprites_;
  std::shared_ptr<GameFramework::LocalizationTextHandler> localizationTextHandler_;
  std::shared_ptr<LittlePirrinGame::GameCurrencyDisplayer> currencyDisplayer_;
  std::shared_ptr<TouchFacilityButtonSwitcher> touchFacilityButtonSwitcher_;
  std::shared_ptr<GameUI::ConsumeCurrencyChecker> consumeCurrencyChecker_;
  std::shared_ptr<PlayerOwnedFacilityInfoInitializer> ownedInitializer_;
  std::vector<int> rowObjectIds_;
  Engine::Subscription rebuilt_;
};
ENGINE_DI_FACTORY_DECL(FacilityStoreSetter)

// The last facility id a grant asked the server to add.
class AddFacilityRequestPackageHolder {
 public:
  void SetFacilityId(int facilityId) { facilityId_ = facilityId; }
  int GetFacilityId() const { return facilityId_; }

 private:
  int facilityId_ = -1;
};
ENGINE_DI_FACTORY_DECL(AddFacilityRequestPackageHolder)

// A facility granted without payment (a milestone award): add, owned refresh, bag rebuild, then the action.
class FacilityConditionalCommandTrigger {
 public:
  using Inject = Engine::DI::Deps<AddPlayerSceneObjectQueueCommand, GetPlayerOwnedFacilityInfoQueueCommand,
                                  PlayerOwnedFacilityInfoInitializer, AddFacilityRequestPackageHolder>;
  FacilityConditionalCommandTrigger(std::shared_ptr<AddPlayerSceneObjectQueueCommand> add,
                                    std::shared_ptr<GetPlayerOwnedFacilityInfoQueueCommand> ownedRefresh,
                                    std::shared_ptr<PlayerOwnedFacilityInfoInitializer> ownedInitializer,
                                    std::shared_ptr<AddFacilityRequestPackageHolder> requestHolder);
  virtual ~FacilityConditionalCommandTrigger();
  // An empty action is allowed.
  virtual void RequestAddFacility(int facilityId, std::function<void()> requestSuccessEvent);

 private:
  std::shared_ptr<AddPlayerSceneObjectQueueCommand> add_;
  std::shared_ptr<GetPlayerOwnedFacilityInfoQueueCommand> ownedRefresh_;
  std::shared_ptr<PlayerOwnedFacilityInfoInitializer> ownedInitializer_;
  std::shared_ptr<AddFacilityRequestPackageHolder> requestHolder_;
  std::function<void()> requestSuccessEvent_;
  Engine::Subscription added_;
  Engine::Subscription refreshed_;
};
ENGINE_DI_FACTORY_DECL(FacilityConditionalCommandTrigger)

}  // namespace GameLogic::FacilitySystem
