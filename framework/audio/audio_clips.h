#pragma once
// The game's music and effect clips by name, and the editor-filled packages that hold a clip per name.
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_source.h"

namespace GameFramework::Audio {

// Music; the value is the clip's index in BGMPackage.
enum class BGMClip {
  Login = 0,
  Home = 1,
  PlayGame = 2,
  Jackpot = 3,
  DressingRoom = 4,
  PinBallGame = 5,
  PinBallBonus = 6,
  GetPinBallBonusAward = 7,
};

// Effects; the value is the clip's index in SoundPackage.
enum class SoundClip {
  Icon,
  ScaleUI,
  Yes,
  No,
  BestYes,
  Bet,
  CatExp,
  GetMedal,
  Treasure,
  TreasureExp,
  IncreaseIntimacy,
  CatCaptured,
  CatEatFruit,
  ItemCandy,
  ItemCheese,
  ItemFireworks,
  ItemGold,
  Sound_CatShout1,
  Sound_CatShout2,
  Sound_CatShout3,
  PetRoomGetFacility,
  PetRoomGetItem,
  PetRoomGetCatCoin,
  LotterySlot,
  TrainCoin,
  RankStar,
  IslandUp,
  NewCat,
  CatJoin,
  Unlock,
  Camera,
  ChangeGashapon,
  OpenEgg,
  Fruit_Do,
  Fruit_Re,
  Fruit_Mi,
  Fruit_Fa,
  Fruit_Sol,
  Fruit_La,
  Fruit_Si,
  Fruit_DoUp,
  Fruit_ReUp,
  Fruit_MiUp,
  AdditionalAward,
  AdditionalReady,
  GetIntimate,
  TouchCat1,
  TouchCat2,
  TouchCat3,
  TouchCat4,
  TouchCat5,
  TouchCat6,
  TouchCat7,
  TouchCat8,
  TouchCat9,
  TouchCat10,
  TouchCat11,
  TouchCat12,
  TouchCat13,
  ButterflyGood,
  ButterflyBad,
  CatTouch,
};

// The names of every value, in value order.
const std::vector<std::string_view>& BGMClipNames();
const std::vector<std::string_view>& SoundClipNames();
// Throws IndexOutOfRangeException for a value outside the enumeration.
std::string_view ToString(BGMClip clip);
std::string_view ToString(SoundClip clip);

struct AudioClipData {
  std::string name{};                // an enumeration value's name
  Engine::AudioClipPtr audioClip{};  // may be empty
};

// A list of clips by enumeration name, indexed by the enumeration's value.
class AudioClipPackage {
 public:
  virtual ~AudioClipPackage() = default;
  const std::vector<AudioClipData>& GetClips() const { return audioClips_; }

 protected:
  AudioClipPackage() = default;
  // One entry per name in value order, each taking the clip of the first old entry of its name; old entries
  // whose name is gone are dropped.
  void UpdateClips_(const std::vector<std::string_view>& clipNames);
  // Throws IndexOutOfRangeException outside the list.
  const Engine::AudioClipPtr& GetClipByIndex_(int index) const;

  std::vector<AudioClipData> audioClips_;
};

class BGMPackage : public AudioClipPackage {
 public:
  // The editor's list, rebuilt against BGMClip as when the asset is loaded.
  explicit BGMPackage(std::vector<AudioClipData> editorClips = {});
  const Engine::AudioClipPtr& Get(BGMClip clip) const { return GetClipByIndex_(static_cast<int>(clip)); }
};

class SoundPackage : public AudioClipPackage {
 public:
  // The editor's list, rebuilt against SoundClip as when the asset is loaded.
  explicit SoundPackage(std::vector<AudioClipData> editorClips = {});
  const Engine::AudioClipPtr& Get(SoundClip clip) const { return GetClipByIndex_(static_cast<int>(clip)); }
};

}  // namespace GameFramework::Audio
