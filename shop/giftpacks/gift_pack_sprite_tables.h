#pragma once
// The gift packs' pictures by ImageID: the bundle and cat packs' icons, and the apparel packs' icons with
// their compact form for the exchange tip. Template settings: one entry per sample pack picture.
#include <vector>

#include "engine/container/deps.h"
#include "engine/ui/sprite.h"

namespace GameLogic::IAPSystem {

struct GiftPackSpriteSetting {
  int index = 0;
  Engine::Sprite icon;
};

class GiftPackSpriteSettingTable {
 public:
  explicit GiftPackSpriteSettingTable(std::vector<GiftPackSpriteSetting> settings)
      : settings_(std::move(settings)) {}
  // The icon of the first setting with the index; no picture for an id without one.
  Engine::Sprite GetSprite(int imageId) const;
  // The shipped settings.
  static std::vector<GiftPackSpriteSetting> DefaultSettings();

 private:
  std::vector<GiftPackSpriteSetting> settings_;
};

struct PetApparelGiftPackSpriteSetting {
  int index = 0;
  Engine::Sprite icon;
  Engine::Sprite compactIcon;
};

class PetApparelGiftPackSpriteSettingTable {
 public:
  explicit PetApparelGiftPackSpriteSettingTable(std::vector<PetApparelGiftPackSpriteSetting> settings)
      : settings_(std::move(settings)) {}
  // The first setting with the index; none without one.
  const PetApparelGiftPackSpriteSetting* Get(int imageId) const;
  Engine::Sprite GetSprite(int imageId) const;
  Engine::Sprite GetCompactSprite(int imageId) const;
  static std::vector<PetApparelGiftPackSpriteSetting> DefaultSettings();

 private:
  std::vector<PetApparelGiftPackSpriteSetting> settings_;
};

}  // namespace GameLogic::IAPSystem
