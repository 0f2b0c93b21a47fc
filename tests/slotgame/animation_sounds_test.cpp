/*
 * Plays the round sounds against a fake clock and reads the notes back from the calls the audio
 * source recorded. The fixture builds the real sound player on one audio source; Frames moves the
 * clock and asks for a note, and Played collects and clears what came out. Time is moved by hand
 * because the player decides from the clock whether a note may sound. The last test is separate:
 * it checks that the love award presenter passes its calls on to its view.
 */
#include "slotgame/animation/animation_sounds.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "framework/audio/audio_players.h"
#include "framework/exceptions.h"
#include "slotgame/animation/love_award_presenter.h"
#include "slotgame/shell/love_award_view.h"

namespace {

using namespace GameLogic::AnimationSystem;
using namespace std::chrono_literals;
using Notes = std::vector<std::string>;

class AnimationSoundsTest : public ::testing::Test {
 protected:
  AnimationSoundsTest() {
    auto& object = runtime_.CreateObject("SoundPlayer");
    source_ = object.AddComponent<Engine::AudioSource>();
    auto* effects = object.AddComponent<GameFramework::Audio::SoundPlayer>(source_);
    std::vector<GameFramework::Audio::AudioClipData> clips;
    for (auto name : GameFramework::Audio::SoundClipNames()) {
      // Makes a clip for each known sound name, with the name as its content, so the recorded
      // calls can be compared with names directly.
      clips.push_back(
          {std::string(name), std::make_shared<Engine::AudioClip>(Engine::AudioClip{std::string(name), 1})});
    }
    // The sound player component belongs to the runtime's object, so the shared pointer gets an
    // empty owner and must not delete it. The runtime is passed below in the same way.
    auto sound = std::make_shared<GameFramework::Audio::GameSoundPlayer>(
        std::shared_ptr<GameFramework::Audio::SoundPlayer>(std::shared_ptr<void>{}, effects),
        std::make_shared<GameFramework::Audio::SoundPackage>(clips));
    // 12:00:05 local time.
    clock_->Set(std::chrono::system_clock::time_point{} + 12h + 5s);
    // The normal and the last round unit share one sound player, so their notes land on the same
    // source and their order relative to each other can be checked.
    player_ = std::make_shared<NormalAnimationSoundPlayer>(
        std::make_shared<RoundSoundPlayerUnit>(sound), std::make_shared<RoundSoundPlayerUnit>(sound),
        coolDown_, std::shared_ptr<Engine::Runtime>(std::shared_ptr<void>{}, &runtime_));
    player_->SetUp();
    player_->Init();
  }
  // The notes played since the last call.
  Notes Played() {
    Notes notes;
    for (const auto& call : source_->Calls()) {
      if (call.operation == "PlayOneShot") notes.push_back(call.clip);
    }
    source_->ClearCalls();
    return notes;
  }
  // One frame per engine update, the clock moved on by step before each.
  Notes Frames(int count, std::chrono::milliseconds step) {
    for (int i = 0; i < count; ++i) {
      clock_->Advance(step);
      player_->PlayRoundSound();
    }
    return Played();
  }

  // Has to stay above runtime_: members are initialised in the order of declaration, and runtime_
  // is built from this clock.
  std::shared_ptr<Engine::FakeClock> clock_ = std::make_shared<Engine::FakeClock>();
  Engine::Runtime runtime_{clock_};
  Engine::AudioSource* source_ = nullptr;
  std::shared_ptr<NormalAnimationSoundCoolDownTime> coolDown_ =
      std::make_shared<NormalAnimationSoundCoolDownTime>();
  std::shared_ptr<NormalAnimationSoundPlayer> player_;
};

// The time is read as seconds within the minute, so 12:00:05 gives 5. The normal scale has eight
// notes, which makes the ninth frame Fruit_Do again.
TEST_F(AnimationSoundsTest, WithoutCoolDownEveryFramePlaysTheNextNoteAndTheScaleRepeats) {
  EXPECT_FLOAT_EQ(player_->GetMillisecondNow(), 5.0f);
  EXPECT_EQ(Frames(10, 10ms), (Notes{"Fruit_Do", "Fruit_Re", "Fruit_Mi", "Fruit_Fa", "Fruit_Sol", "Fruit_La",
                                     "Fruit_Si", "Fruit_DoUp", "Fruit_Do", "Fruit_Re"}));
  // A second frame of the same engine update finds the clock where it was.
  player_->PlayRoundSound();
  EXPECT_EQ(Played(), Notes{});
  player_->Init();
  // Ten notes were played, so the next would have been Fruit_Mi; Init sends the scale back to its
  // start.
  EXPECT_EQ(Frames(1, 10ms), Notes{"Fruit_Do"});
}

// The last round scale has ten notes, ending in Fruit_ReUp and Fruit_MiUp, and is entered at 10 -
// fromLast. With 5 that is index 5, Fruit_La, and four more frames reach Fruit_MiUp; with 9 it is
// index 1, Fruit_Re, and eight frames follow.
TEST_F(AnimationSoundsTest, TheSwitchEntersTheLastRoundScaleSoItsTopFallsOnTheDrawnLamp) {
  struct Case {
    int fromLast;
    Notes atSwitch;
    Notes slowFrames;
  };
  for (const Case& c :
       {Case{5, {"Fruit_Do", "Fruit_La"}, {"Fruit_Si", "Fruit_DoUp", "Fruit_ReUp", "Fruit_MiUp"}},
        Case{9,
             {"Fruit_Do", "Fruit_Re"},
             {"Fruit_Mi", "Fruit_Fa", "Fruit_Sol", "Fruit_La", "Fruit_Si", "Fruit_DoUp", "Fruit_ReUp",
              "Fruit_MiUp"}}}) {
    player_->Init();
    clock_->Advance(10ms);
    player_->PlayRoundSound();  // the frame's own request comes first
    // The entry note sounds within the call, although the clock has not moved since the frame's
    // own note. That is why atSwitch holds two notes, and why only fromLast - 1 frames are left.
    player_->SwitchToLastRoundPlayer(c.fromLast);
    EXPECT_EQ(Played(), c.atSwitch) << c.fromLast;
    EXPECT_EQ(Frames(c.fromLast - 1, 300ms), c.slowFrames) << c.fromLast;
  }
}

TEST_F(AnimationSoundsTest, ACoolDownLetsOneNotePassPerPeriodOfRealTime) {
  coolDown_->coolDownTime = 0.05f;
  Frames(1, 10ms);  // a first note after the long wait since the clock's minute began
  int played = 0;
  int sinceLast = 0;
  for (int frame = 0; frame < 60; ++frame) {
    ++sinceLast;
    if (!Frames(1, 10ms).empty()) {
      ++played;
      // Five steps of 10 ms add up to just the 50 ms of the cool-down, so rounding can let the
      // note through on the fifth frame or hold it until the sixth. At six frames a note, 60
      // frames give 10; the check for 9 leaves one spare.
      EXPECT_GE(sinceLast, 5);
      EXPECT_LE(sinceLast, 6);
      sinceLast = 0;
    }
  }
  EXPECT_GE(played, 9);
  // Steps longer than the cool-down let each frame play.
  EXPECT_EQ(Frames(4, 180ms).size(), 4u);
  EXPECT_EQ(Frames(4, 300ms).size(), 4u);
}

// Seconds start again at 0 with the minute, so the step from 59.990 to 0.010 is no forward move
// and plays nothing even without a cool-down. The next 10 ms, from 0.010 to 0.020, count as usual.
TEST_F(AnimationSoundsTest, ANewMinuteAddsNothingToTheCoolDown) {
  clock_->Set(std::chrono::system_clock::time_point{} + 12h + 59s + 990ms);
  EXPECT_EQ(Frames(1, 0ms).size(), 1u);
  EXPECT_EQ(Frames(1, 20ms), Notes{});  // 59.990 -> 0.010 counts nothing
  EXPECT_EQ(Frames(1, 10ms).size(), 1u);
}

TEST_F(AnimationSoundsTest, ANoteOutsideTheScaleIsAnError) {
  // Entering at 10 - 11 = -1 lies before the first note.
  EXPECT_THROW(player_->SwitchToLastRoundPlayer(11), GameFramework::IndexOutOfRangeException);
}

// Records its calls on the call log it is given.
class RecordingPopUp : public GameLogic::LittlePirrinGame::ILoveAwardView {
 public:
  explicit RecordingPopUp(std::shared_ptr<TestSupport::CallRecorder> recorder)
      : recorder_(std::move(recorder)) {}
  void SetRateNumber(int n) override { recorder_->Record(fmt::format("LoveAwardView.SetRateNumber({})", n)); }
  void SetBetNumber(int n) override { recorder_->Record(fmt::format("LoveAwardView.SetBetNumber({})", n)); }
  void Play() override { recorder_->Record("LoveAwardView.Play"); }
  void Hide() override { recorder_->Record("LoveAwardView.Hide"); }
  void OnUpdate(float dt) override { recorder_->Record(fmt::format("LoveAwardView.OnUpdate({})", dt)); }
  // Not recorded, so the six calls in the test below leave five entries; this one is checked by
  // its return value.
  float GetLoveAwardAnimationDurationTime() override { return 0.0f; }

 private:
  std::shared_ptr<TestSupport::CallRecorder> recorder_;
};

TEST(LoveAwardPresenter, ForwardsEveryCallToItsView) {
  auto recorder = std::make_shared<TestSupport::CallRecorder>();
  GameLogic::LittlePirrinGame::LoveAwardPresenter presenter(std::make_shared<RecordingPopUp>(recorder));
  presenter.SetRateNumber(30);
  presenter.SetBetNumber(2);
  presenter.Play();
  presenter.OnUpdate(0.5f);
  presenter.Hide();
  EXPECT_FLOAT_EQ(presenter.GetLoveAwardAnimationDurationTime(), 0.0f);
  EXPECT_EQ(recorder->Calls(),
            (Notes{"LoveAwardView.SetRateNumber(30)", "LoveAwardView.SetBetNumber(2)", "LoveAwardView.Play",
                   "LoveAwardView.OnUpdate(0.5)", "LoveAwardView.Hide"}));
}

}  // namespace
