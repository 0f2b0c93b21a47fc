// The shop's page list lays its rows out three to a line; the buy dialog lists a purchase's contents in the
// layout that has as many places.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/transform.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphics.h"
#include "framework/exceptions.h"
#include "network/records/store_records.h"
#include "shop/item_query_tip_view.h"
#include "shop/views/composite_store_content_view.h"
#include "shop/views/confirm_purchase_dialog_view.h"
#include "shop/views/store_content_view.h"
#include "shop/views/store_extension_content_view.h"
#include "support/captured_log.h"
#include "ui/tips/item_explanation_tip_view.h"
#include "ui/tips/item_tip_presenters.h"
#include "ui/widgets/ui_button_view.h"

namespace {

using namespace GameLogic::IAPSystem;

// Type 1 shows the premium as a bare number, type 0 as "+N%" with the badge hidden when N is 0.
// Types 2 and 7 touch neither the text nor the badge.
TEST(StoreContentView, TheBadgeShowsThePremiumByPromoTypeAndOtherTypesKeepWhatItShowed) {
  Engine::Runtime runtime;
  Engine::GameObject& object = StoreContentViewTemplate().Instantiate(runtime.CreateObject("Canvas"));
  auto* row = object.GetComponent<StoreContentView>();
  row->SetUp();
  const auto& parts = row->GetParts();
  EXPECT_FALSE(parts.discountObject_->ActiveSelf()) << "hidden until a row says otherwise";
  struct Case {
    int promoType;
    float premium;
    const char* text;
    bool shown;
  };
  // Each case starts from the one before it, as a pooled row does.
  const Case cases[] = {{1, 120, "120", true}, {1, 1.5f, "1.5", true}, {0, 0, "+0%", false},
                        {0, 25, "+25%", true}, {2, 40, "+25%", true},  {7, 0, "+25%", true}};
  // The order of the cases matters. The fourth leaves "+25%" showing; type 2 with 40 and type 7
  // with 0 must then both still show "+25%", which proves they change nothing. Run alone, those
  // two would start from a hidden badge.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.promoType);
    GameNetwork::ItemObject item;
    item.PromoType = c.promoType;
    item.Premium = c.premium;
    row->SetDiscountAmount(item);
    EXPECT_EQ(parts.discountText_->GetText(), c.text);
    EXPECT_EQ(parts.discountObject_->ActiveSelf(), c.shown);
  }
  // Gift packs go through their own overload with the same rule for type 1. The text changes from
  // the "+25%" left by the loop to "300".
  GameNetwork::GiftPackItem pack;
  pack.PromoType = 1;
  pack.Premium = 300;
  row->SetDiscountAmount(pack);
  EXPECT_EQ(parts.discountText_->GetText(), "300");
  row->SetBuyButtonActive(false);
  EXPECT_FALSE(row->BuyButton().AcceptsClickActions());
  row->SetBuyButtonActive(true);
  EXPECT_TRUE(row->BuyButton().AcceptsClickActions());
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
  // Producing again replaces the rows: the count is 2, not 4 + 2.
  view->Produce(GameNetwork::StoreEnum::Diamond, 2);
  EXPECT_EQ(view->Count(), 2);
}

// layout0_ takes one content and layout1_ two, so the number of contents picks the layout. A count
// that fits no layout falls back to layout0_ and logs an error.
TEST(ConfirmPurchaseDialogView, ContentsTakeTheLayoutOfTheirCountOrTheFirstWithAnError) {
  Engine::Runtime runtime;
  TestSupport::CapturedLog log;
  Engine::GameObject& object =
      ConfirmPurchaseDialogViewTemplate().Instantiate(runtime.CreateObject("Canvas"));
  auto* view = object.GetComponent<ConfirmPurchaseDialogView>();
  view->SetUp();
  // Counts grandchildren: a layout's children are its places, and an entry hangs below a place.
  // Counting the children would give the number of places even with nothing in them. A layout that
  // is not found counts as 0.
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
  // Five contents log the error once and leave a single entry in layout0_, so the other four are
  // not shown there. The frame stepped after the build lets the entry of the previous build go
  // before the count.
  std::vector<ConfirmPurchaseDialogContentDefine> many(5, {Engine::Sprite("x"), "9"});
  view->BuildContent(many);
  runtime.Step();
  EXPECT_EQ(log.Count(Logging::LogLevelEnum::Error, "Confirm purchase item too much."), 1);
  EXPECT_EQ(entries("layout0_"), 1);
}

// Gift pages use another row type in one column at x 0, and their height is the plain product of
// rows and row height. Both the GiftPackage and the Cloth page are laid out this way.
TEST(CompositeStoreContentView, GiftRowsFillOneColumnAndTheirStatusShowsOnTheRow) {
  Engine::Runtime runtime;
  Engine::GameObject& object =
      CompositeStoreContentViewTemplate().Instantiate(runtime.CreateObject("Canvas"));
  auto* view = object.GetComponent<CompositeStoreContentView>();
  view->SetUp();
  auto* content = dynamic_cast<Engine::RectTransform*>(&*object.GetTransform().Find("contentRect_"));
  ASSERT_NE(content, nullptr);
  // Asked of the view instead of written as a number, so the expected positions follow the row's
  // own height. Row 3, for instance, is expected at -3 * h.
  const float h = view->GetGiftRowHeight();
  for (auto page : {GameNetwork::StoreEnum::GiftPackage, GameNetwork::StoreEnum::Cloth}) {
    view->Produce(page, 4);
    ASSERT_EQ(view->Count(), 4);
    EXPECT_EQ(content->SizeDelta().y, 4 * h);
    for (int i = 0; i < 4; ++i) {
      auto& row = view->GetByIndex(i).GetGameObject();
      EXPECT_EQ(row.Name(), "StoreExtensionContentView" + std::to_string(i));
      EXPECT_EQ(row.GetTransform().LocalPosition().x, 0.0f);
      EXPECT_EQ(row.GetTransform().LocalPosition().y, -static_cast<float>(i) * h);
    }
  }
  // The grid keeps 300 for an empty page; the column has no such least height.
  view->Produce(GameNetwork::StoreEnum::GiftPackage, 0);
  EXPECT_EQ(content->SizeDelta().y, 0.0f) << "a column of nothing has no height";
  view->Produce(GameNetwork::StoreEnum::GiftPackage, 1);
  // Only the period and the remaining amount are filled in. With the rest left at its defaults the
  // buy button comes out off, with its mask showing.
  StoreExtensionContentViewStatus status;
  status.limitedPeriod = true;
  status.limitedMessage = "2d 3h";
  status.isRemainActive = true;
  status.remainAmount = 4;
  view->SetExtensionContentViewStatus(0, status);
  // The view hands rows out as their common base, so the gift parts need a cast. The reference
  // form throws if the row is of another type, where a pointer would give null.
  auto& row = dynamic_cast<StoreExtensionContentView&>(view->GetByIndex(0));
  const auto& parts = row.GetExtensionParts();
  EXPECT_TRUE(parts.messageObject->ActiveSelf());
  EXPECT_EQ(parts.message->GetText(), "2d 3h");
  EXPECT_TRUE(parts.remainObject->ActiveSelf());
  EXPECT_EQ(parts.remainCount->GetText(), "4");
  EXPECT_TRUE(parts.buttonMask->ActiveSelf()) << "the button is off";
  EXPECT_FALSE(row.BuyButton().AcceptsClickActions());
  // The mask and the button move in opposite directions: switching the button on hides the mask.
  view->SetExtensionPurchaseButtonActive(0, true);
  EXPECT_FALSE(parts.buttonMask->ActiveSelf());
  EXPECT_TRUE(row.BuyButton().AcceptsClickActions());
  view->SetExtensionContentRemainTime(0, "1d 0h");
  EXPECT_EQ(parts.message->GetText(), "1d 0h");
  // Past the rows is an error, not a read past the list.
  EXPECT_THROW(view->GetByIndex(1), GameFramework::ArgumentOutOfRangeException);
  // Rows of the grid are no gift rows.
  view->Produce(GameNetwork::StoreEnum::Coin, 1);
  // Index 0 exists here, so the exception is about the kind of row and not about the index; it is
  // also a different type from the one thrown for an index past the rows.
  EXPECT_THROW(view->SetExtensionPurchaseButtonActive(0, true), GameFramework::ArgumentException);
}

// The presenter is driven the way a caller would use it, and the results are read from the view,
// so what is tested is the passing on from one to the other.
TEST(ItemExplanationTipView, ShowsWhatItIsToldAndItsPresentersConfirmHidesItSayingYes) {
  Engine::Runtime runtime;
  auto* view = GameUI::ItemExplanationTipViewTemplate().InstantiateAs<GameUI::ItemExplanationTipView>(
      runtime.CreateObject("Canvas"));
  view->SetUp();
  EXPECT_FALSE(view->IsActive()) << "hidden after set-up";
  // The pointer has an empty owner, so it does not delete the view, which belongs to the runtime's
  // object. That also means it does not keep the view alive: the runtime has to outlive the
  // presenter, as it does here by being declared first.
  GameUI::ItemExplanationTipViewPresenter presenter(
      std::shared_ptr<GameUI::IItemExplanationTipView>(std::shared_ptr<void>(), view));
  presenter.SetUp();
  presenter.SetTitle("Cheese");
  presenter.SetDescription("Hot");
  presenter.SetItemSprite(Engine::Sprite("cheese"));
  presenter.Show();
  EXPECT_TRUE(view->IsActive());
  EXPECT_EQ(view->GetTitle(), "Cheese");
  EXPECT_EQ(view->GetDescription(), "Hot");
  EXPECT_EQ(view->GetItemSprite().Name(), "cheese");
  presenter.ClearContents();
  EXPECT_EQ(view->GetTitle(), "");
  EXPECT_EQ(view->GetDescription(), "");
  // The click goes through the event system to the real button instead of calling the presenter,
  // so the link from button to hiding is covered too.
  runtime.Extension<Engine::UI::EventSystem>().Click(*view->GetGameObject().FindChild("confirmButton_"));
  EXPECT_FALSE(view->IsActive());
}

// The subtitle is switched off and then on, so both results come from the calls and neither rests
// on how the template starts out.
TEST(ItemQueryTipView, ShowsThePaymentPictureAndTheSubtitleAsTold) {
  Engine::Runtime runtime;
  auto* view = ItemQueryTipViewTemplate().InstantiateAs<ItemQueryTipView>(runtime.CreateObject("Canvas"));
  view->SetUp();
  view->SetPaymentSprite(Engine::Sprite("diamond"));
  view->SetSubTitleActive(false);
  EXPECT_EQ(
      view->GetGameObject().FindChild("paymentImage_")->GetComponent<Engine::UI::Image>()->GetSprite().Name(),
      "diamond");
  EXPECT_FALSE(view->GetGameObject().FindChild("subTitle_")->ActiveSelf());
  view->SetSubTitleActive(true);
  EXPECT_TRUE(view->GetGameObject().FindChild("subTitle_")->ActiveSelf());
}

}  // namespace
