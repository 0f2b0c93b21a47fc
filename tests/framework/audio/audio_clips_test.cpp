/*
 * Pins down the clip enums and the packages indexed by them. An enum value doubles as an index
 * into both the name list and the package's clip list, so names, values and list order have to
 * change together. The package tests pass in lists that are out of order, incomplete or oversized
 * and check that the result still follows the enum.
 */
#include "framework/audio/audio_clips.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "framework/exceptions.h"

using namespace GameFramework::Audio;

TEST(AudioClipNames, ValuesAndNamesMatchThePackagesOrder) {
  EXPECT_EQ(BGMClipNames().size(), 8u);
  EXPECT_EQ(SoundClipNames().size(), 62u);
  struct Case {
    SoundClip clip;
    int value;
    const char* name;
  };
  // The samples lie on both sides of places where an insertion would shift the numbering.
  // TouchCat1 to TouchCat13, for example, must fill 46 to 58 without a gap.
  for (auto c :
       {Case{SoundClip::Icon, 0, "Icon"}, Case{SoundClip::Yes, 2, "Yes"}, Case{SoundClip::No, 3, "No"},
        Case{SoundClip::Sound_CatShout1, 17, "Sound_CatShout1"}, Case{SoundClip::Unlock, 29, "Unlock"},
        Case{SoundClip::Fruit_MiUp, 42, "Fruit_MiUp"}, Case{SoundClip::GetIntimate, 45, "GetIntimate"},
        Case{SoundClip::TouchCat1, 46, "TouchCat1"}, Case{SoundClip::TouchCat13, 58, "TouchCat13"},
        Case{SoundClip::ButterflyGood, 59, "ButterflyGood"},
        Case{SoundClip::ButterflyBad, 60, "ButterflyBad"}, Case{SoundClip::CatTouch, 61, "CatTouch"}}) {
    EXPECT_EQ(static_cast<int>(c.clip), c.value) << c.name;
    EXPECT_EQ(ToString(c.clip), c.name);
  }
  EXPECT_EQ(ToString(BGMClip::Login), "Login");
  EXPECT_EQ(static_cast<int>(BGMClip::PinBallBonus), 6);
  EXPECT_EQ(ToString(BGMClip::GetPinBallBonusAward), "GetPinBallBonusAward");
  // With 62 names the last valid value is 61, so 62 is the first one outside.
  EXPECT_THROW(ToString(static_cast<SoundClip>(62)), GameFramework::IndexOutOfRangeException);
}

TEST(AudioClipPackage, RebuildKeepsEditorClipsWithTheirNamesAndDropsUnknownOnes) {
  auto yes = std::make_shared<Engine::AudioClip>(Engine::AudioClip{"yes.wav", 1});
  auto gone = std::make_shared<Engine::AudioClip>(Engine::AudioClip{"gone.wav", 1});
  // The input has No ahead of Yes, a name the enum doesn't know and a second Yes without a clip.
  // The rebuilt list puts Yes at 2 and No at 3, and the later empty entry must not wipe the clip.
  SoundPackage package({{"No", nullptr}, {"Yes", yes}, {"Gone", gone}, {"Yes", nullptr}});
  const auto& clips = package.GetClips();
  ASSERT_EQ(clips.size(), 62u);
  for (std::size_t i = 0; i < clips.size(); ++i) EXPECT_EQ(clips[i].name, SoundClipNames()[i]);
  EXPECT_EQ(clips[2].audioClip, yes);  // the first entry of the name wins
  EXPECT_EQ(clips[3].audioClip, nullptr);
  EXPECT_EQ(package.Get(SoundClip::Yes), yes);
  for (const auto& entry : clips) EXPECT_NE(entry.audioClip, gone);
}

TEST(AudioClipPackage, AValueOutsideTheListIsAnIndexError) {
  BGMPackage package;
  EXPECT_EQ(package.GetClips().size(), 8u);
  // A known name without a clip gives null; only a value outside the list is an error.
  EXPECT_EQ(package.Get(BGMClip::Home), nullptr);
  EXPECT_THROW(package.Get(static_cast<BGMClip>(8)), GameFramework::IndexOutOfRangeException);
  // The lower bound needs its own check, as a negative value would otherwise index before the
  // list.
  EXPECT_THROW(package.Get(static_cast<BGMClip>(-1)), GameFramework::IndexOutOfRangeException);
}
