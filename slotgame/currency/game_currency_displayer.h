#pragma once
// Shows, hides and places the four currency counters per screen. Stand-in until the currency bar lands:
// it takes what the real one takes and records its calls.
#include <memory>

#include "engine/container/deps.h"
#include "framework/call_recorder.h"
#include "slotgame/currency/game_currency_presenter.h"
#include "ui/currency/currency_tags.h"
#include "ui/currency/currency_view_position.h"

namespace GameLogic::LittlePirrinGame {

class GameCurrencyDisplayer : public GameFramework::RecordingService {
 public:
  template <class Tag>
  using Position = Engine::DI::Tagged<GameUI::CurrencyViewPosition, Tag>;
  using Inject = Engine::DI::Deps<
      GameFramework::CallRecorder, Engine::DI::Tagged<GameCurrencyPresenter, GameUI::CoinTreasureTag>,
      Engine::DI::Tagged<GameCurrencyPresenter, GameUI::DiamondTreasureTag>,
      Engine::DI::Tagged<GameCurrencyPresenter, GameUI::YarnTreasureTag>,
      Engine::DI::Tagged<GameCurrencyPresenter, GameUI::SilverVineTreasureTag>,
      Position<GameUI::RightSideCurrencyPositionTag>, Position<GameUI::EnterGaShaPonRoomCurrencyPositionTag>,
      Position<GameUI::EnterFeedRoomCurrencyPositionTag>,
      Position<GameUI::EnterFacilityModeCurrencyPositionTag>,
      Position<GameUI::EnterStorePageCurrencyPositionTag>,
      Position<GameUI::EnterGameSystemStoreCurrencyPositionTag>,
      Position<GameUI::EnterAchievementCurrencyPositionTag>,
      Position<GameUI::EnterSeasonPassCurrencyPositionTag>>;
  using PresenterPtr = std::shared_ptr<GameCurrencyPresenter>;
  using PositionPtr = std::shared_ptr<GameUI::CurrencyViewPosition>;
  GameCurrencyDisplayer(std::shared_ptr<GameFramework::CallRecorder> recorder, PresenterPtr, PresenterPtr,
                        PresenterPtr, PresenterPtr, PositionPtr, PositionPtr, PositionPtr, PositionPtr,
                        PositionPtr, PositionPtr, PositionPtr, PositionPtr)
      : RecordingService("GameCurrencyDisplayer", std::move(recorder)) {}
  // Shows the counters at their pet-room layout position.
  void EnterPetRoom() { Record_("EnterPetRoom"); }
  void HideAllCurrency() { Record_("HideAllCurrency"); }
  // The result statement's and the after-game panels' layout.
  void EnterFeedRoom() { Record_("EnterFeedRoom"); }
  void EnterGaShaPonRoom() { Record_("EnterGaShaPonRoom"); }
  void EnterGameSystemStore() { Record_("EnterGameSystemStore"); }
};
ENGINE_DI_FACTORY_DECL(GameCurrencyDisplayer)

}  // namespace GameLogic::LittlePirrinGame
