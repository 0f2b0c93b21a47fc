/*
 * Turns a catalogue row's raw numbers into the price, picture and remaining purchases that the
 * player sees. The functions keep no state: tables and sprite lists come in as arguments.
 */
#include "shop/store/store_row_texts.h"

#include <fmt/format.h>

#include "framework/localization/localization_text_handler.h"
#include "framework/logging/game_logger.h"
#include "network/records/store_records.h"
#include "shop/definitions/purchase_limit_setting_table.h"
#include "shop/localdata/shop_records.h"
#include "ui/widgets/ui_button_view.h"

namespace GameLogic::IAPSystem {

std::string StorePriceText(const GameNetwork::ItemObject& item) {
  // fmt writes "." whatever the locale.
  if (item.PaymentType == 0) return fmt::format("{:.2f}", item.Price);
  return std::to_string(StorePriceAmount(item));
}

Engine::Sprite StoreRowPicture(int imageId, const GameUI::SpriteWareHouse& diamondStacks,
                               const GameUI::SpriteWareHouse& coinStacks,
                               const GameUI::SpriteWareHouse& items) {
  const GameUI::SpriteWareHouse* store = &coinStacks;
  // These defaults serve ids outside the three ranges: 4000 keeps the coin list and index 0, so it
  // normally shows the first coin stack without a warning.
  int index = 0;
  if (imageId >= 1000 && imageId <= 1999) {
    store = &diamondStacks;
    index = imageId - 1001;
  } else if (imageId >= 2000 && imageId <= 2999) {
    index = imageId - 2001;
  } else if (imageId >= 3000 && imageId <= 3999) {
    store = &items;
    index = imageId - 3001;
  }
  // Catches both ends: 1000 gives index -1, and 2009 gives 8, which a list of 8 coin stacks does
  // not hold.
  if (index < 0 || index >= store->GetTotalCounts()) {
    Logging::GameLogger::Log(
        Logging::LogLevelEnum::Warn,
        fmt::format("No store picture for ImageID {}; the first coin stack is shown.", imageId));
    return coinStacks.GetSprite(0);
  }
  return store->GetSprite(index);
}

std::string RemainTimesText(const GameFramework::LocalizationTextHandler& texts,
                            const PurchaseLimitSettingTable& limits,
                            const IPurchaseProductLimitHolder& remains, int goodsId) {
  const auto setting = limits.GetSetting(PurchaseLimitType::NormalGoods, goodsId);
  if (!setting) return "";
  const int remain = remains.RemainPurchaseAmount(goodsId, PurchaseLimitType::NormalGoods);
  // With 2 purchases left of 5 the value is "2/5".
  return FillFirstPlaceholder(texts.GetTextByKey("RemainTimes_1"),
                              fmt::format("{}/{}", remain, setting->LimitAmount));
}

std::string FillFirstPlaceholder(std::string text, const std::string& value) {
  const std::string placeholder = "{0}";
  // The search resumes behind the inserted value, so a value that itself contains "{0}" cannot
  // loop forever. "{0} of {0}" with "2/5" is filled at 0, searched again from 3, filled at 7, and
  // ends as "2/5 of 2/5".
  for (auto at = text.find(placeholder); at != std::string::npos;
       at = text.find(placeholder, at + value.size()))
    text.replace(at, placeholder.size(), value);
  return text;
}

}  // namespace GameLogic::IAPSystem
