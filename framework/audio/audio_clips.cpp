/*
 * Ties clip enumerations, their names and the packaged clips together by position. The name lists
 * are the reference order: a package takes the editor's entries, rebuilds them against its list,
 * and from then on an enumeration value cast to int is the index of its clip. Name and clip
 * lookups check their range and throw instead of reading past the end.
 */
#include "framework/audio/audio_clips.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstddef>
#include <utility>

#include "framework/exceptions.h"

namespace GameFramework::Audio {

// The order must match BGMClip value for value, as nothing checks it; a swapped pair would give
// each value the other's name and clip.
const std::vector<std::string_view>& BGMClipNames() {
  static const std::vector<std::string_view> names{
      "Login",        "Home",        "PlayGame",     "Jackpot",
      "DressingRoom", "PinBallGame", "PinBallBonus", "GetPinBallBonusAward",
  };
  return names;
}

// Matched to SoundClip by position: CatExp is value 6 and the seventh name. A new effect needs its
// name here at the same position as in the enumeration.
const std::vector<std::string_view>& SoundClipNames() {
  static const std::vector<std::string_view> names{
      "Icon",
      "ScaleUI",
      "Yes",
      "No",
      "BestYes",
      "Bet",
      "CatExp",
      "GetMedal",
      "Treasure",
      "TreasureExp",
      "IncreaseIntimacy",
      "CatCaptured",
      "CatEatFruit",
      "ItemCandy",
      "ItemCheese",
      "ItemFireworks",
      "ItemGold",
      "Sound_CatShout1",
      "Sound_CatShout2",
      "Sound_CatShout3",
      "PetRoomGetFacility",
      "PetRoomGetItem",
      "PetRoomGetCatCoin",
      "LotterySlot",
      "TrainCoin",
      "RankStar",
      "IslandUp",
      "NewCat",
      "CatJoin",
      "Unlock",
      "Camera",
      "ChangeGashapon",
      "OpenEgg",
      "Fruit_Do",
      "Fruit_Re",
      "Fruit_Mi",
      "Fruit_Fa",
      "Fruit_Sol",
      "Fruit_La",
      "Fruit_Si",
      "Fruit_DoUp",
      "Fruit_ReUp",
      "Fruit_MiUp",
      "AdditionalAward",
      "AdditionalReady",
      "GetIntimate",
      "TouchCat1",
      "TouchCat2",
      "TouchCat3",
      "TouchCat4",
      "TouchCat5",
      "TouchCat6",
      "TouchCat7",
      "TouchCat8",
      "TouchCat9",
      "TouchCat10",
      "TouchCat11",
      "TouchCat12",
      "TouchCat13",
      "ButterflyGood",
      "ButterflyBad",
      "CatTouch",
  };
  return names;
}

namespace {

// An enum class variable can hold a number without an enumerator, hence the check: BGMClip has
// eight names, so 7 passes and 8 or -1 throws. The enumName text serves only the message.
std::string_view NameAt(const std::vector<std::string_view>& names, int value, const char* enumName) {
  if (value < 0 || value >= static_cast<int>(names.size())) {
    throw IndexOutOfRangeException(fmt::format("{} has no value {}", enumName, value));
  }
  return names[static_cast<std::size_t>(value)];
}

}  // namespace

std::string_view ToString(BGMClip clip) { return NameAt(BGMClipNames(), static_cast<int>(clip), "BGMClip"); }
std::string_view ToString(SoundClip clip) {
  return NameAt(SoundClipNames(), static_cast<int>(clip), "SoundClip");
}

// Works by name, so the editor's order does not matter. Old entries Home, Login become Login,
// Home, followed by the remaining names with null clips. The new list is built aside because the
// old one is searched until the end.
void AudioClipPackage::UpdateClips_(const std::vector<std::string_view>& clipNames) {
  std::vector<AudioClipData> rebuilt;
  rebuilt.reserve(clipNames.size());
  for (auto name : clipNames) {
    AudioClipData entry{std::string(name), nullptr};
    auto old = std::find_if(audioClips_.begin(), audioClips_.end(),
                            [&](const AudioClipData& o) { return o.name == entry.name; });
    if (old != audioClips_.end()) entry.audioClip = old->audioClip;
    rebuilt.push_back(std::move(entry));
  }
  audioClips_ = std::move(rebuilt);
}

// The reference points into audioClips_, so it holds only until the list is rebuilt. An entry
// without a clip returns a null pointer and does not throw.
const Engine::AudioClipPtr& AudioClipPackage::GetClipByIndex_(int index) const {
  if (index < 0 || index >= static_cast<int>(audioClips_.size())) {
    throw IndexOutOfRangeException(
        fmt::format("clip index {} is outside the package's {} entries", index, audioClips_.size()));
  }
  return audioClips_[static_cast<std::size_t>(index)].audioClip;
}

// The editor's list has to be stored first, since UpdateClips_ takes the clips from audioClips_;
// in the other order the rebuilt entries would be overwritten.
BGMPackage::BGMPackage(std::vector<AudioClipData> editorClips) {
  audioClips_ = std::move(editorClips);
  UpdateClips_(BGMClipNames());
}

SoundPackage::SoundPackage(std::vector<AudioClipData> editorClips) {
  audioClips_ = std::move(editorClips);
  UpdateClips_(SoundClipNames());
}

}  // namespace GameFramework::Audio
