/*
 * Checks a line breaker for texts with numbers, and a mission window driven by its presenter and
 * model. A chapter goes into the model, Display shows the window and fills its lines, and
 * SetMissionState then updates the progress. Order matters: Display throws until the model holds a
 * chapter. The model and the presenter share one record finder, which works over in-memory tables.
 */
#include "ui/missions/mission_views.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "achievements/record_table_finder.h"
#include "engine/animation/animator.h"
#include "engine/container/kernel.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphics.h"
#include "framework/exceptions.h"
#include "support/record_tables.h"
#include "ui/missions/mission_presenter.h"

namespace {

using GameUI::StringNumberLineBreaker;

// The column where the first number starts is compared with the column just past its end, both
// modulo the line width; a larger start means the number crosses into the next line. In
// "abcdefgh123 and 99" with width 10 the number starts at 8 and ends at 11, so 8 > 1 and the break
// goes in before it. A width of 0 leaves the text alone, as does a text without digits.
TEST(StringNumberLineBreaker, MovesTheFirstNumberToANewLineWhenItWouldCrossOne) {
  struct Case {
    int digits;
    const char* text;
    const char* shown;
  };
  const Case cases[] = {
      {10, "no digits here", "no digits here"},
      {10, "abcdefghijkl12345 x", "abcdefghijkl12345 x"},    // 2 > 7 is false
      {10, "abcdefgh123 and 99", "abcdefgh\r\n123 and 99"},  // 8 > 1; the later number is not looked at
      {10, "abcdefg123", "abcdefg\r\n123"},                  // ends at a multiple of 10
      {10, "1234567890", "1234567890"},                      // starts at one
      {0, "abcdefgh123", "abcdefgh123"},
  };
  for (const Case& c : cases) {
    StringNumberLineBreaker breaker;
    breaker.SetMaxDigitsOfLine(c.digits);
    EXPECT_EQ(breaker.CheckAndBreakLine(c.text), c.shown) << c.text;
  }
}

// The window from its template, with its presenter over a recording record finder.
struct MissionRig {
  // finder and model are built by their member initialisers before this body runs, so the
  // presenter can take them here. The template is asked for two lines to match the two sub-quests;
  // the chapter is filled but not yet given to the model.
  MissionRig() {
    Engine::GameObject& object = GameUI::MissionInfoViewTemplate(2).Instantiate(runtime);
    view = Engine::DI::NonOwning(object.GetComponent<GameUI::MissionInfoView>());
    view->SetUp();
    presenter = std::make_shared<GameUI::MissionPresenter>(view, finder, model);
    presenter->SetUp();
    chapter.QuestName = "Chapter 1";
    chapter.SubQuests.resize(2);
    chapter.SubQuests[0].ID = 7;
    chapter.SubQuests[0].Description = "Play once";
    chapter.SubQuests[0].TargetCount = 3;
    chapter.SubQuests[1].ID = 8;
    chapter.SubQuests[1].Description = "Feed 5 cats";
    chapter.SubQuests[1].TargetCount = 5;
  }
  static GameNetwork::PlayerQuestStatePackage States(std::vector<bool> passed) {
    GameNetwork::PlayerQuestStatePackage states;
    states.States = std::move(passed);
    return states;
  }
  std::string LineText(int line, const char* part) {
    return view->GetMissionContent(line)
        .GetGameObject()
        .FindChild(part)
        ->GetComponent<Engine::UI::Text>()
        ->GetText();
  }

  Engine::Runtime runtime;
  // Must stand before finder, whose initialiser reads tables.handler; model in turn needs finder.
  TestSupport::InMemoryRecordTables tables;  // nothing counted yet
  std::shared_ptr<GameLogic::AchievementSystem::RecordTableFinder> finder =
      std::make_shared<GameLogic::AchievementSystem::RecordTableFinder>(
          tables.handler, std::make_shared<GameLogic::AchievementSystem::RecordScoreSourceParser>(),
          std::make_shared<GameLogic::AchievementSystem::RecordLampEnumParser>());
  std::shared_ptr<GameUI::MissionModel> model = std::make_shared<GameUI::MissionModel>(finder);
  std::shared_ptr<GameUI::MissionInfoView> view;
  std::shared_ptr<GameUI::MissionPresenter> presenter;
  GameNetwork::ChapterQuestReceivePackage chapter;
};

TEST(MissionPresenter, DisplaysAChapterAndItsProgressAndTheCloseButtonHidesIt) {
  MissionRig rig;
  EXPECT_FALSE(rig.view->IsActive());
  EXPECT_THROW(rig.presenter->Display(), GameFramework::NullReferenceException);  // no chapter record yet
  rig.model->SetChapterQuestStateContent(rig.chapter);
  rig.presenter->Display();
  EXPECT_TRUE(rig.view->IsActive());
  EXPECT_EQ(rig.view->GetGameObject().GetComponent<Engine::Animator>()->GetCurrentAnimatorStateInfo(0).name,
            "Show");
  EXPECT_EQ(rig.LineText(1, "Description"), "Feed 5 cats");
  // One state for two missions is accepted. The passed mission shows its full target, 3/3,
  // although no record has been counted.
  rig.presenter->SetMissionState(MissionRig::States({true}));
  EXPECT_EQ(rig.LineText(0, "Record"), "3/3");
  // The states given to the presenter leave the model's own status as it was.
  EXPECT_EQ(rig.model->GetChapterMissionStatus(), (std::vector<bool>{false, false}));
  // Three states exceed the two missions, and the extra one is rejected instead of ignored.
  EXPECT_THROW(rig.presenter->SetMissionState(MissionRig::States({true, false, true})),
               GameFramework::ArgumentOutOfRangeException);
  rig.runtime.Extension<Engine::UI::EventSystem>().Click(*rig.view->GetGameObject().FindChild("CloseBtn"));
  EXPECT_FALSE(rig.view->IsActive());
}

TEST(MissionContentView, APassedLineIsHighlightedWithBlackOutlines) {
  MissionRig rig;
  auto& line = rig.view->GetMissionContent(0);
  auto* record = line.GetGameObject().FindChild("Record");
  line.SetComplete(true);
  // One colour channel is enough to tell the two looks apart: the text's green goes from 225/255
  // to 0, the outline's red from 0 to 1.
  EXPECT_FLOAT_EQ(record->GetComponent<Engine::UI::Text>()->GetColor().g, 225.0f / 255);
  EXPECT_FLOAT_EQ(record->GetComponent<Engine::UI::Outline>()->EffectColor().r, 0.0f);
  line.SetComplete(false);
  EXPECT_FLOAT_EQ(record->GetComponent<Engine::UI::Text>()->GetColor().g, 0.0f);
  EXPECT_FLOAT_EQ(record->GetComponent<Engine::UI::Outline>()->EffectColor().r, 1.0f);
  EXPECT_THROW(rig.view->GetMissionContent(2), GameFramework::ArgumentOutOfRangeException);
}

}  // namespace
