#include "achievements/achievement_loader_module.h"

#include <vector>

#include "achievements/definitions/achievement_settings.h"
#include "achievements/definitions/game_treasure_sprite_getter.h"
#include "engine/core/object_template.h"
#include "framework/templates/template_binding.h"
#include "shop/store_sprite_tags.h"
#include "ui/items/sprite_store_tags.h"
#include "ui/widgets/ui_button_view.h"

namespace GameLogic::AchievementSystem {

namespace {

// The coin and diamond pictures of the award codes "C" and "D".
Engine::ObjectTemplate StoreItemSpriteWareHouseTemplate() {
  return Engine::ObjectTemplate("StoreItemSpriteWareHouse", [](Engine::GameObject& object) {
    object.AddComponent<GameUI::SpriteWareHouse>()->SetSprites(
        {Engine::Sprite("StoreItemCoin"), Engine::Sprite("StoreItemDiamond")});
  });
}

}  // namespace

void AchievementLoaderModule::Load() {
  auto& k = *kernel_;
  k.Bind<LampCountAchievementLoader>().ToSelf().InSingletonScope();
  k.Bind<IntimacyScoreAchievementLoader>().ToSelf().InSingletonScope();
  k.Bind<ConsumedTreasureAchievementLoader>().ToSelf().InSingletonScope();
  k.Bind<PetInteractiveAchievementLoader>().ToSelf().InSingletonScope();
  k.Bind<PetLevelAchievementLoader>().ToSelf().InSingletonScope();
  k.Bind<PetBubbleGameAchievementLoader>().ToSelf().InSingletonScope();
  k.Bind<PetRoomLevelAchievementLoader>().ToSelf().InSingletonScope();
  k.Bind<PinBallGameAchievementLoader>().ToSelf().InSingletonScope();
  k.Bind<InteractiveAndPetAchievementSettingLoader>().ToSelf().InSingletonScope();
  k.Bind<DailyAchievementSettingLoader>().ToSelf().InSingletonScope();
  k.Bind<GameTreasureSpriteGetter>().ToSelf().InSingletonScope();
  ToTemplate(k.Bind<GameUI::SpriteWareHouse>(), StoreItemSpriteWareHouseTemplate())
      .WhenTargetHas<StoreItemSpriteWareHouseTag>()
      .InSingletonScope();
  // Each user its own, all reading the loaders above.
  k.Bind<AchievementSettingGetter>().ToSelf();
  k.Bind<ApparelAchievementAwardSettingParser>().ToSelf();
}

}  // namespace GameLogic::AchievementSystem
