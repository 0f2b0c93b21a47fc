/*
 * Checks the panel where a player picks a game and its ratio, from the presenter through the
 * facade to the setter that starts the game. An arrow changes the ratio, which decides the room
 * level needed; the enter button then checks the coins, hides the panel and raises an event, and
 * the setter answers it with the room switch, the game and its music. Most tests use a recording
 * view and compare one list of calls, so order matters; the last builds the real view from its
 * template.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphics.h"
#include "framework/audio/audio_players.h"
#include "framework/exceptions.h"
#include "petslots/gateway/select_game_setter.h"
#include "petslots/switch_room_facade.h"
#include "pinball/pin_ball_game_facade.h"
#include "slotgame/shell/game_system_shell.h"
#include "support/fakes.h"
#include "support/recording_switch_room_facade.h"
#include "support/select_game_rig.h"
#include "ui/widgets/ui_button_view.h"

namespace {

using Strings = std::vector<std::string>;
using TestSupport::SelectGameRig;

class FakePinBallGameFacade : public TestSupport::Fake<GameLogic::PinBall::PinBallGameFacade> {
 public:
  using Fake::Fake;
  // Only notes the call, so entering can be checked without a running pin-ball game.
  void StartGame() override { Note_("StartGame"); }
};

TEST(SelectGamePresenter, ShowWritesBothRatiosAndLocksByRoomLevel) {
  const struct {
    int roomLevel;
    Strings locks;
  } cases[] = {
      {0,
       {"SelectGameView.LockPingBallEnterButton",
        "SelectGameView.ShowPingBallUnlockConditionText(Unlocks at room level 2.)",
        "SelectGameView.LockLittlePirrinEnterButton",
        "SelectGameView.ShowLittlePirrinUnlockConditionText(Unlocks at room level 1.)"}},
      {1,
       {"SelectGameView.LockPingBallEnterButton",
        "SelectGameView.ShowPingBallUnlockConditionText(Unlocks at room level 2.)",
        "SelectGameView.UnlockLittlePirrinEnterButton",
        "SelectGameView.ShowLittlePirrinUnlockConditionText()"}},
      {2,
       {"SelectGameView.UnlockPingBallEnterButton", "SelectGameView.ShowPingBallUnlockConditionText()",
        "SelectGameView.UnlockLittlePirrinEnterButton",
        "SelectGameView.ShowLittlePirrinUnlockConditionText()"}},
  };
  // The first ratios need room level 2 for pin ball and 1 for the other game. Levels 0, 1 and 2
  // therefore lock both, one and none, and a level equal to the condition is enough.
  for (const auto& c : cases) {
    SelectGameRig rig;
    rig.roomInfo->SetPetRoomInfo(c.roomLevel, 0);
    rig.facade->SetUp();
    rig.facade->Show();
    Strings expected{"SelectGameView.PlayShowSound", "SelectGameView.SetPingBallScoreRatio(10)",
                     "SelectGameView.SetLittlePirrinScoreRatio(100)"};
    expected.insert(expected.end(), c.locks.begin(), c.locks.end());
    // The view is shown last, when ratios and locks are already written, so it does not appear
    // with old values.
    expected.push_back("SelectGameView.Show");
    EXPECT_EQ(rig.recorder->Calls(), expected) << c.roomLevel;
  }
}

TEST(SelectGamePresenter, AnArrowMovesItsGameOnlyAndTheChoiceOutlivesThePanel) {
  SelectGameRig rig;
  // Level 3 opens the second ratio, 500, but not the third, 1000, which needs level 5. The two
  // presses below thus pass through an open state and a locked one.
  rig.roomInfo->SetPetRoomInfo(3, 0);
  rig.facade->SetUp();
  rig.view->Press("littlePirrinRight");
  rig.view->Press("littlePirrinRight");
  // No pin-ball call is in this list: an arrow rewrites the ratio and the lock of its own game
  // alone.
  EXPECT_EQ(
      rig.recorder->Calls(),
      (Strings{"SelectGameView.PlayBetSound", "SelectGameView.SetLittlePirrinScoreRatio(500)",
               "SelectGameView.UnlockLittlePirrinEnterButton",
               "SelectGameView.ShowLittlePirrinUnlockConditionText()", "SelectGameView.PlayBetSound",
               "SelectGameView.SetLittlePirrinScoreRatio(1000)", "SelectGameView.LockLittlePirrinEnterButton",
               "SelectGameView.ShowLittlePirrinUnlockConditionText(Unlocks at room level 5.)"}));
  rig.view->Press("pingBallLeft");  // wraps to the last
  EXPECT_EQ(rig.pingBallModel->GetCurrentRatio(), 50);
  rig.view->Press("exit");
  rig.recorder->Clear();
  rig.facade->Show();
  const Strings calls = rig.recorder->Calls();
  // The first call after Show is the sound, so the second and third are the ratios. They are still
  // 50 and 1000, the choices made before the panel was closed.
  EXPECT_EQ(Strings(calls.begin() + 1, calls.begin() + 3),
            (Strings{"SelectGameView.SetPingBallScoreRatio(50)",
                     "SelectGameView.SetLittlePirrinScoreRatio(1000)"}));
  EXPECT_EQ(rig.littlePirrinModel->GetCurrentRatio(), 1000);
}

TEST(SelectGameFacade, EnteringNeedsTheCoinsOfTheRatio) {
  const struct {
    const char* button;
    int coins;
    bool enters;
  } cases[] = {
      {"littlePirrin", 100, true}, {"littlePirrin", 99, false}, {"pinBall", 10, true}, {"pinBall", 9, false}};
  for (const auto& c : cases) {
    SelectGameRig rig;
    // Level 2 unlocks the first ratio of both games, which leaves the coins as the only thing that
    // decides.
    rig.roomInfo->SetPetRoomInfo(2, 0);
    // The price is the ratio itself, and having exactly that much is enough: 100 coins enter at
    // ratio 100 and 99 do not. When refused, the panel stays open and only the tip is shown.
    rig.account->CurrentCredits = c.coins;
    rig.facade->SetUp();
    auto slot =
        rig.facade->RegisterNeedEnterLittlePirrinGameEvent([&] { rig.recorder->Record("enter slot"); });
    auto pin = rig.facade->RegisterNeedEnterPinBallGameEvent([&] { rig.recorder->Record("enter pinBall"); });
    rig.facade->Show();
    rig.recorder->Clear();
    rig.view->Press(c.button);
    // Entering does not report the close to the back-key machine: the room switch does.
    const Strings expected =
        c.enters ? Strings{"SelectGameView.PlayNoSound", "SelectGameView.Hide",
                           std::string("enter ") + (std::string(c.button) == "pinBall" ? "pinBall" : "slot")}
                 : Strings{"SimpleTip.SetTitle(Not enough coins to play.)", "SimpleTip.Show"};
    EXPECT_EQ(rig.recorder->Calls(), expected) << c.button << " " << c.coins;
  }
}

TEST(SelectGameFacade, ALockedGameDoesNotEnterAndExitReportsTheClose) {
  SelectGameRig rig;
  // More than the first ratios cost, so it is the lock and not the price that stops the game.
  rig.account->CurrentCredits = 1000;
  rig.facade->SetUp();
  auto slot = rig.facade->RegisterNeedEnterLittlePirrinGameEvent([&] { rig.recorder->Record("enter slot"); });
  rig.facade->Show();  // room level 0: both locked
  rig.recorder->Clear();
  rig.view->Press("littlePirrin");
  rig.view->Press("exit");
  // All three calls come from the exit button; the press on the locked game leaves no trace, not
  // even a tip.
  EXPECT_EQ(rig.recorder->Calls(),
            (Strings{"SelectGameView.PlayNoSound", "SelectGameView.Hide", "Escape.CloseSelectGameUI"}));
}

TEST(SelectGameFacade, AGameWithoutRatiosFailsAtSetUp) {
  // One game gets a row and the other none. The model rejects an empty list, and that error must
  // come out of the facade's SetUp.
  SelectGameRig rig(std::make_shared<TestSupport::CallRecorder>(), {{1, 100}}, {});
  EXPECT_THROW(rig.facade->SetUp(), GameFramework::ArgumentException);
}

// Adds the music, the room switch and both games to the panel's rig, and leaves it open with an
// empty record, ready for a press on an enter button.
struct SetterRig : SelectGameRig {
  SetterRig() {
    auto& music = runtime.CreateObject("BGMPlayer");
    source = music.AddComponent<Engine::AudioSource>();
    auto* player = music.AddComponent<GameFramework::Audio::BGMPlayer>(source);
    std::vector<GameFramework::Audio::AudioClipData> clips;
    // Makes a clip for every known music name and calls the clip by that name, so whichever one
    // the setter plays can be found and Music() tells which it was.
    for (auto name : GameFramework::Audio::BGMClipNames())
      clips.push_back(
          {std::string(name), std::make_shared<Engine::AudioClip>(Engine::AudioClip{std::string(name), 2})});
    // The player is a component made by AddComponent on the music object, so the shared pointer
    // must not delete it.
    auto bgm = std::make_shared<GameFramework::Audio::GameBGMPlayer>(
        Engine::DI::NonOwning(player), std::make_shared<GameFramework::Audio::BGMPackage>(clips));
    // Notes the music at the moment the game starts, which shows whether the start or the music
    // comes first. The handle is kept in a member so the subscription lasts as long as the rig.
    entered = slotGame->RegisterEnterLittlePirrinGameEvent([this] {
      recorder->Record("LittlePirrinGameFacade.StartGame(music " +
                       (source->Clip() ? source->Clip()->name : "") + ")");
    });
    setter =
        std::make_shared<GameLogic::PetSlotSystem::SelectGameSetter>(facade, pinBall, slotGame, bgm, rooms);
    // Level and coins are above what the first ratio of either game asks for, so neither check can
    // stop an entry.
    roomInfo->SetPetRoomInfo(5, 0);
    account->CurrentCredits = 1000;
    setter->SetUp();
    facade->Show();
    recorder->Clear();
  }
  std::string Music() const { return source->Clip() ? source->Clip()->name : ""; }
  Engine::Runtime runtime;
  Engine::AudioSource* source = nullptr;
  // These initialisers run before the constructor's body but after the base class, so the
  // inherited recorder is ready for them. The setter needs the music player made in the body and
  // is therefore created there.
  std::shared_ptr<GameLogic::PetSlotSystem::SwitchRoomFacade> rooms =
      std::make_shared<TestSupport::RecordingSwitchRoomFacade>(recorder);
  std::shared_ptr<GameLogic::PinBall::PinBallGameFacade> pinBall =
      std::make_shared<FakePinBallGameFacade>(recorder);
  std::shared_ptr<GameLogic::LittlePirrinGame::LittlePirrinGameFacade> slotGame =
      std::make_shared<GameLogic::LittlePirrinGame::LittlePirrinGameFacade>();
  Engine::Subscription entered;
  std::shared_ptr<GameLogic::PetSlotSystem::SelectGameSetter> setter;
};

TEST(SelectGameSetter, EntersTheSlotGameThroughTheRoomSwitchThenItsMusic) {
  SetterRig rig;
  rig.view->Press("littlePirrin");
  // The empty name after "music" shows that no clip was set when the game started; PlayGame
  // follows only afterwards.
  EXPECT_EQ(rig.recorder->Calls(),
            (Strings{"SelectGameView.PlayNoSound", "SelectGameView.Hide", "SwitchRoomFacade.EnterFeedRoom",
                     "LittlePirrinGameFacade.StartGame(music )"}));
  EXPECT_EQ(rig.Music(), "PlayGame");
}

TEST(SelectGameSetter, EntersThePinBallGameThroughTheRoomSwitchThenItsMusic) {
  SetterRig rig;
  rig.view->Press("pinBall");
  EXPECT_EQ(rig.recorder->Calls(),
            (Strings{"SelectGameView.PlayNoSound", "SelectGameView.Hide", "SwitchRoomFacade.EnterPinBallRoom",
                     "PinBallGameFacade.StartGame"}));
  // A different clip from the slot game's, so a mix-up of the two entries would show here as well
  // as in the room switch.
  EXPECT_EQ(rig.Music(), "PinBallGame");
}

TEST(SelectGameView, TheTemplateLocksByClicksAndShowsTheRatioDigits) {
  Engine::Runtime runtime;
  auto* view = GameLogic::PetSlotSystem::SelectGameViewTemplate()
                   .InstantiateAs<GameLogic::PetSlotSystem::SelectGameView>(runtime.CreateObject("Canvas"));
  view->SetUp();
  EXPECT_FALSE(view->GetGameObject().ActiveSelf());
  int clicks = 0;
  auto click = view->RegisterOnClickLittlePirrinGameButtonEvent([&] { ++clicks; });
  view->Show();
  // The ratio is written without decimals: 500 gives "500".
  view->SetLittlePirrinScoreRatio(500);
  view->LockLittlePirrinEnterButton();
  auto& events = runtime.Extension<Engine::UI::EventSystem>();
  // A click while locked must not reach the handler. The same click counts once the lock is
  // lifted, so it is the lock that held it back and not a wrong path.
  events.Click(*runtime.FindAny("SelectGameView/enterLittlePirrinGameButton_"));
  EXPECT_EQ(clicks, 0);
  EXPECT_TRUE(runtime.FindAny("SelectGameView/littlePirrinLockBlock_")->ActiveSelf());
  view->UnlockLittlePirrinEnterButton();
  events.Click(*runtime.FindAny("SelectGameView/enterLittlePirrinGameButton_"));
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(runtime.FindAny("SelectGameView/littlePirrinLockBlock_")->ActiveSelf());
  EXPECT_EQ(
      runtime.FindAny("SelectGameView/littlePirrinRatioText_")->GetComponent<Engine::UI::Text>()->GetText(),
      "500");
}

}  // namespace
