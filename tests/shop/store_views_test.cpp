// The shop's page list lays its rows out three to a line; the buy dialog lists a purchase's contents in the
// layout that has as many places.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/transform.h"
#include "engine/ui/graphics.h"
#include "network/records/store_records.h"
#include "shop/views/composite_store_content_view.h"
#include "shop/views/confirm_purchase_dialog_view.h"
#include "shop/views/store_content_view.h"
#include "support/captured_log.h"
#include "ui/widgets/ui_button_view.h"

namespace {

using namespace GameLogic::IAPSystem;

TEST(StoreContentView, TheBadgeShowsThePremiumByPromoTypeAndOtherTypesKeepWhatItShowed) {
  Engine::Runtime runtime;
  Engine::GameObject& object = StoreContentViewTemplate().Instantiate(runtime.CreateObject("Canvas"));
  auto* row = object.GetComponent<StoreContentView>();
  row->SetUp();
  const auto& parts = row->GetParts();
  EXPECT_FALSE(parts.discountObject->ActiveSelf()) << "hidden until a row says otherwise";
  struct Case {
    int promoType;
    float premium;
    const char* text;
    bool shown;
  };
  // Each case starts from the one before it, as a pooled row does.
  const Case cases[] = {{1, 120, "120", true}, {1, 1.5f, "1.5", true}, {0, 0, "+0%", false},
                        {0, 25, "+25%", true}, {2, 40, "+25%", true},  {7, 0, "+25%", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.promoType);
    GameNetwork::ItemObject item;
    item.PromoType = c.promoType;
    item.Premium = c.premium;
    row->SetDiscountAmount(item);
    EXPECT_EQ(parts.discountText->GetText(), c.text);
    EXPECT_EQ(parts.discountObject->ActiveSelf(), c.shown);
  }
  GameNetwork::GiftPackItem pack;
  pack.PromoType = 1;
  pack.Premium = 300;
  row->SetDiscountAmount(pack);
  EXPECT_EQ(parts.discountText->GetText(), "300");
  row->SetBuyButtonActive(false);
  EXPECT_FALSE(parts.buyButton->AcceptsClickActions());
  row->SetBuyButtonActive(true);
  EXPECT_TRUE(parts.buyButton->AcceptsClickActions());
}

TEST(CompositeStoreContentView, RowsFillAThreeColumnGridAndAnEmptyPageKeepsOneRowsHeight) {
  Engine::Runtime runtime;
  Engine::GameObject& object =
      CompositeStoreContentViewTemplate().Instantiate(runtime.CreateObject("Canvas"));
  auto* view = object.GetComponent<CompositeStoreContentView>();
  view->SetUp();
  auto* content = dynamic_cast<Engine::RectTransform*>(&*object.GetTransform().Find("contentRect_"));
  ASSERT_NE(content, nullptr);
  view->Produce(GameNetwork::StoreEnum::Coin, 0);
  EXPECT_EQ(content->SizeDelta().y, 300.0f);
  view->Produce(GameNetwork::StoreEnum::Coin, 4);
  ASSERT_EQ(view->Count(), 4);
  EXPECT_EQ(content->SizeDelta().y, 600.0f);
  const float expected[4][2] = {{-240, 0}, {0, 0}, {240, 0}, {-240, -300}};
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    auto& row = view->GetByIndex(i).GetGameObject();
    EXPECT_EQ(row.Name(), "StoreContentView" + std::to_string(i));
    EXPECT_EQ(row.GetTransform().LocalPosition().x, expected[i][0]);
    EXPECT_EQ(row.GetTransform().LocalPosition().y, expected[i][1]);
  }
  view->Produce(GameNetwork::StoreEnum::Diamond, 2);
  EXPECT_EQ(view->Count(), 2);
}

TEST(ConfirmPurchaseDialogView, ContentsTakeTheLayoutOfTheirCountOrTheFirstWithAnError) {
  Engine::Runtime runtime;
  TestSupport::CapturedLog log;
  Engine::GameObject& object =
      ConfirmPurchaseDialogViewTemplate().Instantiate(runtime.CreateObject("Canvas"));
  auto* view = object.GetComponent<ConfirmPurchaseDialogView>();
  view->SetUp();
  auto entries = [&](const std::string& layout) {
    auto* found = object.GetTransform().Find(layout);
    int count = 0;
    for (int i = 0; found != nullptr && i < found->ChildCount(); ++i)
      count += found->GetChild(i).ChildCount();
    return count;
  };
  view->BuildContent({{Engine::Sprite("a"), "1"}, {Engine::Sprite("b"), "2"}});
  EXPECT_EQ(entries("layout1_"), 2);
  view->BuildContent({{Engine::Sprite("a"), "1"}});
  runtime.Step();  // the old entries go at the frame's end
  EXPECT_EQ(entries("layout1_"), 0);
  EXPECT_EQ(entries("layout0_"), 1);
  EXPECT_EQ(log.Count(Logging::LogLevelEnum::Error, "Confirm purchase item too much."), 0);
  std::vector<ConfirmPurchaseDialogContentDefine> many(5, {Engine::Sprite("x"), "9"});
  view->BuildContent(many);
  runtime.Step();
  EXPECT_EQ(log.Count(Logging::LogLevelEnum::Error, "Confirm purchase item too much."), 1);
  EXPECT_EQ(entries("layout0_"), 1);
}

}  // namespace
