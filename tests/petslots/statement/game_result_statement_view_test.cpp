// The statement panel as the template builds it: set-up, the texts it draws and its buttons.
#include "petslots/views/game_result_statement_view.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/transform.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphics.h"
#include "framework/exceptions.h"
#include "framework/numbers/ui_number.h"
#include "support/heard_sounds.h"
#include "ui/widgets/ui_button_view.h"

namespace {

using GameLogic::PetSlotSystem::GameResultStatementView;

// Builds the panel from its template under a fresh canvas and reaches its parts by object name.
// SetUp is left to each test, because some tests change the parts or the sound player first.
struct StatementViewTest : ::testing::Test {
  GameResultStatementView* View() {
    auto* view =
        GameLogic::PetSlotSystem::GameResultStatementViewTemplate().InstantiateAs<GameResultStatementView>(
            runtime.CreateObject("Canvas"));
    // Given before SetUp, which throws when the sound player is missing.
    view->SetGameSoundPlayer(sounds.sound);
    return view;
  }
  // The name must be that of a template object carrying a Text component; neither lookup is
  // checked for null.
  std::string Text(GameResultStatementView* view, const char* name) {
    return view->GetGameObject().FindChild(name)->GetComponent<Engine::UI::Text>()->GetText();
  }
  void Click(GameResultStatementView* view, const char* name) {
    // Goes through the event system as a player's click would, instead of calling the button's
    // listeners directly.
    runtime.Extension<Engine::UI::EventSystem>().Click(*view->GetGameObject().FindChild(name));
  }
  // Declared before the sounds, which are built from it: members are initialised in the order of
  // their declaration.
  Engine::Runtime runtime;
  TestSupport::HeardSounds sounds{runtime};
};

TEST_F(StatementViewTest, SetUpHidesThePanelAndActivatesTheStar) {
  GameResultStatementView* view = View();
  view->SetUp();
  EXPECT_FALSE(view->GetGameObject().ActiveSelf());
  // ActiveSelf reads the object's own flag, so the star counts as active even though the panel
  // above it is hidden.
  EXPECT_TRUE(view->GetGameObject().FindChild("roomLevelStarObject_")->ActiveSelf());
}

TEST_F(StatementViewTest, DrawsLevelIntimacyBarYarnAndStars) {
  GameResultStatementView* view = View();
  view->SetUp();
  // The panel is still hidden at this point; the setters write to their parts without needing it
  // shown.
  view->SetPetLevel(3);
  view->SetCurrentIntimacyMessage(30, 300);
  // The bar's share is passed in separately and is not worked out from the text: 30 of 300 is 0.1.
  view->SetProgressBar(0.1f);
  view->SetGainYarnAmount(2);
  view->SetGainRoomLevelStarAmount(4);
  view->SetPetName("Tofu");
  view->SetIncreaseIntimacy(120);
  EXPECT_EQ(Text(view, "petLevelText_"), "LV3");
  EXPECT_EQ(Text(view, "petIntimacyText_"), "30/300");
  EXPECT_EQ(Text(view, "petYarnText_"), "2");
  EXPECT_EQ(Text(view, "petLevelStartText_"), "4");
  EXPECT_EQ(Text(view, "petNameText_"), "Tofu");
  EXPECT_EQ(view->GetGameObject()
                .FindChild("increaseIntimacyNumber_")
                ->GetComponent<GameFramework::Numbers::UINumber>()
                ->GetNumber(),
            120);
  // The bar fills by its horizontal scale alone; the other two axes have to stay at 1 or it would
  // change its height as well.
  const Engine::Vector3 scale =
      view->GetGameObject().FindChild("petIntimacyBar_")->GetTransform().LocalScale();
  EXPECT_FLOAT_EQ(scale.x, 0.1f);
  EXPECT_FLOAT_EQ(scale.y, 1);
  EXPECT_FLOAT_EQ(scale.z, 1);
}

TEST_F(StatementViewTest, ButtonsReachTheirListenersAndExitSoundsYes) {
  GameResultStatementView* view = View();
  view->SetUp();
  // SetUp leaves the panel hidden, so it is shown before its buttons are clicked.
  view->Show();
  std::vector<std::string> clicks;
  auto exit = view->RegisterOnClickExitButtonEvent([&] { clicks.push_back("exit"); });
  auto skip = view->RegisterOnClickSkipButtonEvent([&] { clicks.push_back("skip"); });
  view->ShowSkipButton();
  view->ShowExitButton();
  Click(view, "skipButton_");
  Click(view, "exitButton_");
  // The order is that of the clicks, not of the registrations, which were made the other way
  // round.
  EXPECT_EQ(clicks, (std::vector<std::string>{"skip", "exit"}));
  view->HideExitButton();
  EXPECT_FALSE(view->GetGameObject().FindChild("exitButton_")->ActiveSelf());
  view->PlayYesSound();
  // Exactly one sound is heard, the one asked for; the two clicks before it add none of their own.
  EXPECT_EQ(sounds.Heard(), (std::vector<std::string>{"Yes"}));
}

// The template's parts, found by their names.
GameResultStatementView::Parts PartsOf(GameResultStatementView* view) {
  // Collects the parts from the built objects, so a test can change one and hand the set back. The
  // names must match the template's. The pointers do not own anything and hold only while the
  // panel's objects exist.
  Engine::GameObject& o = view->GetGameObject();
  auto text = [&](const char* name) { return o.FindChild(name)->GetComponent<Engine::UI::Text>(); };
  auto button = [&](const char* name) { return o.FindChild(name)->GetComponent<GameUI::UIButtonView>(); };
  GameResultStatementView::Parts parts;
  parts.exitButton = button("exitButton_");
  parts.skipButton = button("skipButton_");
  parts.petNameText = text("petNameText_");
  parts.petImage = o.FindChild("petImage_")->GetComponent<Engine::UI::Image>();
  parts.petLevelText = text("petLevelText_");
  parts.petIntimacyText = text("petIntimacyText_");
  parts.petLevelStartText = text("petLevelStartText_");
  parts.petYarnText = text("petYarnText_");
  parts.petIntimacyBar = &o.FindChild("petIntimacyBar_")->GetTransform();
  parts.increaseIntimacyNumber =
      o.FindChild("increaseIntimacyNumber_")->GetComponent<GameFramework::Numbers::UINumber>();
  parts.roomLevelStarObject = o.FindChild("roomLevelStarObject_");
  parts.roomLevelStarAnimator = o.FindChild("roomLevelStarAnimator_")->GetComponent<Engine::Animator>();
  return parts;
}

TEST_F(StatementViewTest, AMissingPartOrTheSoundPlayerStopsTheSetUp) {
  using Parts = GameResultStatementView::Parts;
  // One entry for each of the twelve parts that PartsOf fills. A part added to the panel's
  // required set needs an entry here and a line there.
  const std::function<void(Parts&)> unset[] = {
      [](Parts& p) { p.exitButton = nullptr; },          [](Parts& p) { p.skipButton = nullptr; },
      [](Parts& p) { p.petNameText = nullptr; },         [](Parts& p) { p.petImage = nullptr; },
      [](Parts& p) { p.petLevelText = nullptr; },        [](Parts& p) { p.petIntimacyText = nullptr; },
      [](Parts& p) { p.petLevelStartText = nullptr; },   [](Parts& p) { p.petYarnText = nullptr; },
      [](Parts& p) { p.petIntimacyBar = nullptr; },      [](Parts& p) { p.increaseIntimacyNumber = nullptr; },
      [](Parts& p) { p.roomLevelStarObject = nullptr; }, [](Parts& p) { p.roomLevelStarAnimator = nullptr; },
  };
  int index = 0;
  for (const auto& change : unset) {
    // A new panel for each entry, so that exactly one part is missing and the exception can come
    // from nothing else.
    GameResultStatementView* view = View();
    Parts parts = PartsOf(view);
    change(parts);
    // The changed set replaces the template's own before SetUp, which is where the parts are
    // checked.
    view->SetParts(parts);
    EXPECT_THROW(view->SetUp(), GameFramework::NullReferenceException) << index++;
  }
  GameResultStatementView* view = View();
  // Here all parts are in place and only the player given by View is taken away again, so the
  // exception is due to the player alone.
  view->SetGameSoundPlayer(nullptr);
  EXPECT_THROW(view->SetUp(), GameFramework::NullReferenceException);
}

}  // namespace
