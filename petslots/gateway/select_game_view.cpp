/*
 * Builds the select-game panel and passes calls between its widgets and its user.
 * SelectGameViewTemplate creates the children and hands their pointers over through SetParts;
 * SetUpHook_ then checks them, sets the buttons up and hides the panel. After that each call goes
 * straight to one widget or one button and lock block pair. The view keeps no ratio or lock state
 * of its own beyond what the widgets hold.
 */
#include "petslots/gateway/select_game_view.h"

#include <fmt/format.h>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/graphics.h"
#include "framework/audio/audio_clips.h"
#include "framework/toolkit/object_checker.h"
#include "ui/widgets/ui_button_view.h"

namespace GameLogic::PetSlotSystem {

using GameFramework::ObjectChecker;
using GameFramework::Audio::SoundClip;

namespace {

// GameParts pointers start as null, so a part that was never assigned is met here and not at its
// first use.
void CheckGame(const SelectGameView::GameParts& game) {
  ObjectChecker::CheckNull(game.ratioText);
  ObjectChecker::CheckNull(game.leftButton);
  ObjectChecker::CheckNull(game.rightButton);
  ObjectChecker::CheckNull(game.lockBlock);
  ObjectChecker::CheckNull(game.unLockConditionText);
}

// One flag drives both the clicks and the block, so the two cannot disagree: true disables the
// button and shows the block, false does the reverse.
void Lock(GameUI::UIButtonView* enterButton, Engine::GameObject* lockBlock, bool locked) {
  // The button keeps its look; it only stops taking clicks.
  if (locked)
    enterButton->DisableAction();
  else
    enterButton->EnableAction();
  lockBlock->SetActive(locked);
}

}  // namespace

// Needs SetRectTransform and SetParts to have run. The checks come first because the loop below
// dereferences the button pointers.
void SelectGameView::SetUpHook_() {
  ObjectChecker::CheckNull(rectTransform_);
  ObjectChecker::CheckNull(parts_.enterLittlePirrinGameButton);
  ObjectChecker::CheckNull(parts_.enterPinBallGameButton);
  ObjectChecker::CheckNull(parts_.exitButton);
  CheckGame(parts_.pingBall);
  CheckGame(parts_.littlePirrin);
  // Three panel buttons plus two arrows for each of the two games, seven in all. A button added to
  // the parts needs an entry here as well as a check above.
  for (GameUI::UIButtonView* button :
       {parts_.enterLittlePirrinGameButton, parts_.enterPinBallGameButton, parts_.exitButton,
        parts_.pingBall.leftButton, parts_.pingBall.rightButton, parts_.littlePirrin.leftButton,
        parts_.littlePirrin.rightButton})
    button->SetUp();
  // The panel starts hidden until Show. Neither enter button is locked or unlocked here, so that
  // state has to come from the Lock and Unlock methods.
  Hide();
}

// As in the other click methods, the handler moves into the button and the button's subscription
// goes back to the caller; the view keeps neither.
Engine::Subscription SelectGameView::RegisterOnClickLittlePirrinGameButtonEvent(Action action) {
  return parts_.enterLittlePirrinGameButton->RegisterOnClick(std::move(action));
}
Engine::Subscription SelectGameView::RegisterOnClickPinBallGameButtonEvent(Action action) {
  return parts_.enterPinBallGameButton->RegisterOnClick(std::move(action));
}
Engine::Subscription SelectGameView::RegisterOnClickExitButtonEvent(Action action) {
  return parts_.exitButton->RegisterOnClick(std::move(action));
}
// The number is shown without a unit or padding: 1.5 becomes "1.5".
void SelectGameView::SetPingBallScoreRatio(float ratio) {
  parts_.pingBall.ratioText->SetText(fmt::format("{}", ratio));
}
void SelectGameView::SetLittlePirrinScoreRatio(float ratio) {
  parts_.littlePirrin.ratioText->SetText(fmt::format("{}", ratio));
}
// The arrows only report clicks. The handler has to work out the new ratio and send it back
// through SetPingBallScoreRatio.
Engine::Subscription SelectGameView::RegisterOnClickPingBallLeftButtonEvent(Action action) {
  return parts_.pingBall.leftButton->RegisterOnClick(std::move(action));
}
Engine::Subscription SelectGameView::RegisterOnClickPingBallRightButtonEvent(Action action) {
  return parts_.pingBall.rightButton->RegisterOnClick(std::move(action));
}
Engine::Subscription SelectGameView::RegisterOnClickLittlePirrinLeftButtonEvent(Action action) {
  return parts_.littlePirrin.leftButton->RegisterOnClick(std::move(action));
}
Engine::Subscription SelectGameView::RegisterOnClickLittlePirrinRightButtonEvent(Action action) {
  return parts_.littlePirrin.rightButton->RegisterOnClick(std::move(action));
}
void SelectGameView::PlayShowSound() { Play_(SoundClip::ScaleUI); }
void SelectGameView::PlayNoSound() { Play_(SoundClip::No); }
void SelectGameView::PlayBetSound() { Play_(SoundClip::Bet); }
// The button is spelled PinBall and its group pingBall, yet both belong to the same game and must
// be passed together.
void SelectGameView::UnlockPingBallEnterButton() {
  Lock(parts_.enterPinBallGameButton, parts_.pingBall.lockBlock, false);
}
void SelectGameView::LockPingBallEnterButton() {
  Lock(parts_.enterPinBallGameButton, parts_.pingBall.lockBlock, true);
}
// Sets the text whether the game is locked or not; Lock does not touch this text.
void SelectGameView::ShowPingBallUnlockConditionText(const std::string& text) {
  parts_.pingBall.unLockConditionText->SetText(text);
}
void SelectGameView::UnlockLittlePirrinEnterButton() {
  Lock(parts_.enterLittlePirrinGameButton, parts_.littlePirrin.lockBlock, false);
}
void SelectGameView::LockLittlePirrinEnterButton() {
  Lock(parts_.enterLittlePirrinGameButton, parts_.littlePirrin.lockBlock, true);
}
void SelectGameView::ShowLittlePirrinUnlockConditionText(const std::string& text) {
  parts_.littlePirrin.unLockConditionText->SetText(text);
}

namespace {

// The prefix keeps the two games' child names apart: "pingBall" gives "pingBallRatioText_" and
// "pingBallLeftButton_". The condition text is a sibling of the lock block, not its child.
SelectGameView::GameParts CreateGame(Engine::GameObject& object, const std::string& prefix) {
  SelectGameView::GameParts game;
  game.ratioText = object.CreateChild(prefix + "RatioText_").AddComponent<Engine::UI::Text>();
  game.leftButton = GameUI::CreateUIButton(object, prefix + "LeftButton_");
  game.rightButton = GameUI::CreateUIButton(object, prefix + "RightButton_");
  game.lockBlock = &object.CreateChild(prefix + "LockBlock_");
  game.unLockConditionText =
      object.CreateChild(prefix + "UnLockConditionText_").AddComponent<Engine::UI::Text>();
  return game;
}

}  // namespace

Engine::ObjectTemplate SelectGameViewTemplate() {
  return Engine::ObjectTemplate("SelectGameView", [](Engine::GameObject& object) {
    auto* view = object.AddComponent<SelectGameView>();
    view->SetRectTransform(object.AddComponent<Engine::RectTransform>());
    // A local is enough here, since SetParts copies the struct of pointers into the view.
    SelectGameView::Parts parts;
    parts.enterLittlePirrinGameButton = GameUI::CreateUIButton(object, "enterLittlePirrinGameButton_");
    parts.enterPinBallGameButton = GameUI::CreateUIButton(object, "enterPinBallGameButton_");
    parts.exitButton = GameUI::CreateUIButton(object, "exitButton_");
    parts.pingBall = CreateGame(object, "pingBall");
    parts.littlePirrin = CreateGame(object, "littlePirrin");
    view->SetParts(parts);
  });
}

}  // namespace GameLogic::PetSlotSystem
