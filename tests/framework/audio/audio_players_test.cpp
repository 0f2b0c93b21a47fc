/*
 * Tests the players on real audio sources, moving playback on with Advance instead of waiting.
 * Calls go from the game-level players, which turn an enum value into a clip from their package,
 * to the channel players and on to the sources. Music replaces the clip on its source, while
 * effects are layered as one-shots. The later tests skip the fixture and check volume limits, null
 * arguments and the login objects on runtimes of their own.
 */
#include "framework/audio/audio_players.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "framework/exceptions.h"

using namespace GameFramework::Audio;

namespace {

// Uses the aliasing constructor with an empty owner, so the result points at the component but
// never deletes it. The runtime must therefore outlive every pointer made here.
template <class T>
std::shared_ptr<T> Borrowed(T* component) {
  return std::shared_ptr<T>(std::shared_ptr<void>{}, component);
}

// Every name with a clip of that name, two seconds long.
std::vector<AudioClipData> FullList(const std::vector<std::string_view>& names) {
  std::vector<AudioClipData> list;
  for (auto name : names) {
    list.push_back(
        {std::string(name), std::make_shared<Engine::AudioClip>(Engine::AudioClip{std::string(name), 2})});
  }
  return list;
}

// Builds both channels by hand, without modules, and gives each a full package so that every enum
// value has a clip to play.
class AudioPlayersTest : public ::testing::Test {
 protected:
  AudioPlayersTest() {
    auto& musicObject = runtime_.CreateObject("BGMPlayer");
    musicSource_ = musicObject.AddComponent<Engine::AudioSource>();
    // The source is added first because the player takes it as a constructor argument.
    auto* music = musicObject.AddComponent<BGMPlayer>(musicSource_);
    auto& effectsObject = runtime_.CreateObject("SoundPlayer");
    effectsSource_ = effectsObject.AddComponent<Engine::AudioSource>();
    auto* effects = effectsObject.AddComponent<SoundPlayer>(effectsSource_);
    bgm_ = std::make_shared<GameBGMPlayer>(Borrowed(music),
                                           std::make_shared<BGMPackage>(FullList(BGMClipNames())));
    sound_ = std::make_shared<GameSoundPlayer>(Borrowed(effects),
                                               std::make_shared<SoundPackage>(FullList(SoundClipNames())));
    // A temporary is enough here: the set-up acts on the two shared players, and nothing needs the
    // setter afterwards.
    GameAudioSetter(bgm_, sound_).SetUp();
  }

  // Declared first and so destroyed last, after the game players that hold borrowed pointers into
  // it.
  Engine::Runtime runtime_;
  Engine::AudioSource* musicSource_ = nullptr;
  Engine::AudioSource* effectsSource_ = nullptr;
  std::shared_ptr<GameBGMPlayer> bgm_;
  std::shared_ptr<GameSoundPlayer> sound_;
};

}  // namespace

TEST_F(AudioPlayersTest, MusicLoopsAndPlayingTheSameClipRestartsIt) {
  EXPECT_TRUE(musicSource_->Loop());  // set up through GameAudioSetter
  bgm_->PlayBGM(BGMClip::Home);
  // The clip lasts two seconds, so 2.5 seconds of playback wraps round to 0.5. Without looping the
  // source would have stopped.
  musicSource_->Advance(2.5f);
  EXPECT_TRUE(musicSource_->IsPlaying());
  EXPECT_FLOAT_EQ(musicSource_->Time(), 0.5f);
  // Asking for the clip that is already playing still rewinds it; the player doesn't skip the call
  // as a repeat.
  bgm_->PlayBGM(BGMClip::Home);
  EXPECT_FLOAT_EQ(musicSource_->Time(), 0);
  EXPECT_EQ(musicSource_->Clip()->name, "Home");
}

TEST_F(AudioPlayersTest, MutedMusicSwitchesClipSilentlyAndUnmutingIsHeardMidClip) {
  bgm_->PlayBGM(BGMClip::Home);
  bgm_->Mute();
  // Muting affects only what is heard. The new clip must be set and its time must run on, so that
  // unmuting at 0.75 joins the music there instead of starting it over.
  bgm_->PlayBGM(BGMClip::Jackpot);
  EXPECT_EQ(musicSource_->Clip()->name, "Jackpot");
  EXPECT_TRUE(musicSource_->IsPlaying());
  EXPECT_FALSE(musicSource_->IsAudible());
  musicSource_->Advance(0.75f);
  bgm_->UnMute();
  EXPECT_TRUE(musicSource_->IsAudible());
  EXPECT_FLOAT_EQ(musicSource_->Time(), 0.75f);
}

TEST_F(AudioPlayersTest, EffectsOverlapStopCutsThemAndMutedEffectsStaySilent) {
  sound_->Play(SoundClip::Yes);
  // Only 0.1 of the two seconds has passed, so the first effect is still running when the second
  // starts and both are listed.
  effectsSource_->Advance(0.1f);
  sound_->Play(SoundClip::Yes);
  EXPECT_EQ(effectsSource_->PlayingOneShots(), (std::vector<std::string>{"Yes", "Yes"}));
  EXPECT_FALSE(effectsSource_->Loop());
  sound_->Stop();
  EXPECT_TRUE(effectsSource_->PlayingOneShots().empty());

  sound_->Mute();
  sound_->Play(SoundClip::CatTouch);
  // The muted effect is still started and listed, so unmuting while it runs makes it audible.
  EXPECT_EQ(effectsSource_->PlayingOneShots(), (std::vector<std::string>{"CatTouch"}));
  EXPECT_FALSE(effectsSource_->IsAudible());
  sound_->UnMute();
  EXPECT_TRUE(effectsSource_->IsAudible());
}

TEST(AudioPlayer, VolumeIsClampedAndAppliedToTheSource) {
  struct Case {
    float start, delta, expected;
  };
  // The cases cover a normal step, both limits reached by a change (0.5 + 2 gives 1, 0.5 - 2 gives
  // 0) and both limits reached by SetVolume alone, where the delta is zero.
  for (auto c :
       {Case{0.5f, 0.25f, 0.75f}, Case{0.5f, 2, 1}, Case{0.5f, -2, 0}, Case{-3, 0, 0}, Case{7, 0, 1}}) {
    Engine::Runtime runtime;
    auto& object = runtime.CreateObject("SoundPlayer");
    auto* source = object.AddComponent<Engine::AudioSource>();
    auto* player = object.AddComponent<SoundPlayer>(source);
    player->SetVolume(c.start);
    // The sign picks the method, and the amount passed is never negative.
    if (c.delta >= 0)
      player->IncreaseVolume(c.delta);
    else
      player->DecreaseVolume(-c.delta);
    EXPECT_FLOAT_EQ(player->GetCurrentVolume(), c.expected) << c.start << " " << c.delta;
    // The source is checked as well as the player, because a clamped value that stays in the
    // player would not be heard.
    EXPECT_FLOAT_EQ(source->Volume(), c.expected);
  }
}

TEST(AudioPlayer, WithoutASourceIsANullReference) {
  Engine::Runtime runtime;
  auto& object = runtime.CreateObject("BGMPlayer");
  // The exception comes out of AddComponent itself, so a player without a source is refused on
  // creation and not at the first Play.
  EXPECT_THROW(object.AddComponent<BGMPlayer>(nullptr), GameFramework::NullReferenceException);
}

TEST(LoginAudioObjects, AreKeptAcrossScenesAndTheEffectsPlayByName) {
  Engine::Runtime runtime;
  auto& music = runtime.CreateObject("LoginBGMPlayer");
  music.AddComponent<LoginBGMPlayer>();
  auto& effects = runtime.CreateObject("LoginSoundPlayer");
  auto* source = effects.AddComponent<Engine::AudioSource>();
  auto* player = effects.AddComponent<SoundPlayer>(source);
  auto* login = effects.AddComponent<LoginSoundPlayer>(
      player, std::make_shared<SoundPackage>(FullList(SoundClipNames())));
  // Adding the login components is enough to mark their objects as kept; the test makes no further
  // call for it.
  EXPECT_TRUE(music.IsKeptAcrossLoads());
  EXPECT_TRUE(effects.IsKeptAcrossLoads());
  login->PlaySound(SoundClip::Icon);
  login->PlaySound(SoundClip::Icon);
  EXPECT_EQ(source->PlayingOneShots(), (std::vector<std::string>{"Icon", "Icon"}));
  // The player passed here is valid, so the missing package is what raises the exception.
  EXPECT_THROW(effects.AddComponent<LoginSoundPlayer>(player, nullptr),
               GameFramework::NullReferenceException);
}
