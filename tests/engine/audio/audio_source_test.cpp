/*
 * Tests the audio source, advanced by hand and then driven by a runtime. One main clip, controlled
 * by Play, Pause and Stop, runs beside overlapping one-shots; mute and volume decide whether it is
 * heard, not whether its time passes.
 */
#include "engine/audio/audio_source.h"

#include <gtest/gtest.h>

using Engine::AudioClip;
using Engine::AudioSource;

namespace {

// The name is what identifies a clip in PlayingOneShots and in the call log.
Engine::AudioClipPtr Clip(const char* name, float length) {
  return std::make_shared<AudioClip>(AudioClip{name, length});
}

}  // namespace

TEST(AudioSource, PlayRestartsFromTheBeginningAndEndsUnlessLooping) {
  AudioSource music;
  music.SetClip(Clip("Home", 2));
  music.Play();
  music.Advance(1.5f);
  music.Play();  // the same clip again restarts
  EXPECT_FLOAT_EQ(music.Time(), 0);
  // Landing exactly on the 2 s length ends the clip; with looping on, 2.5 s wraps to 0.5.
  music.Advance(2);
  EXPECT_FALSE(music.IsPlaying());
  music.SetLoop(true);
  music.Play();
  music.Advance(2.5f);
  EXPECT_TRUE(music.IsPlaying());
  EXPECT_FLOAT_EQ(music.Time(), 0.5f);
}

TEST(AudioSource, OneShotsOverlapAndStopSilencesThemToo) {
  AudioSource effects;
  auto yes = Clip("Yes", 1);
  effects.PlayOneShot(yes);
  effects.Advance(0.2f);
  effects.PlayOneShot(yes);
  EXPECT_EQ(effects.PlayingOneShots(), (std::vector<std::string>{"Yes", "Yes"}));
  // The first one-shot is now at 1.1 s of its 1 s, the second only at 0.9.
  effects.Advance(0.9f);  // the first has ended
  EXPECT_EQ(effects.PlayingOneShots().size(), 1u);
  effects.PlayOneShot(nullptr);  // an entry without a clip plays nothing
  EXPECT_EQ(effects.PlayingOneShots().size(), 1u);
  effects.Stop();
  EXPECT_TRUE(effects.PlayingOneShots().empty());
  EXPECT_FALSE(effects.IsAudible());
}

TEST(AudioSource, MuteKeepsPlaybackRunningSilently) {
  AudioSource music;
  music.SetMute(true);
  music.SetClip(Clip("Jackpot", 10));
  music.Play();
  music.Advance(3);
  EXPECT_TRUE(music.IsPlaying());
  EXPECT_FALSE(music.IsAudible());
  music.SetMute(false);
  EXPECT_TRUE(music.IsAudible());
  EXPECT_FLOAT_EQ(music.Time(), 3);
}

TEST(AudioSource, PauseVolumeAndCallLog) {
  // Volume is kept within 0 to 1, so 3 becomes 1 and the later -1 becomes 0.
  AudioSource source({.clip = Clip("Login", 5), .volume = 3});
  EXPECT_FLOAT_EQ(source.Volume(), 1);
  source.Play();
  source.Pause();
  source.Advance(1);
  EXPECT_FALSE(source.IsPlaying());
  EXPECT_FLOAT_EQ(source.Time(), 0);
  source.UnPause();
  source.SetVolume(-1);
  EXPECT_FLOAT_EQ(source.Volume(), 0);
  EXPECT_FALSE(source.IsAudible());
  AudioSource empty;
  empty.Play();
  EXPECT_FALSE(empty.IsPlaying());

  const auto& calls = source.Calls();
  // Play, Pause, UnPause and SetVolume leave one entry each, and Advance leaves none. The log
  // holds the volume after limiting, 0 and not -1.
  ASSERT_EQ(calls.size(), 4u);
  EXPECT_EQ(calls[0].operation, "Play");
  EXPECT_EQ(calls[0].clip, "Login");
  EXPECT_EQ(calls[1].operation, "Pause");
  EXPECT_EQ(calls[3].operation, "Volume");
  EXPECT_FLOAT_EQ(calls[3].value, 0);
}

#include "engine/core/runtime.h"

TEST(AudioSourceComponent, PlaysOnAwakeIgnoresTheTimeScaleAndFallsSilentWhenSwitchedOff) {
  Engine::Runtime runtime;
  auto& object = runtime.CreateObject("LoginBGMPlayer");
  auto* music = object.AddComponent<AudioSource>(
      Engine::AudioSourceSettings{.clip = Clip("Login", 10), .loop = true, .playOnAwake = true});
  EXPECT_TRUE(music->IsPlaying());
  runtime.GetTime().SetTimeScale(0);
  runtime.Step(0.5f);
  EXPECT_FLOAT_EQ(music->Time(), 0.5f);
  music->PlayOneShot(Clip("Icon", 1));
  // Switching off stops the clip and drops the one-shot; switching on starts the clip again from
  // 0, because it plays on awake.
  object.SetActive(false);
  EXPECT_FALSE(music->IsPlaying());
  EXPECT_TRUE(music->PlayingOneShots().empty());
  object.SetActive(true);
  EXPECT_TRUE(music->IsPlaying());
  EXPECT_FLOAT_EQ(music->Time(), 0);
}
