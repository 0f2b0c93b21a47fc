/*
 * Maps a gift pack's ImageID to its pictures by scanning a short list of settings given to each
 * table at construction. DefaultSettings builds that list with sprites named after the id, and an
 * id without an entry gives an empty sprite.
 */
#include "shop/giftpacks/gift_pack_sprite_tables.h"

#include <string>

namespace GameLogic::IAPSystem {

namespace {
// The sample packs' pictures are ImageID 1 to 6.
constexpr int kSamplePictures = 6;
// The apparel page looks its rows' pictures up by the apparel they give.
constexpr int kApparelPagePictures[] = {10002, 20002};
}  // namespace

Engine::Sprite GiftPackSpriteSettingTable::GetSprite(int imageId) const {
  for (const auto& setting : settings_) {
    if (setting.index == imageId) return setting.icon;
  }
  return {};
}

// Ids 1 to 6 give GiftPack1 to GiftPack6.
std::vector<GiftPackSpriteSetting> GiftPackSpriteSettingTable::DefaultSettings() {
  std::vector<GiftPackSpriteSetting> settings;
  for (int id = 1; id <= kSamplePictures; ++id)
    settings.push_back({id, Engine::Sprite("GiftPack" + std::to_string(id))});
  return settings;
}

// The pointer goes into settings_, so it must not outlive the table. Both sprite getters below go
// through here and turn null into an empty sprite.
const PetApparelGiftPackSpriteSetting* PetApparelGiftPackSpriteSettingTable::Get(int imageId) const {
  for (const auto& setting : settings_) {
    if (setting.index == imageId) return &setting;
  }
  return nullptr;
}

Engine::Sprite PetApparelGiftPackSpriteSettingTable::GetSprite(int imageId) const {
  const auto* setting = Get(imageId);
  return setting ? setting->icon : Engine::Sprite();
}

Engine::Sprite PetApparelGiftPackSpriteSettingTable::GetCompactSprite(int imageId) const {
  const auto* setting = Get(imageId);
  return setting ? setting->compactIcon : Engine::Sprite();
}

std::vector<PetApparelGiftPackSpriteSetting> PetApparelGiftPackSpriteSettingTable::DefaultSettings() {
  std::vector<PetApparelGiftPackSpriteSetting> settings;
  for (int id = 1; id <= kSamplePictures; ++id) {
    settings.push_back({id, Engine::Sprite("PetApparelGiftPack" + std::to_string(id)),
                        Engine::Sprite("PetApparelGiftPackCompact" + std::to_string(id))});
  }
  // These ids lie outside 1 to 6, so no index is doubled. 10002 gives PetApparelGiftPack10002 and
  // PetApparelGiftPackCompact10002, and the list ends with eight entries.
  for (int apparelId : kApparelPagePictures) {
    settings.push_back({apparelId, Engine::Sprite("PetApparelGiftPack" + std::to_string(apparelId)),
                        Engine::Sprite("PetApparelGiftPackCompact" + std::to_string(apparelId))});
  }
  return settings;
}

}  // namespace GameLogic::IAPSystem
