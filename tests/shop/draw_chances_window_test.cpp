// The gacha machines' window of draw chances: one table open at a time, and any exit button closes them all.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/transform.h"
#include "shop/gacha/gasha_pon_probability_tables_presenter.h"
#include "shop/views/gasha_pon_probability_tables_view.h"
#include "support/heard_sounds.h"
#include "ui/widgets/ui_button_view.h"

namespace {

using namespace GameLogic::IAPSystem;
using Strings = std::vector<std::string>;

const Strings kTables = {"yarnDrawPetProbabilityTable_", "yarnDrawApparelProbabilityTable_",
                         "diamondDrawApparelProbabilityTable_", "diamondDrawPetProbabilityTable_"};

struct WindowRig {
  WindowRig() {
    view->SetGameSoundPlayer(sounds.sound);
    view->SetUp();
    presenter.SetUp();
    presenter.RegisterCloseProbabilityTableEvent([this] { ++closed; });
  }
  Engine::GameObject& Part(const std::string& path) {
    return object.GetTransform().Find(path)->GetGameObject();
  }
  Strings Open() {
    Strings open;
    for (const std::string& table : kTables)
      if (Part(table).ActiveSelf()) open.push_back(table);
    return open;
  }

  Engine::Runtime runtime;
  TestSupport::HeardSounds sounds{runtime};
  Engine::GameObject& object =
      GaShaPonProbabilityTablesViewTemplate().Instantiate(runtime.CreateObject("Room"));
  std::shared_ptr<GaShaPonProbabilityTablesView> view{std::shared_ptr<void>{},
                                                      object.GetComponent<GaShaPonProbabilityTablesView>()};
  GaShaPonProbabilityTablesPresenter presenter{view};
  int closed = 0;
};

TEST(GaShaPonProbabilityTables, OpeningATableLeavesOnlyItOpen) {
  WindowRig rig;
  EXPECT_EQ(rig.Open(), Strings{}) << "closed after the set-up";
  rig.sounds.Heard();
  struct Case {
    void (GaShaPonProbabilityTablesPresenter::*open)();
    const char* table;
  };
  for (const Case& c :
       {Case{&GaShaPonProbabilityTablesPresenter::OpenYarnDrawApparelProbabilityTable, "yarnDrawApparel"},
        Case{&GaShaPonProbabilityTablesPresenter::OpenDiamondDrawPetProbabilityTable, "diamondDrawPet"},
        Case{&GaShaPonProbabilityTablesPresenter::OpenDiamondDrawApparelProbabilityTable,
             "diamondDrawApparel"},
        Case{&GaShaPonProbabilityTablesPresenter::OpenYarnDrawPetProbabilityTable, "yarnDrawPet"}}) {
    (rig.presenter.*c.open)();
    EXPECT_EQ(rig.Open(), Strings{std::string(c.table) + "ProbabilityTable_"});
    EXPECT_EQ(rig.sounds.Heard(), Strings{"ScaleUI"}) << c.table;
  }
  EXPECT_EQ(rig.closed, 0);
}

// Each exit button sits on its own table.
TEST(GaShaPonProbabilityTables, AnyExitButtonClosesEveryTableWithOneNo) {
  struct Case {
    void (GaShaPonProbabilityTablesPresenter::*open)();
    const char* table;
  };
  for (const Case& c :
       {Case{&GaShaPonProbabilityTablesPresenter::OpenYarnDrawPetProbabilityTable, "yarnDrawPet"},
        Case{&GaShaPonProbabilityTablesPresenter::OpenYarnDrawApparelProbabilityTable, "yarnDrawApparel"},
        Case{&GaShaPonProbabilityTablesPresenter::OpenDiamondDrawApparelProbabilityTable,
             "diamondDrawApparel"},
        Case{&GaShaPonProbabilityTablesPresenter::OpenDiamondDrawPetProbabilityTable, "diamondDrawPet"}}) {
    SCOPED_TRACE(c.table);
    WindowRig rig;
    (rig.presenter.*c.open)();
    rig.sounds.Heard();
    const std::string table = std::string(c.table) + "ProbabilityTable";
    rig.Part(table + "_/" + table + "ExitButton_").GetComponent<GameUI::UIButtonView>()->InvokeOnClick();
    EXPECT_EQ(rig.Open(), Strings{});
    EXPECT_EQ(rig.sounds.Heard(), Strings{"No"});
    EXPECT_EQ(rig.closed, 1);
  }
}

}  // namespace
