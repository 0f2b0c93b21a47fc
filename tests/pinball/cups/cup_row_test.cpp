// The cups: the cup views, the row and its rearrangement, what a ball in a cup is worth, and the pop-ups
// and hearts over the cups, on the game's own modules with a scripted table.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/camera/camera.h"
#include "engine/container/factory.h"
#include "engine/core/transform.h"
#include "engine/device/device.h"
#include "engine/ui/hit_test.h"
#include "framework/audio/audio_players.h"
#include "framework/numbers/sprite_number.h"
#include "framework/numbers/ui_number.h"
#include "framework/pools/object_pool.h"
#include "pinball/core/pin_ball_sound.h"
#include "pinball/core/score.h"
#include "pinball/core/table_forces.h"
#include "pinball/cups/cup_group.h"
#include "pinball/cups/cup_procedure.h"
#include "pinball/cups/cup_score_views.h"
#include "pinball/cups/cup_views.h"
#include "pinball/cups/golden_cup_size_table.h"
#include "pinball/luckygame/items.h"
#include "pinball/luckygame/lucky_game.h"
#include "pinball/pin_ball_game_rig.h"
#include "support/thrown_message.h"
#include "ui/canvases/game_canvas.h"

namespace {

using PinBallTest::PinBallGameRig;
namespace PinBall = GameLogic::PinBall;
using Cup = PinBall::CupData;
using Type = PinBall::CupData::Type;

// The sounds the pin-ball player started since the last call.
std::vector<std::string> Heard(PinBallGameRig& rig) {
  auto* source =
      rig.Get<GameFramework::Audio::SoundPlayer>()->GetGameObject().GetComponent<Engine::AudioSource>();
  std::vector<std::string> heard = source->PlayingOneShots();
  source->Stop();
  return heard;
}

bool Has(const std::vector<std::string>& list, const std::string& item) {
  return std::find(list.begin(), list.end(), item) != list.end();
}

// A layout from nine cells: "X" empty, "H" heart, "G<n>" golden worth n, "N" worth nothing, else a score.
PinBall::ArrangementData Layout(const std::vector<std::string>& cells) {
  PinBall::ArrangementData layout;
  for (int slot = 0; slot < PinBall::ArrangementData::CupCount; ++slot) {
    const std::string& cell = cells[static_cast<std::size_t>(slot)];
    Cup& cup = layout.cupGroupData[static_cast<std::size_t>(slot)];
    cup.index = slot;
    if (cell == "X") {
      cup.type = Type::FAIL;
    } else if (cell == "H") {
      cup.type = Type::Heart;
    } else if (cell == "N") {
      cup.type = Type::NoScore;
    } else if (cell[0] == 'G') {
      cup.type = Type::BIG_PRIZE;
      cup.score = std::stoi(cell.substr(1));
    } else {
      cup.type = Type::SCORE;
      cup.score = std::stoi(cell);
    }
  }
  return layout;
}

std::vector<Type> Kinds(const std::vector<PinBall::CupView*>& cups) {
  std::vector<Type> kinds;
  for (const PinBall::CupView* cup : cups) kinds.push_back(cup->GetCupData().type);
  return kinds;
}

std::vector<bool> Pins(PinBallGameRig& rig) {
  std::vector<bool> shown;
  for (Engine::GameObject* pin :
       rig.runtime.FindAny("CupGroupView")->GetComponent<PinBall::HiddenPinGroup>()->GetHiddenPins())
    shown.push_back(pin->ActiveSelf());
  return shown;
}

// The pop-ups of a kind on screen, by name.
std::vector<std::string> ShownPopUps(PinBallGameRig& rig, const std::string& kind) {
  std::vector<std::string> shown;
  Engine::GameObject* pool = rig.runtime.FindAny("CupScoreViewPool");
  for (Engine::GameObject* child : pool->GetChildren())
    if (child->ActiveInHierarchy() && child->Name().starts_with(kind) &&
        (kind != "CupScoreView" || !child->Name().starts_with("CupScoreViewPool")))
      shown.push_back(child->Name());
  return shown;
}

TEST(CupView, SlotsSitAlongTheRowAroundItsCentre) {
  PinBallGameRig rig;
  rig.Start(10, 1.0f);
  const auto& cups = rig.Get<PinBall::CupGroupView>()->GetSceneCups();
  ASSERT_EQ(cups.size(), 9u);
  const float expected[] = {-0.6f, -0.45f, -0.3f, -0.15f, 0.0f, 0.15f, 0.3f, 0.45f, 0.6f};
  for (int slot = 0; slot < 9; ++slot) {
    const Engine::Vector3 at = cups[static_cast<std::size_t>(slot)]->GetWorldPosition();
    EXPECT_NEAR(at.x, expected[slot], 1e-6f) << slot;
    EXPECT_EQ(at.y, 0.0f);
    EXPECT_EQ(rig.Get<PinBall::CupGroupPresenter>()->GetCupWorldPosition(slot).x, at.x);
  }
}

// A cup without looks still sounds, runs its hooks and reports the ball to every listener; a bounce on its
// rim speeds the ball's vertical motion up by a tenth each time.
TEST(CupView, ABareCupReportsTheBallToEveryListenerAndBouncesSpeedUp) {
  PinBallGameRig rig;
  Engine::GameObject& object = rig.runtime.CreateObject("BareCup");
  auto* cup = object.AddComponent<PinBall::FishCup>();
  cup->SetSoundPlayer(rig.Get<PinBall::PinBallGameSoundPlayer>());
  cup->SetCupData(Cup{3, Type::Heart, 0});
  std::vector<std::string> heard;
  auto first =
      cup->RegisterBallInEvent([&](const Cup& data) { heard.push_back("1:" + std::to_string(data.index)); });
  auto second =
      cup->RegisterBallInEvent([&](const Cup& data) { heard.push_back("2:" + std::to_string(data.index)); });
  cup->OnReceiveTrigger();
  EXPECT_EQ(heard, (std::vector<std::string>{"1:3", "2:3"}));
  Heard(rig);
  auto* body = object.CreateChild("Body").AddComponent<PinBall::CupCollision>();
  body->SetRoot(cup);
  Engine::Vector3 velocity{1.0f, -2.0f, 0.5f};
  velocity = body->OnBallCollision(velocity);
  velocity = body->OnBallCollision(velocity);
  EXPECT_FLOAT_EQ(velocity.x, 1.0f);
  EXPECT_FLOAT_EQ(velocity.y, -2.0f * 1.1f * 1.1f);
  EXPECT_FLOAT_EQ(velocity.z, 0.5f);
  EXPECT_EQ(Heard(rig), (std::vector<std::string>{"Ball", "Ball"}));
}

TEST(GoldCupView, TheSizeLevelTurnsTheWallsAboutTheViewAxis) {
  PinBallGameRig rig;
  auto* cup =
      PinBall::GoldCupViewTemplate().InstantiateAs<PinBall::GoldCupView>(rig.runtime.CreateObject("Row"));
  const auto& parts = cup->GetParts();
  struct Case {
    int level;
    float left, right;
    bool sharp;
  };
  // Levels outside 1..3 keep the previous level's walls.
  const Case cases[] = {{1, 354.0f, 6.0f, false},
                        {3, 347.6f, 12.4f, true},
                        {0, 347.6f, 12.4f, true},
                        {2, 352.0f, 8.0f, false},
                        {4, 352.0f, 8.0f, false}};
  for (const Case& c : cases) {
    cup->SetCupLevel(c.level);
    EXPECT_NEAR(parts.leftWall->GetTransform().LocalEulerAngles().z, c.left, 1e-3f) << c.level;
    EXPECT_NEAR(parts.rightWall->GetTransform().LocalEulerAngles().z, c.right, 1e-3f) << c.level;
    EXPECT_EQ(parts.leftWall->GetTransform().LocalEulerAngles().x, 0.0f);
    EXPECT_EQ(parts.leftWallSharp->ActiveSelf(), c.sharp) << c.level;
    EXPECT_EQ(parts.rightWallSharp->ActiveSelf(), c.sharp) << c.level;
  }
  cup->EnableFunnel();
  EXPECT_TRUE(parts.funnel->ActiveSelf());
  cup->DisableFunnel();
  EXPECT_FALSE(parts.funnel->ActiveSelf());
}

// Old cups stay for half a second, the new ones and the move to the bottom come at 0.5 s, the end with its
// sound and listeners at 1 s.
TEST(CupGroupPresenter, TheRearrangementsTimeline) {
  PinBallGameRig rig;
  rig.Start(10, 1.0f);
  auto presenter = rig.Get<PinBall::CupGroupPresenter>();
  auto view = rig.Get<PinBall::CupGroupView>();
  int rearranged = 0;
  auto first = presenter->RegisterCupRearrangedEvent([&] { ++rearranged; });
  auto second = presenter->RegisterCupRearrangedEvent([&] { rearranged += 10; });
  const std::vector<PinBall::CupView*> before = view->GetSceneCups();
  Heard(rig);
  rig.recorder->Clear();
  // An item won: the move to the bottom switches it on.
  auto items = rig.Get<PinBall::ItemManager>();
  items->AddItem(PinBall::LuckyGameAward::DoubleShoot, 1);
  presenter->Rearrange(Layout({"X", "H", "5", "G30", "7", "N", "X", "H", "3"}));
  EXPECT_TRUE(presenter->IsCupRearranging());
  auto* animator = rig.runtime.FindAny("CupGroupView")->GetComponent<Engine::Animator>();
  rig.Frames(7);
  EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).name, "Rearrange");
  rig.Frames(22);  // 0.48 s
  EXPECT_EQ(view->GetSceneCups(), before);
  EXPECT_FALSE(items->IsDoubleShootEnable());
  rig.Frames(2);
  EXPECT_EQ(Kinds(view->GetSceneCups()),
            (std::vector<Type>{Type::FAIL, Type::Heart, Type::SCORE, Type::BIG_PRIZE, Type::SCORE, Type::FAIL,
                               Type::FAIL, Type::Heart, Type::SCORE}));
  EXPECT_TRUE(items->IsDoubleShootEnable());
  EXPECT_TRUE(presenter->IsCupRearranging());
  EXPECT_EQ(rearranged, 0);
  rig.Frames(30);
  EXPECT_FALSE(presenter->IsCupRearranging());
  EXPECT_EQ(rearranged, 11);
  EXPECT_TRUE(Has(Heard(rig), "CupRearranged"));
  EXPECT_TRUE(rig.loop->IsReadyToShoot());
}

// Cells to cups and pins: a no-score cell shows a spring but counts as a cup for the pins.
TEST(CupRepository, ALayoutBecomesCupsKindsAndPins) {
  PinBallGameRig rig;
  rig.Start(10, 1.0f);
  auto repository = rig.Get<PinBall::CupRepository>();
  struct Case {
    std::vector<std::string> cells;
    std::vector<Type> kinds;
    std::vector<bool> pins;
  };
  const Case cases[] = {
      {{"7", "X", "7", "X", "7", "0", "7", "H", "G40"},
       {Type::SCORE, Type::FAIL, Type::SCORE, Type::FAIL, Type::SCORE, Type::SCORE, Type::SCORE, Type::Heart,
        Type::BIG_PRIZE},
       {false, false, false, false, true, true, true, true}},
      {{"X", "7", "N", "7", "X", "H", "H", "X", "X"},
       {Type::FAIL, Type::SCORE, Type::FAIL, Type::SCORE, Type::FAIL, Type::Heart, Type::Heart, Type::FAIL,
        Type::FAIL},
       {false, true, true, false, false, true, false, false}},
  };
  for (const Case& c : cases) {
    const PinBall::ArrangementData layout = Layout(c.cells);
    repository->RebuildCupGroupView(layout);
    rig.runtime.FindAny("CupGroupView")->GetComponent<PinBall::HiddenPinGroup>()->RebuildHiddenPins(layout);
    EXPECT_EQ(Kinds(repository->GetSceneCups()), c.kinds);
    EXPECT_EQ(Pins(rig), c.pins);
    for (int slot = 0; slot < 9; ++slot) {
      const PinBall::CupView* cup = repository->GetSceneCups()[static_cast<std::size_t>(slot)];
      EXPECT_EQ(cup->GetCupData().index, slot);
      EXPECT_EQ(cup->GetCupData().score, layout.cupGroupData[static_cast<std::size_t>(slot)].score);
      EXPECT_TRUE(cup->GetGameObject().ActiveSelf());
    }
  }
  // Every idle cup is hidden, and the pools hold the rest: 49 in all.
  int idle = 0;
  for (Type type : {Type::FAIL, Type::SCORE, Type::BIG_PRIZE, Type::RAINBOW, Type::NoScore, Type::Heart})
    idle += repository->GetIdleCount(type);
  EXPECT_EQ(idle + 9, 49);
  // A shown score cup shows its number; every spring took its cup's slot.
  auto* scoreCup = dynamic_cast<PinBall::ScoreCup*>(repository->GetSceneCups()[1]);
  ASSERT_NE(scoreCup, nullptr);
  EXPECT_EQ(scoreCup->GetNumberView()->GetNumber(), 7);
  repository->UpdateSpringIndex();
  for (PinBall::SpringCup* spring : repository->GetSprings())
    EXPECT_EQ(spring->GetSpring()->GetCupIndex(), spring->GetCupData().index);
}

TEST(CupRepository, ScoreCupsComeInDrawnColoursAndRainbowColoursRotate) {
  PinBallGameRig rig;
  rig.Start(10, 1.0f);
  auto repository = rig.Get<PinBall::CupRepository>();
  const PinBall::ArrangementData layout = Layout({"5", "5", "5", "X", "X", "X", "X", "X", "X"});
  std::set<std::vector<std::string>> colourings;
  for (int i = 0; i < 12; ++i) {
    repository->RebuildCupGroupView(layout);
    std::vector<std::string> names;
    for (int slot = 0; slot < 3; ++slot)
      names.push_back(repository->GetSceneCups()[slot]->GetGameObject().Name());
    colourings.insert(names);
  }
  EXPECT_GT(colourings.size(), 1u);
  // The rainbow row: empty and heart cells keep their kind, the rest take rainbow cups from the front of
  // their list and keep their scores; the next row starts one colour later.
  const PinBall::ArrangementData rainbow = Layout({"X", "2", "H", "4", "G9", "X", "X", "X", "X"});
  repository->BuildRainbowMode(rainbow);
  EXPECT_EQ(Kinds(repository->GetSceneCups()),
            (std::vector<Type>{Type::FAIL, Type::RAINBOW, Type::Heart, Type::RAINBOW, Type::RAINBOW,
                               Type::FAIL, Type::FAIL, Type::FAIL, Type::FAIL}));
  EXPECT_EQ(repository->GetSceneCups()[4]->GetCupData().score, 9);
  const std::string firstRow = repository->GetSceneCups()[1]->GetGameObject().Name();
  repository->BuildRainbowMode(rainbow);
  const std::string secondRow = repository->GetSceneCups()[1]->GetGameObject().Name();
  EXPECT_EQ(firstRow, "OrangeCup");
  EXPECT_EQ(secondRow, "YellowCup");  // the fourth of seven: three were taken and went to the back
  // A normal row afterwards gives every rainbow cup back.
  repository->RebuildCupGroupView(layout);
  EXPECT_EQ(repository->GetIdleCount(Type::RAINBOW), 7);
  EXPECT_EQ(repository->GetIdleCount(Type::SCORE), 4);
}

TEST(CupRepository, ALayoutThePoolsCannotServeIsRefusedBeforeAnyCupMoves) {
  PinBallGameRig rig;
  rig.Start(10, 1.0f);
  auto repository = rig.Get<PinBall::CupRepository>();
  const std::vector<PinBall::CupView*> before = repository->GetSceneCups();
  EXPECT_EQ(ThrownMessage<GameFramework::InvalidOperationException>([&] {
              repository->RebuildCupGroupView(Layout({"1", "2", "3", "4", "5", "6", "7", "8", "X"}));
            }),
            "CupRepository: no idle cup of kind SCORE is left for the layout");
  EXPECT_EQ(ThrownMessage<GameFramework::InvalidOperationException>([&] {
              repository->RebuildCupGroupView(Layout({"G1", "G2", "G3", "G4", "G5", "G6", "X", "X", "X"}));
            }),
            "CupRepository: no idle cup of kind BIG_PRIZE is left for the layout");
  EXPECT_EQ(repository->GetSceneCups(), before);
  for (const PinBall::CupView* cup : before) EXPECT_TRUE(cup->GetGameObject().ActiveSelf());
}

// The golden size is drawn at every rearrangement, the rainbow row's and a row without golden cups too.
TEST(CupGroupPresenter, EveryRearrangementDrawsTheGoldenSize) {
  PinBallGameRig rig;
  rig.Start(10, 1.0f);
  auto presenter = rig.Get<PinBall::CupGroupPresenter>();
  auto sizes = rig.Get<PinBall::GoldenCupSizeTable>();
  const auto drawn = [&] {
    const auto& table = sizes->GetProbabilityTable();
    const auto& lots = table.GetLotContainer(table.GetProbabilityTableIndex());
    int count = 0;
    for (int lot = 0; lot < lots.GetTotalNumberOfLots(); ++lot) count += lots.GetCount(lot);
    return count;
  };
  const int before = drawn();
  presenter->Rearrange(Layout({"X", "X", "X", "X", "5", "X", "X", "X", "X"}));
  presenter->BuildRainbowMode(Layout({"X", "X", "X", "X", "5", "X", "X", "X", "X"}));
  EXPECT_EQ(drawn(), before + 2);
}

// Initialize drops a pending rearrangement: its rebuild and its end never come, and the flag waits for the
// next rearrangement's end.
TEST(CupGroupPresenter, InitializeCancelsAPendingRearrangement) {
  PinBallGameRig rig;
  rig.Start(10, 1.0f);
  auto presenter = rig.Get<PinBall::CupGroupPresenter>();
  const std::vector<PinBall::CupView*> before = rig.Get<PinBall::CupGroupView>()->GetSceneCups();
  int rearranged = 0;
  auto listener = presenter->RegisterCupRearrangedEvent([&] { ++rearranged; });
  presenter->Rearrange(Layout({"H", "H", "H", "H", "H", "H", "H", "H", "H"}));
  rig.Frames(10);
  presenter->Initialize();
  rig.Frames(120);
  EXPECT_EQ(rig.Get<PinBall::CupGroupView>()->GetSceneCups(), before);
  EXPECT_EQ(rearranged, 0);
  EXPECT_TRUE(presenter->IsCupRearranging());
  EXPECT_EQ(rig.runtime.FindAny("CupGroupView")
                ->GetComponent<Engine::Animator>()
                ->GetCurrentAnimatorStateInfo(0)
                .name,
            "Initial");
}

// What each kind pays: the ratio's integer part before every product.
TEST(CupProcedure, EachKindsEffect) {
  struct Case {
    Cup cup;
    float ratio;
    int score;
    int golden, fish;
    std::string popUp;  // the pop-up kind shown, if any
    int popUpNumber;
  };
  const Case cases[] = {
      {Cup{4, Type::SCORE, 5}, 1000.0f, 5000, 0, 0, "CupScoreView", 5000},
      {Cup{4, Type::SCORE, 5}, 2.9f, 10, 0, 0, "CupScoreView", 10},
      {Cup{2, Type::BIG_PRIZE, 30}, 2.9f, 60, 1, 0, "GoldCupScoreView", 60},
      {Cup{7, Type::Heart, 0}, 2.0f, 0, 0, 1, "", 0},
      {Cup{0, Type::FAIL, 0}, 2.0f, 0, 0, 0, "", 0},
      {Cup{5, Type::NoScore, 0}, 2.0f, 0, 0, 0, "", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(PinBall::CupTypeName(c.cup.type));
    PinBallGameRig rig;
    rig.Start(10000, c.ratio);
    rig.table->SetScript({{c.cup, 1, 2}});
    Heard(rig);
    rig.loop->ShotBall();
    rig.Frame();
    EXPECT_EQ(rig.Get<PinBall::ScorePresenter>()->GetScore(), c.score);
    EXPECT_EQ(rig.Get<PinBall::CupRecorder>()->GetGoldenCupCount(), c.golden);
    EXPECT_EQ(rig.Get<PinBall::CupRecorder>()->GetFishCupCount(), c.fish);
    EXPECT_EQ(rig.Get<PinBall::LuckyGamePresenter>()->GetHeartNumber(), c.fish);
    EXPECT_TRUE(Has(Heard(rig), "GetScore"));
    const std::vector<std::string> score = ShownPopUps(rig, "CupScoreView");
    const std::vector<std::string> golden = ShownPopUps(rig, "GoldCupScoreView");
    EXPECT_EQ(score.size(), c.popUp == "CupScoreView" ? 1u : 0u);
    EXPECT_EQ(golden.size(), c.popUp == "GoldCupScoreView" ? 1u : 0u);
    if (!c.popUp.empty()) {
      const std::string name = c.popUp == "CupScoreView" ? score.at(0) : golden.at(0);
      Engine::GameObject* number = rig.runtime.FindAny(name + "/cupScoreNumber_");
      EXPECT_EQ(number->GetComponent<GameFramework::Numbers::UINumber>()->GetNumber(), c.popUpNumber);
      // Over its cup: the cup's place plus the offset, on the canvas.
      const Engine::Vector3 at = rig.Get<PinBall::CupGroupPresenter>()->GetCupWorldPosition(c.cup.index) +
                                 Engine::Vector3{0, 0.56f, 0};
      EXPECT_EQ(rig.runtime.FindAny(name)->GetRectTransform()->AnchoredPosition(),
                rig.Get<PinBall::CupUIPositionConverter>()->ConvertToUIPosition(at));
    }
  }
}

TEST(CupProcedure, TwoBallsInAHeartCupSendTwoHeartsAndARainbowHitGoesToTheRainbowShoot) {
  PinBallGameRig rig;
  rig.Start(100, 3.5f);
  rig.table->SetScript({{Cup{6, Type::Heart, 0}, 1, 2}, {Cup{6, Type::Heart, 0}, 1, 2}});
  for (int shot = 0; shot < 2; ++shot) {
    rig.loop->ShotBall();
    ASSERT_TRUE(rig.UntilReady());
  }
  const auto& calls = rig.recorder->Calls();
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "LuckyGamePresenter.AddHeart(6)"), 2);
  std::vector<int> rainbowHits;
  auto hits = rig.Get<PinBall::CupProcedure>()->RegisterOnHitRainbowCupEvent(
      [&](int score) { rainbowHits.push_back(score); });
  rig.table->SetScript({{}, {}, {Cup{1, Type::RAINBOW, 20}, 1, 2}});
  rig.loop->ShotBall();
  rig.Frame();
  EXPECT_EQ(rainbowHits, std::vector<int>{60});
  EXPECT_EQ(rig.Get<PinBall::ScorePresenter>()->GetScore(), 0);
}

// The pools of the pop-ups and hearts, as a consumer receives them.
struct PopUpPools {
  using Inject =
      Engine::DI::Deps<Engine::DI::Tagged<GameFramework::SceneObjectPool, PinBall::CupScoreViewPoolTag>,
                       Engine::DI::Tagged<GameFramework::SceneObjectPool, PinBall::CupHeartViewPoolTag>>;
  PopUpPools(std::shared_ptr<GameFramework::SceneObjectPool> score,
             std::shared_ptr<GameFramework::SceneObjectPool> heart)
      : score(std::move(score)), heart(std::move(heart)) {}
  std::shared_ptr<GameFramework::SceneObjectPool> score;
  std::shared_ptr<GameFramework::SceneObjectPool> heart;
};
ENGINE_DI_FACTORY_DECL(PopUpPools)
ENGINE_DI_FACTORY(PopUpPools)

std::shared_ptr<PopUpPools> Pools(PinBallGameRig& rig) {
  rig.kernel->Bind<PopUpPools>().ToSelf().InSingletonScope();
  return rig.kernel->Get<PopUpPools>();
}

int Children(PinBallGameRig& rig, const std::string& kind) {
  int n = 0;
  for (Engine::GameObject* child : rig.runtime.FindAny("CupScoreViewPool")->GetChildren())
    if (child->Name().starts_with(kind)) ++n;
  return n;
}

// Eleven score pop-ups within 1.5 s: the pool makes an eleventh; each goes back after its 1.5 s, a pop-up
// shown again starts its 1.5 s over, and nothing runs while the time scale is 0.
TEST(CupScoreView, PopUpsGrowThePoolRestartAndReturnOnFrameTime) {
  PinBallGameRig rig;
  rig.Start(100, 1.0f);
  EXPECT_EQ(Children(rig, "CupScoreView"), 10);
  EXPECT_EQ(Children(rig, "GoldCupScoreView"), 7);
  EXPECT_TRUE(ShownPopUps(rig, "CupScoreView").empty());
  auto pools = Pools(rig);
  std::vector<std::shared_ptr<PinBall::CupScoreView>> shown;
  for (int i = 0; i < 11; ++i) {
    shown.push_back(pools->score->Get<PinBall::CupScoreView>());
    shown.back()->ShowScore(i);
  }
  EXPECT_EQ(Children(rig, "CupScoreView"), 11);
  EXPECT_EQ(ShownPopUps(rig, "CupScoreView").size(), 11u);
  EXPECT_EQ(shown.back()->GetGameObject().Name(), "CupScoreView10");
  rig.Frames(60);
  shown[0]->ShowScore(99);  // again, a second in: its 1.5 s start over
  rig.runtime.GetTime().SetTimeScale(0.0f);
  rig.Frames(120);
  EXPECT_EQ(ShownPopUps(rig, "CupScoreView").size(), 11u);
  rig.runtime.GetTime().SetTimeScale(1.0f);
  rig.Frames(31);
  EXPECT_EQ(ShownPopUps(rig, "CupScoreView"), std::vector<std::string>{shown[0]->GetGameObject().Name()});
  rig.Frames(60);
  EXPECT_TRUE(ShownPopUps(rig, "CupScoreView").empty());
  // All back: the next eleven take no new view.
  for (int i = 0; i < 11; ++i) pools->score->Get<PinBall::CupScoreView>()->ShowScore(1);
  EXPECT_EQ(Children(rig, "CupScoreView"), 11);
}

// A heart waits a second over its cup, then eases toward its destination and shrinks, and arrives once, at
// 2 s, to the listener of the moment.
TEST(CupHeartView, AHeartWaitsGlidesShrinksAndArrivesOnce) {
  PinBallGameRig rig;
  rig.Start(100, 1.0f);
  auto converter = rig.Get<PinBall::CupUIPositionConverter>();
  rig.runtime.FindAny("PinBallGameCamera")->GetTransform().SetPosition({0.0f, 0.5f, -7.0f});
  auto heart = Pools(rig)->heart->Get<PinBall::CupHeartView>();
  EXPECT_EQ(heart->GetGameObject().Name().rfind("CupHeartView", 0), 0u);
  int old = 0;
  int current = 0;
  auto first = heart->RegisterOnReachDestinationEvent([&] { ++old; });
  heart->ShowHeart();
  heart->SetPosition({0.3f, 0.0f, 0.0f});
  heart->SetDestination({-0.5f, 1.0f, 7.0f});
  const Engine::Vector2 start = converter->ConvertToUIPosition({0.3f, 0.0f, 0.0f});
  const Engine::Vector2 target = converter->ConvertToUIPosition({-0.5f, 1.0f, 0.0f});
  auto* rect = heart->GetGameObject().GetRectTransform();
  EXPECT_EQ(rect->AnchoredPosition(), start);
  rig.Frames(59);
  EXPECT_EQ(rect->AnchoredPosition(), start);
  EXPECT_EQ(heart->GetTransform().LocalScale().x, 1.0f);
  rig.Frames(2);
  const Engine::Vector2 moved = rect->AnchoredPosition();
  EXPECT_NE(moved, start);
  EXPECT_LT(heart->GetTransform().LocalScale().x, 1.0f);
  auto second = heart->RegisterOnReachDestinationEvent([&] { ++current; });
  rig.Frames(50);
  // Closer, never there.
  const auto distance = [&](Engine::Vector2 p) { return std::hypot(p.x - target.x, p.y - target.y); };
  EXPECT_LT(distance(rect->AnchoredPosition()), distance(moved));
  EXPECT_GT(distance(rect->AnchoredPosition()), 0.0f);
  rig.Frames(12);
  EXPECT_FALSE(heart->GetGameObject().ActiveSelf());
  EXPECT_EQ(old, 0);
  EXPECT_EQ(current, 1);
  rig.Frames(180);
  EXPECT_EQ(current, 1);
}

// Scene -> screen through the pin-ball camera -> a point of the game canvas from its centre.
TEST(CupUIPositionConverter, ScenePointsLandOnTheCanvasWhereTheCameraDrawsThem) {
  PinBallGameRig rig;
  rig.runtime.GetDevice().SetScreenSize(1080, 1920);
  auto converter = rig.Get<PinBall::CupUIPositionConverter>();
  Engine::Camera* camera = rig.runtime.FindAny("PinBallGameCamera")->GetComponent<Engine::Camera>();
  struct Case {
    const char* what;
    Engine::Vector3 cameraAt;
    bool orthographic;
    Engine::Vector3 point;
    Engine::Vector2 expected;
  };
  // Orthographic size 5: 10 units tall over 1920 pixels.
  const Case cases[] = {
      {"straight ahead", {0, 0, -10}, false, {0, 0, 0}, {0, 0}},
      {"orthographic, up and right", {0, 0, -10}, true, {1, 2, 0}, {192, 384}},
      {"orthographic, the camera moved", {1, 1, -10}, true, {1, 2, 0}, {0, 192}},
  };
  for (const Case& c : cases) {
    camera->GetTransform().SetPosition(c.cameraAt);
    camera->SetOrthographic(c.orthographic);
    camera->SetOrthographicSize(5);
    const Engine::Vector2 at = converter->ConvertToUIPosition(c.point);
    EXPECT_NEAR(at.x, c.expected.x, 1e-3f) << c.what;
    EXPECT_NEAR(at.y, c.expected.y, 1e-3f) << c.what;
  }
  // In perspective, a point above the axis lands above the centre and further away closer to it.
  camera->SetOrthographic(false);
  camera->GetTransform().SetPosition({0, 0, -10});
  const Engine::Vector2 near = converter->ConvertToUIPosition({0, 1, 0});
  const Engine::Vector2 far = converter->ConvertToUIPosition({0, 1, 10});
  EXPECT_GT(near.y, far.y);
  EXPECT_GT(far.y, 0.0f);
}

}  // namespace
