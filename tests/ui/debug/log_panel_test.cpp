/*
 * Checks a panel that shows labelled values in a fixed set of rows. A LogDataSet turns a value
 * into text, the panel writes it into the row at an index or into the next free one, and the open
 * button switches the written rows between visible and hidden. SetUp runs before the writes and
 * leaves the rows hidden. Each panel test builds its own PanelRig, so no row counter carries over.
 */
#include "ui/debug/log_panel.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/transform.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphics.h"
#include "framework/exceptions.h"
#include "ui/widgets/ui_button_view.h"

namespace {

using GameUI::LogDataSet;

// A panel with its picture, its open button and three rows of a label and a value.
struct PanelRig {
  // The child names matter, since the helpers below find rows, texts and the button by them.
  // Passing false leaves out the Panel child, for the test of a failing set-up.
  explicit PanelRig(bool withPicture = true) {
    Engine::GameObject& root = runtime.CreateObject("LogPanel");
    if (withPicture) root.CreateChild("Panel").AddComponent<Engine::UI::Image>();
    GameUI::CreateUIButton(root, "openButton_");
    for (int i = 0; i < 3; ++i) {
      Engine::GameObject& row = root.CreateChild("Row" + std::to_string(i));
      row.AddComponent<GameUI::LogSetDisplay>();
      row.CreateChild("Label").AddComponent<Engine::UI::Text>();
      row.CreateChild("Value").AddComponent<Engine::UI::Text>();
    }
    // Added last, when its children exist. SetUp is left to the tests, so that one of them can
    // expect it to throw.
    panel = root.AddComponent<GameUI::LogPanel>();
  }
  // i has to be 0, 1 or 2: only three rows are created, and the found child is dereferenced at
  // once.
  Engine::GameObject& Row(int i) { return *panel->GetGameObject().FindChild("Row" + std::to_string(i)); }
  std::string Value(int i) { return Row(i).FindChild("Value")->GetComponent<Engine::UI::Text>()->GetText(); }
  std::string Label(int i) { return Row(i).FindChild("Label")->GetComponent<Engine::UI::Text>()->GetText(); }
  // The click goes through the event system to the button, so the panel's own click handling is
  // what opens or closes it.
  void ClickOpen() {
    runtime.Extension<Engine::UI::EventSystem>().Click(*panel->GetGameObject().FindChild("openButton_"));
  }

  Engine::Runtime runtime;
  GameUI::LogPanel* panel = nullptr;
};

TEST(LogDataSet, ValuesBecomeTextsAndAListJoinsWithoutSeparators) {
  // The parts are 1.5, 2 and -3: a whole float loses its fraction, and the texts are joined
  // directly to 1.52-3.
  EXPECT_EQ(LogDataSet("a", std::vector<float>{1.5f, 2.0f, -3.0f}).text, "1.52-3");
  EXPECT_EQ(LogDataSet("a", 0.3f).text, "0.3");
  EXPECT_EQ(LogDataSet("a", 42).text, "42");
  EXPECT_EQ(LogDataSet("a", "text").text, "text");
}

TEST(LogPanel, RowsFillInOrderOverwriteByIndexAndShowOnlyWhenOpened) {
  PanelRig rig;
  rig.panel->SetUp();
  EXPECT_FALSE(rig.Row(0).ActiveSelf());
  rig.panel->WriteLogInRowOf(LogDataSet("fps", 60), 0);  // no row holds content: the next free one
  // Without an index the value goes to the next free row, here row 1.
  rig.panel->WriteLogInRowOf(LogDataSet("dt", 0.5f));
  EXPECT_EQ(rig.Label(0), "fps");
  EXPECT_EQ(rig.Value(1), "0.5");
  // Row 0 holds content by now, so index 0 overwrites it and takes no new row; row 2 is still
  // empty further down.
  rig.panel->WriteLogInRowOf(LogDataSet("fps", 30), 0);
  EXPECT_EQ(rig.Value(0), "30");
  EXPECT_FALSE(rig.Row(0).ActiveSelf());
  rig.ClickOpen();
  EXPECT_TRUE(rig.panel->GetGameObject().FindChild("Panel")->ActiveSelf());
  EXPECT_TRUE(rig.Row(1).ActiveSelf());
  EXPECT_FALSE(rig.Row(2).ActiveSelf());  // nothing written there
  EXPECT_EQ(rig.panel->GetDisplayByIndex(1), rig.Row(1).GetComponent<GameUI::LogSetDisplay>());
  // A second click closes the panel again and hides the written rows with it.
  rig.ClickOpen();
  EXPECT_FALSE(rig.Row(1).ActiveSelf());
}

TEST(LogPanel, ClearKeepsTheRowCounterAndClearAllStartsAgainAtTheTop) {
  PanelRig rig;
  rig.panel->SetUp();
  rig.panel->WriteLogInRowOf(LogDataSet("a", 1));
  // Clear leaves the counter at 1, so b lands in row 1 and not in row 0.
  rig.panel->Clear();
  rig.panel->WriteLogInRowOf(LogDataSet("b", 2));
  EXPECT_EQ(rig.Label(1), "b");
  // ClearAll sets the counter back to 0, so c, d and e fill rows 0 to 2 and f finds no row left.
  rig.panel->ClearAll();
  rig.panel->WriteLogInRowOf(LogDataSet("c", 3));
  EXPECT_EQ(rig.Label(0), "c");
  rig.panel->WriteLogInRowOf(LogDataSet("d", 4));
  rig.panel->WriteLogInRowOf(LogDataSet("e", 5));
  EXPECT_THROW(rig.panel->WriteLogInRowOf(LogDataSet("f", 6)), GameFramework::ArgumentOutOfRangeException);
}

TEST(LogPanel, RowsSpaceEvenlyBelowTheFirst) {
  PanelRig rig;
  rig.panel->SetUp();
  rig.Row(0).GetComponent<GameUI::LogSetDisplay>()->SetWorldPosition(Engine::Vector3(1, 10, 2));
  // Rows go downwards from the first, which gives row 2 the height 10 - 2 * 4 = 2; x and z are
  // those of row 0.
  rig.panel->SetRowInterval(4);
  const auto third = rig.Row(2).GetComponent<GameUI::LogSetDisplay>()->GetWorldPosition();
  EXPECT_EQ(third.x, 1);
  EXPECT_EQ(third.y, 2);
  EXPECT_EQ(third.z, 2);
}

TEST(LogPanel, APanelWithoutItsPictureFailsItsSetUp) {
  PanelRig rig(false);
  EXPECT_THROW(rig.panel->SetUp(), GameFramework::NullReferenceException);
  // The null panel accepts a write without any set-up and has no row to return, so callers of
  // GetDisplayByIndex have to allow for null.
  GameUI::NullLogPanel none;
  none.WriteLogInRowOf(LogDataSet("a", 1));
  EXPECT_EQ(none.GetDisplayByIndex(0), nullptr);
}

}  // namespace
