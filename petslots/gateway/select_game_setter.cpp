/*
 * Starts whichever game the select-game panel asks for. SetUp prepares the panel and then
 * registers one handler per game. A handler runs only after the facade has found enough coins and
 * hidden the panel, so neither is checked again here.
 */
#include "petslots/gateway/select_game_setter.h"

#include "engine/container/factory.h"
#include "framework/audio/audio_players.h"
#include "petslots/gateway/select_game_facade.h"
#include "petslots/switch_room_facade.h"
#include "pinball/pin_ball_game_facade.h"
#include "slotgame/shell/game_system_shell.h"

namespace GameLogic::PetSlotSystem {

using GameFramework::Audio::BGMClip;

SelectGameSetter::SelectGameSetter(
    std::shared_ptr<SelectGameFacade> selectGameFacade,
    std::shared_ptr<PinBall::PinBallGameFacade> pinBallGameFacade,
    std::shared_ptr<LittlePirrinGame::LittlePirrinGameFacade> littlePirrinGameFacade,
    std::shared_ptr<GameFramework::Audio::GameBGMPlayer> gameBgmPlayer,
    std::shared_ptr<SwitchRoomFacade> switchRoomFacade)
    : selectGameFacade_(std::move(selectGameFacade)),
      pinBallGameFacade_(std::move(pinBallGameFacade)),
      littlePirrinGameFacade_(std::move(littlePirrinGameFacade)),
      gameBgmPlayer_(std::move(gameBgmPlayer)),
      switchRoomFacade_(std::move(switchRoomFacade)) {}

void SelectGameSetter::SetUp() {
  selectGameFacade_->SetUp();
  subscriptions_.push_back(
      selectGameFacade_->RegisterNeedEnterLittlePirrinGameEvent([this] { EnterLittlePirrinGame_(); }));
  subscriptions_.push_back(
      selectGameFacade_->RegisterNeedEnterPinBallGameEvent([this] { EnterPinBallGame_(); }));
}

void SelectGameSetter::EnterLittlePirrinGame_() {
  // This game is played in the feed room, whereas pin-ball has a room of its own.
  switchRoomFacade_->EnterFeedRoom();
  littlePirrinGameFacade_->StartGame();
  // Requested last, so that no music set by the room switch or the game's start replaces this
  // clip.
  gameBgmPlayer_->PlayBGM(BGMClip::PlayGame);
}

// Follows the same order as the other game, with its own room, facade and clip.
void SelectGameSetter::EnterPinBallGame_() {
  switchRoomFacade_->EnterPinBallRoom();
  pinBallGameFacade_->StartGame();
  gameBgmPlayer_->PlayBGM(BGMClip::PinBallGame);
}

ENGINE_DI_FACTORY(SelectGameSetter)

}  // namespace GameLogic::PetSlotSystem
