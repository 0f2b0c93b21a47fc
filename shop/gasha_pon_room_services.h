#pragma once
// The gacha room as the pet room sets it up, ticks and opens it: the facade other features reach it by,
// and the setter that hands the pet room back when the room is left; and the shop window's tab bar the
// room's callers open.
#include <functional>
#include <memory>

#include "engine/container/deps.h"
#include "engine/core/component_handle.h"
#include "shop/draw_goods_setting_table.h"
#include "shop/navigation_menu_presenter.h"

namespace GameNetwork {
class IGetStoreInfoProtocolHolder;
struct ItemObject;
}  // namespace GameNetwork
namespace GameUI {
class GaShaPonEscapeObserver;
class SpriteWareHouse;
}  // namespace GameUI
namespace GameLogic::LittlePirrinGame {
class GameCurrencyDisplayer;
}
namespace GameLogic::PetRoomSystem {
class TouchScreenSwitcher;
}

namespace GameLogic::IAPSystem {

class DiamondDrawApparelPanelPresenter;
class DiamondDrawPetPanelPresenter;
class DrawApparelResultPresenter;
class DrawGoodsPanelHandler;
class GaShaPonProbabilityTablesPresenter;
class GaShaPonRoomPresenter;
class YarnDrawApparelPanelPresenter;
class YarnDrawPetPanelPresenter;
struct StorePaymentSpriteWareHouse;

class GaShaPonFacade {
 public:
  using Inject =
      Engine::DI::Deps<GaShaPonRoomPresenter, DiamondDrawApparelPanelPresenter, DiamondDrawPetPanelPresenter,
                       YarnDrawApparelPanelPresenter, YarnDrawPetPanelPresenter,
                       GaShaPonProbabilityTablesPresenter, DrawGoodsPanelHandler, DrawApparelResultPresenter,
                       DrawGoodsSettingTable, GameNetwork::IGetStoreInfoProtocolHolder,
                       Engine::DI::Tagged<GameUI::SpriteWareHouse, StorePaymentSpriteWareHouse>,
                       GameUI::GaShaPonEscapeObserver>;
  GaShaPonFacade(std::shared_ptr<GaShaPonRoomPresenter> roomPresenter,
                 std::shared_ptr<DiamondDrawApparelPanelPresenter> diamondDrawApparelPanel,
                 std::shared_ptr<DiamondDrawPetPanelPresenter> diamondDrawPetPanel,
                 std::shared_ptr<YarnDrawApparelPanelPresenter> yarnDrawApparelPanel,
                 std::shared_ptr<YarnDrawPetPanelPresenter> yarnDrawPetPanel,
                 std::shared_ptr<GaShaPonProbabilityTablesPresenter> probabilityTablesPresenter,
                 std::shared_ptr<DrawGoodsPanelHandler> drawGoodsPanelHandler,
                 std::shared_ptr<DrawApparelResultPresenter> drawApparelResultPresenter,
                 std::shared_ptr<DrawGoodsSettingTable> drawGoodsSettingTable,
                 std::shared_ptr<GameNetwork::IGetStoreInfoProtocolHolder> storeInfo,
                 std::shared_ptr<GameUI::SpriteWareHouse> paymentSprites,
                 std::shared_ptr<GameUI::GaShaPonEscapeObserver> escapeObserver);
  virtual ~GaShaPonFacade();
  // The room, the panels and the chances window set up, their buttons wired to the draws.
  virtual void SetUp();
  // Shown at the diamond cat machine with the prices read anew.
  virtual void OpenGaShaPonRoomUI();
  // Replaces the earlier action.
  virtual void RegisterExitGaShaPonRoomEvent(std::function<void()> action) { onExit_ = std::move(action); }
  // The carousel and the draws' animation, whether the room is open or not.
  virtual void OnUpdate(float deltaTime);
  virtual void CalledTurnRightTriggerWithTutorial();
  virtual void DisableChangePanelWithTutorial();
  // Leaves without a sound.
  virtual void ExitGaShaPonRoomWithTutorial();

 private:
  // Which machine a button draws on, and whether its prices were found at the last opening.
  struct Machine {
    int drawGoodsId;
    GaShaPonType gaShaPonType;
    bool priced = false;
  };
  void OnExit_();
  void Draw_(Machine& machine, bool tenTimes);
  // The setting and catalogue rows of the machine's prices; none (and an Error line) when one is missing.
  bool FindPrices_(Machine& machine, const GameNetwork::ItemObject*& once,
                   const GameNetwork::ItemObject*& ten);
  void FillPrices_();

  std::shared_ptr<GaShaPonRoomPresenter> roomPresenter_;
  std::shared_ptr<DiamondDrawApparelPanelPresenter> diamondDrawApparelPanel_;
  std::shared_ptr<DiamondDrawPetPanelPresenter> diamondDrawPetPanel_;
  std::shared_ptr<YarnDrawApparelPanelPresenter> yarnDrawApparelPanel_;
  std::shared_ptr<YarnDrawPetPanelPresenter> yarnDrawPetPanel_;
  std::shared_ptr<GaShaPonProbabilityTablesPresenter> probabilityTablesPresenter_;
  std::shared_ptr<DrawGoodsPanelHandler> drawGoodsPanelHandler_;
  std::shared_ptr<DrawApparelResultPresenter> drawApparelResultPresenter_;
  std::shared_ptr<DrawGoodsSettingTable> drawGoodsSettingTable_;
  std::shared_ptr<GameNetwork::IGetStoreInfoProtocolHolder> storeInfo_;
  Engine::ComponentHandle<GameUI::SpriteWareHouse> paymentSprites_;
  std::shared_ptr<GameUI::GaShaPonEscapeObserver> escapeObserver_;
  Machine diamondDrawApparel_{11000, GaShaPonType::DiamondDrawApparel};
  Machine diamondDrawPet_{11100, GaShaPonType::DiamondDrawPet};
  Machine yarnDrawApparel_{13000, GaShaPonType::YarnDrawApparel};
  Machine yarnDrawPet_{11101, GaShaPonType::YarnDrawPet};
  std::function<void()> onExit_ = [] {};
};
ENGINE_DI_FACTORY_DECL(GaShaPonFacade)

// Sets the room up for the pet room and forwards its frames; leaving the room puts the currency bar back
// in its room layout and opens touch on the room again.
class GaShaPonSetter {
 public:
  using Inject = Engine::DI::Deps<GaShaPonFacade, LittlePirrinGame::GameCurrencyDisplayer,
                                  PetRoomSystem::TouchScreenSwitcher>;
  GaShaPonSetter(std::shared_ptr<GaShaPonFacade> gaShaPonFacade,
                 std::shared_ptr<LittlePirrinGame::GameCurrencyDisplayer> gameCurrencyDisplayer,
                 std::shared_ptr<PetRoomSystem::TouchScreenSwitcher> touchScreenSwitcher)
      : gaShaPonFacade_(std::move(gaShaPonFacade)),
        gameCurrencyDisplayer_(std::move(gameCurrencyDisplayer)),
        touchScreenSwitcher_(std::move(touchScreenSwitcher)) {}
  virtual ~GaShaPonSetter() = default;
  virtual void SetUp();
  virtual void OnUpdate(float deltaTime);

 private:
  void OnExitGaShaPonRoom_();

  std::shared_ptr<GaShaPonFacade> gaShaPonFacade_;
  std::shared_ptr<LittlePirrinGame::GameCurrencyDisplayer> gameCurrencyDisplayer_;
  std::shared_ptr<PetRoomSystem::TouchScreenSwitcher> touchScreenSwitcher_;
};
ENGINE_DI_FACTORY_DECL(GaShaPonSetter)

}  // namespace GameLogic::IAPSystem
