/*
 * The container assembles the displayer from twelve shared pointers: four presenters told apart by
 * currency tag and eight layouts told apart by screen tag. A screen calls its Enter method, which
 * passes the matching layout through Apply_ to the presenters. Because the presenters are shared,
 * other holders may change a counter between two calls; the next Enter call overwrites visibility,
 * position and button state but leaves the amount alone.
 */
#pragma once
// Shows, hides and places the four currency counters per screen: one layout per screen, applied to all four.
#include <memory>

#include "engine/container/deps.h"
#include "ui/currency/currency_tags.h"

namespace GameUI {
// A forward declaration is enough, since the header only names the layout in pointers, references
// and tag lists; the source file that reads its fields includes the full definition.
struct CurrencyViewPosition;
}  // namespace GameUI

namespace GameLogic::LittlePirrinGame {

class GameCurrencyPresenter;

class GameCurrencyDisplayer {
 public:
  // All layouts have the same type, so the tag alone selects which one is injected. The entries of
  // Inject line up one by one with the constructor's parameters, and a new screen needs a matching
  // entry in both.
  template <class Tag>
  using Position = Engine::DI::Tagged<GameUI::CurrencyViewPosition, Tag>;
  using Inject = Engine::DI::Deps<Engine::DI::Tagged<GameCurrencyPresenter, GameUI::CoinTreasureTag>,
                                  Engine::DI::Tagged<GameCurrencyPresenter, GameUI::DiamondTreasureTag>,
                                  Engine::DI::Tagged<GameCurrencyPresenter, GameUI::YarnTreasureTag>,
                                  Engine::DI::Tagged<GameCurrencyPresenter, GameUI::SilverVineTreasureTag>,
                                  Position<GameUI::RightSideCurrencyPositionTag>,
                                  Position<GameUI::EnterGaShaPonRoomCurrencyPositionTag>,
                                  Position<GameUI::EnterFeedRoomCurrencyPositionTag>,
                                  Position<GameUI::EnterFacilityModeCurrencyPositionTag>,
                                  Position<GameUI::EnterStorePageCurrencyPositionTag>,
                                  Position<GameUI::EnterGameSystemStoreCurrencyPositionTag>,
                                  Position<GameUI::EnterAchievementCurrencyPositionTag>,
                                  Position<GameUI::EnterSeasonPassCurrencyPositionTag>>;
  using PresenterPtr = std::shared_ptr<GameCurrencyPresenter>;
  using PositionPtr = std::shared_ptr<GameUI::CurrencyViewPosition>;
  GameCurrencyDisplayer(PresenterPtr coin, PresenterPtr diamond, PresenterPtr yarn, PresenterPtr silverVine,
                        PositionPtr petRoom, PositionPtr enterGaShaPonRoom, PositionPtr enterFeedRoom,
                        PositionPtr enterFacilityMode, PositionPtr enterStorePage,
                        PositionPtr enterGameSystemStore, PositionPtr enterAchievement,
                        PositionPtr enterSeasonPass);
  // Virtual so that tests of the screens that call it can stand a fake in.
  virtual ~GameCurrencyDisplayer() = default;

  // Takes the layout injected under RightSideCurrencyPositionTag, the one layout tag that does not
  // carry its method's name.
  virtual void EnterPetRoom();
  virtual void EnterGaShaPonRoom();
  virtual void EnterFeedRoom();
  virtual void EnterFacilityMode();
  virtual void EnterStorePage();
  virtual void EnterGameSystemStore();
  virtual void EnterAchievement();
  virtual void EnterSeasonPass();
  virtual void HideAllCurrency();

 private:
  // Reads the layout during the call and keeps no reference to it.
  void Apply_(const GameUI::CurrencyViewPosition& layout);

  // The methods dereference these pointers and the layouts below without a test, so all twelve
  // must be non-null from construction on.
  PresenterPtr coinCurrencyPresenter_;
  PresenterPtr diamondCurrencyPresenter_;
  PresenterPtr yarnCurrencyPresenter_;
  PresenterPtr silverVineCurrencyPresenter_;
  PositionPtr petRoomCurrencyViewPosition_;
  PositionPtr enterGaShaPonRoomCurrencyViewPosition_;
  PositionPtr enterFeedRoomCurrencyViewPosition_;
  PositionPtr enterFacilityModeCurrencyViewPosition_;
  PositionPtr enterStorePageCurrencyPosition_;
  PositionPtr enterGameSystemStoreCurrencyPosition_;
  PositionPtr enterAchievementCurrencyPosition_;
  PositionPtr enterSeasonPassCurrencyPosition_;
};
ENGINE_DI_FACTORY_DECL(GameCurrencyDisplayer)

}  // namespace GameLogic::LittlePirrinGame
