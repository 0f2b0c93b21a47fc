// Which bubble game a tapped bubble starts, and the relay of its end.
#include "bubbles/games/pet_bubble_games.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>

#include "bubble_rig.h"
#include "engine/core/random.h"
#include "engine/core/runtime.h"
#include "petroom/views/pet_presenter.h"
#include "support/achievement_fakes.h"
#include "support/room_cats.h"
#include "tutorial/bubble_tutorial_settings.h"
#include "tutorial/tutorial_services.h"

namespace {

using namespace GameLogic::PetBubbleSystem;
using BubbleTest::Strings;
using GameLogic::PetRoomSystem::PetMovingSituation;
using Type = PetBubbleGameType;

// The drawer tests feed a cat's level, its moving situation and a table of weights into
// PetBubbleGameDrawer and look at the games it returns. A level 1 cat follows the tutorial
// sequence first; after that a roaming cat draws by weight and a busy one always talks. The last
// test covers the next stage, in which PetBubbleGameHandler starts the chosen game, passes frames
// on and relays the end to listeners and to the daily count. Scripted games stand in for real ones
// there, and one recorder keeps the order of events.
struct GameDraw : ::testing::Test {
  void Make(int catZeroLevel, std::vector<PetBubbleGameProbability> weights,
            std::vector<Type> sequence = {Type::TalkingGame, Type::WatchingGame}) {
    auto petList = BubbleTest::PetList({BubbleTest::Pet(0, 0, catZeroLevel)});
    // The drawer holds this same setting object, so the weights go in before it is built and set
    // up.
    setting->PetBubbleGameProbabilities = std::move(weights);
    drawer = std::make_shared<PetBubbleGameDrawer>(
        setting, cats.container,
        std::make_shared<GameLogic::TutorialSystem::TutorialProgressChecker>(petList),
        std::make_shared<GameLogic::TutorialSystem::BubbleGameTutorialSequence>(
            GameLogic::TutorialSystem::BubbleGameTutorialSequence{std::move(sequence)}),
        std::make_shared<Engine::Random>(3));
    drawer->SetUp();
  }
  std::map<Type, int> Draws(int count) {
    std::map<Type, int> seen;
    // A first count starts from 0, because operator[] value-initialises a missing entry. For the
    // same reason the tests can read a game that was never drawn and get 0.
    for (int i = 0; i < count; ++i) ++seen[drawer->DrawPetBubbleGame(0)];
    return seen;
  }

  // Declared ahead of cats, which is built on it and has to be destroyed before it.
  Engine::Runtime runtime;
  TestSupport::RoomCats cats{runtime, 1};
  std::shared_ptr<PetBubbleGameProbabilitySetting> setting =
      std::make_shared<PetBubbleGameProbabilitySetting>();
  std::shared_ptr<PetBubbleGameDrawer> drawer;
};

TEST_F(GameDraw, TheFirstTutorialPlaysItsSequenceThenDrawsByWeight) {
  // The sole weighted game is absent from the default sequence, so the third draw shows plainly
  // that the sequence has run out.
  Make(1, {{Type::TeasingGame, 1}});
  EXPECT_EQ(drawer->DrawPetBubbleGame(0), Type::TalkingGame);
  EXPECT_EQ(drawer->DrawPetBubbleGame(0), Type::WatchingGame);
  EXPECT_EQ(drawer->DrawPetBubbleGame(0), Type::TeasingGame);  // used up: the weighted draw
}

TEST_F(GameDraw, ARoamingCatDrawsEveryGameByWeightAndABusyCatTalks) {
  // The weights add up to 4, so 400 draws should give about 100 talking and 300 touching games.
  // The limits below are much looser than that, and a weight of 0 must never be drawn.
  Make(2, {{Type::TalkingGame, 1}, {Type::WatchingGame, 0}, {Type::TouchingGame, 3}, {Type::TeasingGame, 0}});
  cats.container->GetPetOfSlotIndex(0)->SetPetMovingSituation(PetMovingSituation::RandomMoving);
  auto seen = Draws(400);
  EXPECT_EQ(seen[Type::WatchingGame] + seen[Type::TeasingGame], 0);
  EXPECT_GT(seen[Type::TouchingGame], seen[Type::TalkingGame]);
  EXPECT_GT(seen[Type::TalkingGame], 50);
  for (auto situation :
       {PetMovingSituation::Touching, PetMovingSituation::RunToFacility, PetMovingSituation::Facility}) {
    cats.container->GetPetOfSlotIndex(0)->SetPetMovingSituation(situation);
    // Touching has the larger weight, so 50 talking games out of 50 show that the weights are
    // ignored for a cat in these situations.
    EXPECT_EQ(Draws(50)[Type::TalkingGame], 50);
  }
}

TEST_F(GameDraw, AllWeightsZeroPickTheFirstAndNoTalkingEntryTalks) {
  Make(2, {{Type::TeasingGame, 0}, {Type::WatchingGame, 0}});
  cats.container->GetPetOfSlotIndex(0)->SetPetMovingSituation(PetMovingSituation::RandomMoving);
  // With a total weight of 0 there is nothing to draw against, and the first entry of the table is
  // taken each time.
  EXPECT_EQ(Draws(20)[Type::TeasingGame], 20);
  // A busy cat gets the talking game even though the table has no such entry, so that choice does
  // not depend on the table.
  cats.container->GetPetOfSlotIndex(0)->SetPetMovingSituation(PetMovingSituation::Touching);
  EXPECT_EQ(drawer->DrawPetBubbleGame(0), Type::TalkingGame);
}

// A game that reports what it is asked and ends when told.
class ScriptedGame : public IPetBubbleGame {
 public:
  ScriptedGame(Type type, BubbleTest::Recorder recorder) : type_(type), recorder_(std::move(recorder)) {}
  void SetUp() override { Note_("SetUp"); }
  // Not recorded, so registrations do not appear in the expected list.
  void RegisterBubbleGameEndEvent(std::function<void(bool)> end) override { end_ = std::move(end); }
  Type GetBubbleGameType() const override { return type_; }
  void GameStart(int petId, int slot) override {
    Note_("GameStart(" + std::to_string(petId) + "," + std::to_string(slot) + ")");
  }
  void OnUpdate(float) override { Note_("OnUpdate"); }
  // Needs a registered callback: calling an empty std::function throws.
  void End(bool result) const { end_(result); }

 private:
  // The prefix is the numeric value of the type, so the expected list reads Game0 for talking and
  // Game1 for watching.
  void Note_(const std::string& what) const {
    recorder_->Record("Game" + std::to_string(static_cast<int>(type_)) + "." + what);
  }
  Type type_;
  BubbleTest::Recorder recorder_;
  std::function<void(bool)> end_;
};

TEST(BubbleGameHandler, StartsTheDrawnGameAndCountsOnlyASuccessAfterTheEndListener) {
  auto recorder = std::make_shared<TestSupport::CallRecorder>();
  auto talking = std::make_shared<ScriptedGame>(Type::TalkingGame, recorder);
  auto watching = std::make_shared<ScriptedGame>(Type::WatchingGame, recorder);
  auto daily = std::make_shared<TestSupport::FakeDailyPetBubbleGameLocalTxtHolder>();
  PetBubbleGameHandler handler(std::make_shared<PetBubbleGameList>(PetBubbleGameList{{talking, watching}}),
                               daily, BubbleTest::PetList({BubbleTest::Pet(7, 2, 3)}));
  handler.SetUp();
  auto end = handler.RegisterOnPetBubbleGameEndEvent([&](bool result) {
    // Noting the size of the daily count at the moment of the callback is what reveals the order:
    // 0 during the successful end means the listener ran before the count was raised.
    recorder->Record(std::string("End(") + (result ? "true" : "false") + ") counted " +
                     std::to_string(daily->IncreasedBubbleGames().size()));
  });
  // Choosing and starting are separate steps; GameStart uses the slot and type set here.
  handler.SetBubbleGameState(2, Type::WatchingGame);
  handler.GameStart();
  // Both games receive the frame, including the one that was not started.
  handler.OnUpdate(0.1f);
  watching->End(true);
  handler.SetBubbleGameState(1, Type::TalkingGame);  // no cat there
  // With no cat in slot 1 the game still starts, with -1 as the pet id.
  handler.GameStart();
  // The count of 1 seen at this end comes from the earlier success; the failure adds nothing.
  talking->End(false);
  EXPECT_EQ(recorder->Calls(),
            (Strings{"Game0.SetUp", "Game1.SetUp", "Game1.GameStart(7,2)", "Game0.OnUpdate", "Game1.OnUpdate",
                     "End(true) counted 0", "Game0.GameStart(-1,1)", "End(false) counted 1"}));
  EXPECT_EQ(daily->IncreasedBubbleGames(), std::vector<Type>{Type::WatchingGame});
}

}  // namespace
