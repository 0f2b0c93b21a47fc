/*
 * Runs the gacha room: GaShaPonFacade joins the room, four machine panels, the probability tables
 * and the draw handler, and GaShaPonSetter ties the room's exit back to the pet room. SetUp wires
 * the panels' buttons, and each opening of the room looks up the prices anew. That lookup also
 * sets each machine's priced flag, which Draw_ reads at the click, so a machine can be drawn from
 * only after the room was opened and its goods were found. Leaving goes through the room's own
 * exit event or the tutorial's exit, and both end in the registered exit callback.
 */
#include "shop/gasha_pon_room_services.h"

#include <fmt/format.h>

#include "engine/container/factory.h"
#include "framework/logging/game_logger.h"
#include "network/records/store_records.h"
#include "network/serverdata/persistent_data_steps.h"
#include "petroom/holders/touch_screen_switcher.h"
#include "shop/gacha/draw_goods_panel_handler.h"
#include "shop/gacha/gasha_pon_animator.h"
#include "shop/gacha/gasha_pon_panels.h"
#include "shop/gacha/gasha_pon_probability_tables_presenter.h"
#include "shop/gacha/gasha_pon_room.h"
#include "shop/store_sprite_tags.h"
#include "slotgame/currency/game_currency_displayer.h"
#include "ui/backkey/escape_observers.h"
#include "ui/widgets/ui_button_view.h"

namespace GameLogic::IAPSystem {

namespace {
// Prices show whole numbers, cut toward zero.
int WholePrice(float price) { return static_cast<int>(price); }
}  // namespace

GaShaPonFacade::GaShaPonFacade(std::shared_ptr<GaShaPonRoomPresenter> roomPresenter,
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
                               std::shared_ptr<GameUI::GaShaPonEscapeObserver> escapeObserver)
    : roomPresenter_(std::move(roomPresenter)),
      diamondDrawApparelPanel_(std::move(diamondDrawApparelPanel)),
      diamondDrawPetPanel_(std::move(diamondDrawPetPanel)),
      yarnDrawApparelPanel_(std::move(yarnDrawApparelPanel)),
      yarnDrawPetPanel_(std::move(yarnDrawPetPanel)),
      probabilityTablesPresenter_(std::move(probabilityTablesPresenter)),
      drawGoodsPanelHandler_(std::move(drawGoodsPanelHandler)),
      drawApparelResultPresenter_(std::move(drawApparelResultPresenter)),
      drawGoodsSettingTable_(std::move(drawGoodsSettingTable)),
      storeInfo_(std::move(storeInfo)),
      paymentSprites_(Engine::ComponentHandle<GameUI::SpriteWareHouse>::From(std::move(paymentSprites))),
      escapeObserver_(std::move(escapeObserver)) {}

GaShaPonFacade::~GaShaPonFacade() = default;

// Sets up the presenters before registering any callback on them. The callbacks hold a plain this
// pointer, so the facade has to live as long as they can still be called.
void GaShaPonFacade::SetUp() {
  roomPresenter_->SetUp();
  diamondDrawApparelPanel_->SetUp();
  probabilityTablesPresenter_->SetUp();
  diamondDrawPetPanel_->SetUp();
  yarnDrawApparelPanel_->SetUp();
  yarnDrawPetPanel_->SetUp();
  drawApparelResultPresenter_->SetUp();

  roomPresenter_->RegisterExitGaShaPonRoomEvent([this] { OnExit_(); });
  // Builds a click callback from the member function that opens one table. The inner lambda copies
  // that pointer, since the parameter is gone by the time the button is clicked. Panel changing is
  // locked before the table opens.
  auto openTable = [this](void (GaShaPonProbabilityTablesPresenter::*open)()) {
    return [this, open] {
      roomPresenter_->DisableChangePanel();
      ((*probabilityTablesPresenter_).*open)();
    };
  };
  diamondDrawApparelPanel_->RegisterOnClickOpenProbabilityTableButtonEvent(
      openTable(&GaShaPonProbabilityTablesPresenter::OpenDiamondDrawApparelProbabilityTable));
  diamondDrawPetPanel_->RegisterOnClickOpenProbabilityTableButtonEvent(
      openTable(&GaShaPonProbabilityTablesPresenter::OpenDiamondDrawPetProbabilityTable));
  yarnDrawApparelPanel_->RegisterOnClickOpenProbabilityTableButtonEvent(
      openTable(&GaShaPonProbabilityTablesPresenter::OpenYarnDrawApparelProbabilityTable));
  yarnDrawPetPanel_->RegisterOnClickOpenProbabilityTableButtonEvent(
      openTable(&GaShaPonProbabilityTablesPresenter::OpenYarnDrawPetProbabilityTable));
  // Counterpart of the lock taken in openTable; without it the panels could not be changed after a
  // table was closed.
  probabilityTablesPresenter_->RegisterCloseProbabilityTableEvent(
      [this] { roomPresenter_->EnableChangePanel(); });

  // The machines are passed by reference and looked at only on the click, so the buttons follow
  // the latest price lookup. The pet panels register only a single draw.
  diamondDrawApparelPanel_->RegisterOnClickDrawOnceButton([this] { Draw_(diamondDrawApparel_, false); });
  diamondDrawApparelPanel_->RegisterOnClickDrawTenTimesButton([this] { Draw_(diamondDrawApparel_, true); });
  diamondDrawPetPanel_->RegisterOnClickDrawOnceButton([this] { Draw_(diamondDrawPet_, false); });
  yarnDrawApparelPanel_->RegisterOnClickDrawOnceButton([this] { Draw_(yarnDrawApparel_, false); });
  yarnDrawApparelPanel_->RegisterOnClickDrawTenTimesButton([this] { Draw_(yarnDrawApparel_, true); });
  yarnDrawPetPanel_->RegisterOnClickDrawOnceButton([this] { Draw_(yarnDrawPet_, false); });
}

void GaShaPonFacade::Draw_(Machine& machine, bool tenTimes) {
  // A machine whose prices could not be read draws nothing.
  if (!machine.priced) return;
  // One handler serves all four machines, so it is told which one is meant before the click is
  // passed on; otherwise it would still be set to the machine used before.
  drawGoodsPanelHandler_->SetGaShaPonState(machine.drawGoodsId, machine.gaShaPonType);
  if (tenTimes)
    drawGoodsPanelHandler_->OnClickTenTimesButtonEvent();
  else
    drawGoodsPanelHandler_->OnClickOnceButtonEvent();
}

// The prices are filled on each opening, not in SetUp, so they follow the store information held
// at that moment.
void GaShaPonFacade::OpenGaShaPonRoomUI() {
  roomPresenter_->OpenGaShaPonUI();
  escapeObserver_->OpenGaShaPonRoom();
  FillPrices_();
}

// Looks up the goods that a single draw and a ten-draw are charged as. The two pointers may be
// used only after a true result: on false they can be null, or still hold the goods of the machine
// looked up before.
bool GaShaPonFacade::FindPrices_(Machine& machine, const GameNetwork::ItemObject*& once,
                                 const GameNetwork::ItemObject*& ten) {
  // Cleared first, so that each early return leaves the machine unable to draw, even if an earlier
  // lookup had succeeded.
  machine.priced = false;
  const DrawGoodsSetting* setting = drawGoodsSettingTable_->GetDrawGoodsSetting(machine.drawGoodsId);
  if (setting == nullptr) {
    Logging::GameLogger::Log(Logging::LogLevelEnum::Error,
                             fmt::format("Gacha machine {} has no draw goods setting.", machine.drawGoodsId));
    return false;
  }
  // Both goods have to be found for each machine, also for the pet machines, whose panels show
  // only the single price.
  once = storeInfo_->GetStoreItemById(setting->DrawOnceCostId);
  ten = storeInfo_->GetStoreItemById(setting->DrawTenTimesCostId);
  // Takes the id to report, the single draw's first. If the single draw costs goods 11 and the
  // ten-draw goods 12, and only 12 is not sold, this gives 12; if neither is sold, it gives 11.
  const int missing = once == nullptr  ? setting->DrawOnceCostId
                      : ten == nullptr ? setting->DrawTenTimesCostId
                                       : 0;
  if (missing != 0) {
    Logging::GameLogger::Log(Logging::LogLevelEnum::Error,
                             fmt::format("Gacha machine {} charges goods {}, which the store does not sell.",
                                         machine.drawGoodsId, missing));
    return false;
  }
  machine.priced = true;
  return true;
}

// Both lambdas write to the same two pointers, which hold the goods of the machine being filled. A
// machine without prices has its amounts cleared, so no price from an earlier opening stays on its
// panel.
void GaShaPonFacade::FillPrices_() {
  const GameNetwork::ItemObject* once = nullptr;
  const GameNetwork::ItemObject* ten = nullptr;
  auto fillApparel = [&](Machine& machine, DrawApparelPanelPresenter& panel) {
    if (!FindPrices_(machine, once, ten)) return panel.ClearConsumeCurrencyAmount();
    // The panel has one currency picture, taken from the single draw's goods, and it stands for
    // the ten-draw price as well.
    panel.SetConsumeCurrencyType(paymentSprites_->GetSprite(once->PaymentType));
    panel.SetConsumeOnceTimesCurrencyAmount(WholePrice(once->Price));
    panel.SetConsumeTenTimesCurrencyAmount(WholePrice(ten->Price));
    panel.SetDrawTenTimesPremiumNumber(WholePrice(ten->Premium));
  };
  auto fillPet = [&](Machine& machine, DrawPetPanelPresenter& panel) {
    if (!FindPrices_(machine, once, ten)) return panel.ClearConsumeCurrencyAmount();
    panel.SetConsumeCurrencyType(paymentSprites_->GetSprite(once->PaymentType));
    panel.SetConsumeCurrencyAmount(WholePrice(once->Price));
  };
  fillApparel(diamondDrawApparel_, *diamondDrawApparelPanel_);
  fillPet(diamondDrawPet_, *diamondDrawPetPanel_);
  fillApparel(yarnDrawApparel_, *yarnDrawApparelPanel_);
  fillPet(yarnDrawPet_, *yarnDrawPetPanel_);
}

void GaShaPonFacade::OnExit_() {
  escapeObserver_->CloseGaShaPonRoom();
  // Calls a copy, so the running function stays alive even if the callback replaces onExit_. An
  // empty std::function throws when called, so an exit callback has to be registered before the
  // room can be left.
  auto exit = onExit_;
  exit();
}

// Ticks the room and the draw handler; the panels and tables get no tick from here.
void GaShaPonFacade::OnUpdate(float deltaTime) {
  roomPresenter_->OnUpdate(deltaTime);
  drawGoodsPanelHandler_->OnUpdate(deltaTime);
}

void GaShaPonFacade::CalledTurnRightTriggerWithTutorial() {
  roomPresenter_->CalledTurnRightTriggerWithTutorial();
}

// Uses the same lock as the probability tables, so closing a table lifts this one too.
void GaShaPonFacade::DisableChangePanelWithTutorial() { roomPresenter_->DisableChangePanel(); }

// The tutorial's way out does not start from the room presenter's exit event, so it does here what
// OnExit_ leaves out: it lifts the panel lock and hides the room itself before the exit callback
// runs.
void GaShaPonFacade::ExitGaShaPonRoomWithTutorial() {
  roomPresenter_->EnableChangePanel();
  escapeObserver_->CloseGaShaPonRoom();
  roomPresenter_->Hide();
  auto exit = onExit_;
  exit();
}

// The facade is set up first, then its exit is tied to the return to the pet room.
void GaShaPonSetter::SetUp() {
  gaShaPonFacade_->SetUp();
  gaShaPonFacade_->RegisterExitGaShaPonRoomEvent([this] { OnExitGaShaPonRoom_(); });
}

void GaShaPonSetter::OnUpdate(float deltaTime) { gaShaPonFacade_->OnUpdate(deltaTime); }

// Gives the pet room back its currency display and its touch input, whichever of the two exits was
// taken.
void GaShaPonSetter::OnExitGaShaPonRoom_() {
  gameCurrencyDisplayer_->EnterPetRoom();
  touchScreenSwitcher_->OpenTouch();
}

ENGINE_DI_FACTORY(GaShaPonSetter)
ENGINE_DI_FACTORY(GaShaPonFacade)

}  // namespace GameLogic::IAPSystem
