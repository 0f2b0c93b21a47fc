/*
 * Turns an award code into its picture by testing the code's leading letters in a fixed order and
 * sending each kind to its own source: an indexed picture list, the facility table, the apparel
 * finder or the draw goods table. Number parsing and index checks end in an empty optional, so an
 * item code with no usable number is answered with no picture. The object keeps no state besides
 * the shared sources it was built with.
 */
#include "achievements/definitions/game_treasure_sprite_getter.h"

#include <vector>

#include "achievements/definitions/achievement_settings.h"
#include "apparel/definitions/apparel_define_finders.h"
#include "engine/container/factory.h"
#include "facilities/build_facility_setting_table.h"
#include "framework/files/int_parser.h"
#include "framework/files/text_split.h"
#include "shop/draw_goods_setting_table.h"
#include "shop/store_sprite_tags.h"
#include "ui/items/sprite_store_tags.h"
#include "ui/widgets/ui_button_view.h"

namespace GameLogic::AchievementSystem {

namespace {

// Searching backwards from position 0 can match only at the very start, so the rest of the text is
// not scanned.
bool StartsWith(const std::string& text, const std::string& head) { return text.rfind(head, 0) == 0; }

// The number after the split character; none when it is missing or no number.
std::optional<int> NumberAfter(const std::string& code, char separator) {
  const std::vector<std::string> pieces = GameFramework::SplitAt(code, separator);
  // With 'I' as the separator, "I12" gives "" and "12", so the number is the second piece; a code
  // without the separator has just one.
  if (pieces.size() < 2) return std::nullopt;
  try {
    return GameFramework::ParseIntCell(pieces[1]);
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

// Store payment pictures by currency: 3 yarn, 4 silver vine; store items: 0 coin, 1 diamond.
constexpr int kYarnPayment = 3;
constexpr int kSilverVinePayment = 4;
constexpr int kCoinItem = 0;
constexpr int kDiamondItem = 1;

}  // namespace

GameTreasureSpriteGetter::GameTreasureSpriteGetter(
    std::shared_ptr<GameUI::SpriteWareHouse> itemSprites,
    std::shared_ptr<GameUI::SpriteWareHouse> storeItemSprites,
    std::shared_ptr<GameUI::SpriteWareHouse> storePaymentSprites,
    std::shared_ptr<ApparelSystem::PetApparelInfoFinder> petApparelInfoFinder,
    std::shared_ptr<FacilitySystem::BuildFacilitySettingTable> buildFacilitySettingTable,
    std::shared_ptr<IAPSystem::DrawGoodsSettingTable> drawGoodsSettingTable)
    : itemSprites_(std::move(itemSprites)),
      storeItemSprites_(std::move(storeItemSprites)),
      storePaymentSprites_(std::move(storePaymentSprites)),
      petApparelInfoFinder_(std::move(petApparelInfoFinder)),
      buildFacilitySettingTable_(std::move(buildFacilitySettingTable)),
      drawGoodsSettingTable_(std::move(drawGoodsSettingTable)) {}

std::optional<Engine::Sprite> GameTreasureSpriteGetter::At_(const GameUI::SpriteWareHouse& sprites,
                                                            int index) {
  // With four pictures the indexes 0 to 3 are valid, and 4 already gives none.
  if (index < 0 || index >= sprites.GetTotalCounts()) return std::nullopt;
  return sprites.GetSprite(index);
}

std::optional<Engine::Sprite> GameTreasureSpriteGetter::GetSprite(const std::string& settingId) const {
  if (StartsWith(settingId, "I")) {
    const auto item = NumberAfter(settingId, 'I');
    return item ? At_(*itemSprites_, *item) : std::nullopt;
  }
  // D and C are compared whole, so "Draw_7" passes this line and reaches the Draw test below.
  if (settingId == "D") return At_(*storeItemSprites_, kDiamondItem);
  if (settingId == "C") return At_(*storeItemSprites_, kCoinItem);
  // A facility code without a readable number looks up facility 0 rather than giving none.
  if (StartsWith(settingId, "F"))
    return buildFacilitySettingTable_->GetSprite(NumberAfter(settingId, 'F').value_or(0));
  if (StartsWith(settingId, "A")) {
    // The first parsed number is the apparel id; an exception from the parser or the finder is not
    // caught here and reaches the caller.
    const int apparelId = ApparelAchievementAwardSettingParser().ParseSetting(settingId)[0];
    return petApparelInfoFinder_->FindApparelDefine(apparelId).apparelSprite;
  }
  if (StartsWith(settingId, "Y")) return At_(*storePaymentSprites_, kYarnPayment);
  if (StartsWith(settingId, "V")) return At_(*storePaymentSprites_, kSilverVinePayment);
  if (StartsWith(settingId, "Draw")) {
    const auto goodsId = NumberAfter(settingId, '_');
    if (!goodsId) return std::nullopt;
    const auto* setting = drawGoodsSettingTable_->GetDrawGoodsSetting(*goodsId);
    if (setting == nullptr) return std::nullopt;
    return setting->ProductIcon;
  }
  return std::nullopt;
}

ENGINE_DI_FACTORY(GameTreasureSpriteGetter)

}  // namespace GameLogic::AchievementSystem
