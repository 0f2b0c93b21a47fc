// The speech box and the talking game: the cat says its next line with a random cat sound, and a tap anywhere
// or ten seconds end the game as a success.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "bubble_rig.h"
#include "bubbles/conversation/pet_conversation_generator.h"
#include "bubbles/talking/pet_bubble_talking_game.h"
#include "bubbles/talking/pet_conversation_content.h"
#include "bubbles/views/pet_conversation_content_view.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/runtime.h"
#include "engine/ui/graphics.h"
#include "framework/exceptions.h"
#include "petroom/holders/room_holders.h"
#include "support/heard_sounds.h"

namespace {

namespace Bubbles = GameLogic::PetBubbleSystem;
using BubbleTest::Recorder;
using BubbleTest::Strings;

// Plays the talking game with its real presenters over fakes that write into one shared recorder,
// so a test can compare the order of calls across the speech box, the sound, the touch catcher and
// the end event. GameStart opens the catcher, plays a sound and shows the line; a tap or enough
// OnUpdate time then hides both views and reports the end. The last tests use the real sound
// player, sound drawer and content view without the game.
class RecordingContentView : public Bubbles::IPetConversationContentView {
 public:
  explicit RecordingContentView(Recorder recorder) : recorder_(std::move(recorder)) {}
  void ShowConversation(const std::string& message) override {
    recorder_->Record("Box.Show(" + message + ")");
  }
  void HideConversation() override { recorder_->Record("Box.Hide"); }

 private:
  Recorder recorder_;
};

class RecordingSoundPlayer : public Bubbles::IConversationSoundPlayer {
 public:
  explicit RecordingSoundPlayer(Recorder recorder) : recorder_(std::move(recorder)) {}
  void PlayConversationContentSound(int soundIndex) override {
    recorder_->Record("Sound(" + std::to_string(soundIndex) + ")");
  }

 private:
  Recorder recorder_;
};

// Keeps the registered callback in a public member, so a test taps the screen by calling touch().
// Calling it before the game has registered would throw std::bad_function_call.
class RecordingTouchView : public GameLogic::PetRoomSystem::IInvisibleTouchView {
 public:
  explicit RecordingTouchView(Recorder recorder) : recorder_(std::move(recorder)) {}
  void RegisterTouchScreenEvent(std::function<void()> action) override { touch = std::move(action); }
  void Show() override { recorder_->Record("Touch.Show"); }
  void Hide() override { recorder_->Record("Touch.Hide"); }
  std::function<void()> touch;

 private:
  Recorder recorder_;
};

// "line <id>@<level>"; a cat id of 99 is missing from the tables.
class FakeGenerator : public TestSupport::NullBuilt<Bubbles::PetConversationGenerator> {
 public:
  std::string GetConversation(int petId, int petLevel) override {
    if (petId == 99) throw std::out_of_range("no lines for cat 99");
    return "line " + std::to_string(petId) + "@" + std::to_string(petLevel);
  }
};

struct TalkingGameTest : ::testing::Test {
  // The recorder and touchView are declared further down but have default initializers, which run
  // before this body, so both can be used here.
  TalkingGameTest() {
    auto random = std::make_shared<Engine::Random>(7u);
    auto presenter = std::make_shared<Bubbles::PetConversationContentPresenter>(
        std::make_shared<RecordingContentView>(recorder),
        std::make_shared<Bubbles::ConversationSoundTypeDrawer>(random),
        std::make_shared<RecordingSoundPlayer>(recorder));
    game = std::make_shared<Bubbles::PetBubbleTalkingGame>(
        presenter, std::make_shared<FakeGenerator>(),
        std::make_shared<GameLogic::PetRoomSystem::InvisibleTouchPresenter>(touchView),
        BubbleTest::PetList({BubbleTest::Pet(7, 0, 3), BubbleTest::Pet(99, 1, 2)}));
    game->SetUp();
    game->RegisterBubbleGameEndEvent(
        [this](bool result) { recorder->Record(result ? "End(true)" : "End(false)"); });
    // The sounds the seeded drawer gives, in order.
    Engine::Random same(7u);
    // A second generator with the same seed repeats the drawer's numbers, as long as the drawer
    // makes the same Range(0, 13) call and nothing else draws from its generator. The first sound
    // belongs to the first start that gets its line, the second to the next.
    for (int i = 0; i < 2; ++i) sounds.push_back("Sound(" + std::to_string(same.Range(0, 13)) + ")");
  }
  Recorder recorder = std::make_shared<TestSupport::CallRecorder>();
  std::shared_ptr<RecordingTouchView> touchView = std::make_shared<RecordingTouchView>(recorder);
  std::shared_ptr<Bubbles::PetBubbleTalkingGame> game;
  Strings sounds;
};

TEST_F(TalkingGameTest, ATapEndsTheGameAtOnceAndTenSecondsAddNothing) {
  EXPECT_EQ(game->GetBubbleGameType(), Bubbles::PetBubbleGameType::TalkingGame);
  // Time that passes before GameStart neither ends a game nor counts towards the next one.
  game->OnUpdate(20.0f);  // idle
  EXPECT_TRUE(recorder->Calls().empty());
  game->GameStart(7, 0);
  game->OnUpdate(3.0f);
  touchView->touch();
  EXPECT_EQ(recorder->Calls(),
            (Strings{"Touch.Show", sounds[0], "Box.Show(line 7@3)", "Box.Hide", "Touch.Hide", "End(true)"}));
  recorder->Clear();
  // Three seconds ran before the tap, so 7 more would reach ten if the clock still ran, and the
  // following 10 would reach it even from zero. Neither may report a second end.
  game->OnUpdate(7.0f);
  game->OnUpdate(10.0f);
  EXPECT_TRUE(recorder->Calls().empty());
}

TEST_F(TalkingGameTest, WithoutATapTheGameEndsOnTheUpdateThatReachesTenSeconds) {
  game->GameStart(7, 0);
  recorder->Clear();
  game->OnUpdate(4.0f);
  // The sum is 9.5 here and exactly 10 after the next half second; these steps have exact float
  // values, so the limit is met without rounding.
  game->OnUpdate(5.5f);
  EXPECT_TRUE(recorder->Calls().empty());
  game->OnUpdate(0.5f);
  EXPECT_EQ(recorder->Calls(), (Strings{"Box.Hide", "Touch.Hide", "End(true)"}));
  // A replay draws its own sound; a cat missing from the list talks at level 0.
  recorder->Clear();
  game->GameStart(5, 2);
  EXPECT_EQ(recorder->Calls(), (Strings{"Touch.Show", sounds[1], "Box.Show(line 5@0)"}));
}

// The line fails after the catcher listens: no line, no automatic leave, and the next tap still ends it.
TEST_F(TalkingGameTest, ALineThatFailsLeavesTheCatcherToEndTheGame) {
  // The generator's exception passes through GameStart. No sound is recorded either, so the line
  // is fetched before the sound is played.
  EXPECT_THROW(game->GameStart(99, 1), std::out_of_range);
  EXPECT_EQ(recorder->Calls(), (Strings{"Touch.Show"}));
  // Three times the limit passes without an end, because the countdown does not run for a start
  // that failed.
  game->OnUpdate(30.0f);
  EXPECT_EQ(recorder->Calls(), (Strings{"Touch.Show"}));
  // The tap takes the normal way out, so Box.Hide is called although the box was never shown.
  touchView->touch();
  EXPECT_EQ(recorder->Calls(), (Strings{"Touch.Show", "Box.Hide", "Touch.Hide", "End(true)"}));
}

// Clip names count from one and indexes from zero: index 0 plays TouchCat1 and 12 plays
// TouchCat13, while -1 and 13 lie just outside and stay silent.
TEST(ConversationSound, EachIndexPlaysItsCatSoundAndOthersNothing) {
  Engine::Runtime runtime;
  TestSupport::HeardSounds heard{runtime};
  Bubbles::ConversationSoundPlayer player(heard.sound);
  const struct {
    int index;
    Strings clips;
  } cases[] = {{0, {"TouchCat1"}}, {5, {"TouchCat6"}}, {12, {"TouchCat13"}}, {-1, {}}, {13, {}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.index);
    player.PlayConversationContentSound(c.index);
    EXPECT_EQ(heard.Heard(), c.clips);
  }
  // The drawer's indexes stay inside the thirteen sounds.
  Bubbles::ConversationSoundTypeDrawer drawer(std::make_shared<Engine::Random>(3u));
  // Two hundred draws give each of the thirteen indexes about fifteen chances, enough to notice an
  // upper bound that lets 13 through.
  for (int i = 0; i < 200; ++i) {
    const int index = drawer.DrawConversationSoundType();
    ASSERT_GE(index, 0);
    ASSERT_LT(index, 13);
  }
}

// In the source "\\n" is a backslash followed by the letter n, two characters that the view must
// turn into one line break; a real line break passes unchanged, also when both occur in one
// message.
TEST(ConversationBox, BothKindsOfLineBreakComeOutAsLineBreaks) {
  Engine::Runtime runtime;
  auto* view = Bubbles::PetConversationContentViewTemplate()
                   .Instantiate(runtime)
                   .GetComponent<Bubbles::PetConversationContentView>();
  view->SetUp();
  EXPECT_FALSE(view->IsActive());
  const struct {
    std::string message;
    std::string shown;
  } cases[] = {{"Hi", "Hi"}, {"one\ntwo", "one\ntwo"}, {"one\\ntwo", "one\ntwo"}, {"a\nb\\nc", "a\nb\nc"}};
  auto* text = view->GetGameObject().FindChild("petConversationText_")->GetComponent<Engine::UI::Text>();
  for (const auto& c : cases) {
    // The first pass opens the hidden box; the later ones replace the text while it is already
    // open.
    view->ShowConversation(c.message);
    EXPECT_EQ(text->GetText(), c.shown);
    EXPECT_TRUE(view->IsActive());
  }
  view->HideConversation();
  EXPECT_FALSE(view->IsActive());
}

TEST(ConversationBox, AMissingTextWidgetFailsTheSetUp) {
  Engine::Runtime runtime;
  // A bare object has no petConversationText_ child, so the fault shows at SetUp and not at the
  // first line spoken.
  auto* view = runtime.CreateObject("box").AddComponent<Bubbles::PetConversationContentView>();
  EXPECT_THROW(view->SetUp(), GameFramework::NullReferenceException);
}

}  // namespace
