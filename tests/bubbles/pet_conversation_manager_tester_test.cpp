// The conversation lines' developer scene: its own container over the shipped tables; the dock's level
// counter and show button ask for a cat's next line, in memory or from the player's progress files.
#include "bubbles/testing/pet_conversation_manager_tester.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/ui/graphics.h"
#include "support/test_folders.h"
#include "ui/widgets/ui_button_view.h"

namespace {

namespace fs = std::filesystem;
namespace Bubbles = GameLogic::PetBubbleSystem;
using Strings = std::vector<std::string>;

struct ConversationDockTest : ::testing::Test {
  void Start(bool ignoreServerData) {
    folders.Folders()->assetPath = std::string(CATGAME_SOURCE_DIR) + "/assets";
    Engine::GameObject& root = runtime.CreateObject("PetConversationManagerTester");
    dock = Bubbles::PetConversationTestDockTemplate().InstantiateAs<Bubbles::PetConversationTestDock>(root);
    Bubbles::PetConversationManagerTester::Settings settings;
    settings.folders = folders.Folders();
    settings.ignoreServerData = ignoreServerData;
    settings.dock = dock;
    root.AddComponent<Bubbles::PetConversationManagerTester>(settings);
    runtime.Step(0.25f);
  }
  Engine::GameObject& Child(const std::string& path) { return *dock->GetGameObject().FindChild(path); }
  std::string Text(const std::string& path) {
    return Child(path).GetComponent<Engine::UI::Text>()->GetText();
  }
  void Click(const std::string& button) {
    Child(button).GetComponent<GameUI::UIButtonView>()->InvokeOnClick();
  }
  std::string Shown() { return Text("PetConversationContentView/petConversationText_"); }

  Engine::Runtime runtime;
  TestSupport::TestFolders folders;
  Bubbles::PetConversationTestDock* dock = nullptr;
};

TEST_F(ConversationDockTest, TheLevelButtonsMoveTheCounterAndItsLabel) {
  Start(true);
  EXPECT_EQ(Text("petLevelLabel_"), "PetLevel:1");
  const struct {
    const char* button;
    int level;
  } steps[] = {{"addOneLevelButton_", 2},
               {"addTenLevelsButton_", 12},
               {"zeroLevelButton_", 0},
               {"addOneLevelButton_", 1}};
  for (const auto& step : steps) {
    Click(step.button);
    EXPECT_EQ(dock->GetPetLevel(), step.level);
    EXPECT_EQ(Text("petLevelLabel_"), "PetLevel:" + std::to_string(step.level));
  }
}

// Cat 0's lines come from the shipped table, shown in the dock's speech box; the in-memory mode writes no
// file, the file mode writes both progress files.
TEST_F(ConversationDockTest, TheShowButtonShowsTheCatsNextLine) {
  for (bool inMemory : {true, false}) {
    SCOPED_TRACE(inMemory);
    Start(inMemory);
    for (int i = 0; i < 3; ++i) {
      Click("showButton_");
      EXPECT_EQ(Shown().rfind("Mochi: ", 0), 0u) << Shown();
    }
    for (const char* file : {"InnateConversationProgress.txt", "LevelConversationProgress.txt"})
      EXPECT_EQ(fs::exists(folders.Data(std::string("/AccountData/PetConversation/") + file)), !inMemory)
          << file;
  }
}

}  // namespace
