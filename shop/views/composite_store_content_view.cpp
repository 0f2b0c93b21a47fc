/*
 * Lays out a shop page's rows inside one content rectangle and hands them out by index. Produce
 * clears the old rows, sizes the rectangle and makes the new ones, either three to a line or, for
 * gift packages and clothes, one below the other. PlaceRow_ appends each to rows_, so the order of
 * creation is the index that GetByIndex and the gift-row setters use. SetUpHook_ has to run before
 * Produce, since it measures the sizes the layout multiplies.
 */
#include "shop/views/composite_store_content_view.h"

#include <fmt/format.h>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/graphics.h"
#include "framework/exceptions.h"
#include "framework/toolkit/object_checker.h"
#include "shop/views/store_content_view.h"
#include "shop/views/store_extension_content_view.h"

namespace GameLogic::IAPSystem {

namespace {
// The x offset in Produce centres the middle of three columns, so another number here needs
// another offset there.
constexpr int kColumns = 3;
}

// The templates serve only as measures and are switched off afterwards; the rows come from the
// object templates in parts_.
void CompositeStoreContentView::SetUpHook_() {
  GameFramework::ObjectChecker::CheckNull(rectTransform_);
  GameFramework::ObjectChecker::CheckNull(parts_.productTemplate);
  GameFramework::ObjectChecker::CheckNull(parts_.contentRect);
  GameFramework::ObjectChecker::CheckNull(parts_.giftTemplate);
  GameFramework::ObjectChecker::CheckNull(parts_.drawTemplate);
  GameFramework::ObjectChecker::CheckNull(parts_.slogan);
  productHeight_ = parts_.productTemplate->SizeDelta().y;
  productWidth_ = parts_.productTemplate->SizeDelta().x;
  giftHeight_ = parts_.giftTemplate->SizeDelta().y;
  drawHeight_ = parts_.drawTemplate->SizeDelta().y;
  parts_.productTemplate->GetGameObject().SetActive(false);
  parts_.giftTemplate->GetGameObject().SetActive(false);
  parts_.drawTemplate->GetGameObject().SetActive(false);
  Hide();
}

void CompositeStoreContentView::Produce(GameNetwork::StoreEnum store, int counts) {
  if (store == GameNetwork::StoreEnum::GiftPackage || store == GameNetwork::StoreEnum::Cloth) {
    ProduceContents_(counts, giftHeight_);
    return;
  }
  // Emptying rows_ first makes the new rows count from 0 again.
  ReturnAllContent();
  // Truncating division: an empty page still takes one row's height.
  const int lines = static_cast<int>(static_cast<float>(counts - 1) / static_cast<float>(kColumns)) + 1;
  const Engine::Vector2 size = parts_.contentRect->SizeDelta();
  // 7 rows give 6 / 3 + 1 = 3 lines, 900 high with a product height of 300; 6 rows give 2 lines,
  // as 5 / 3 truncates to 1.
  parts_.contentRect->SetSizeDelta({size.x, static_cast<float>(lines) * productHeight_});
  for (int i = 0; i < counts; ++i) {
    Engine::GameObject& row = parts_.storeContentView.Instantiate(parts_.contentRect->GetGameObject());
    row.SetName(fmt::format("StoreContentView{}", i));
    auto* view = row.GetComponent<StoreContentView>();
    GameFramework::ObjectChecker::CheckNull(view);
    // The integer division picks the line and the remainder the column. With 240 by 300 products,
    // row 4 lies at x = 240 - 240 = 0 and y = -300: middle column, second line. Negative y runs
    // downwards.
    PlaceRow_(*view, static_cast<float>(i % kColumns) * productWidth_ - productWidth_,
              -static_cast<float>(i / kColumns) * productHeight_);
  }
}

// One row per line at x 0. Four rows of height 200 need 800, the last at y -600; with no rows the
// height is 0, unlike the grid.
void CompositeStoreContentView::ProduceContents_(int counts, float elementHeight) {
  ReturnAllContent();
  const Engine::Vector2 size = parts_.contentRect->SizeDelta();
  parts_.contentRect->SetSizeDelta({size.x, static_cast<float>(counts) * elementHeight});
  for (int i = 0; i < counts; ++i) {
    Engine::GameObject& row =
        parts_.storeExtensionContentView.Instantiate(parts_.contentRect->GetGameObject());
    row.SetName(fmt::format("StoreExtensionContentView{}", i));
    auto* view = row.GetComponent<StoreExtensionContentView>();
    GameFramework::ObjectChecker::CheckNull(view);
    PlaceRow_(*view, 0.0f, -static_cast<float>(i) * elementHeight);
  }
}

// Position and scale are set explicitly so that nothing from the template carries over. SetUp runs
// before the row enters rows_, so GetByIndex never returns one that is not set up.
void CompositeStoreContentView::PlaceRow_(StoreContentView& row, float x, float y) {
  row.GetGameObject().GetTransform().SetLocalPosition({x, y, 0.0f});
  row.GetGameObject().GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
  row.SetUp();
  rows_.emplace_back(&row);
}

void CompositeStoreContentView::Open() {
  // Moves the content back to y 0 and keeps x, so a list left scrolled does not pass its offset on
  // to the next page.
  parts_.contentRect->SetAnchoredPosition({parts_.contentRect->AnchoredPosition().x, 0.0f});
  Show();
}

void CompositeStoreContentView::SetSlogan(const std::string& slogan) { parts_.slogan->SetText(slogan); }

// The reference is good only until the next Produce, which destroys the rows. An index outside the
// present rows throws instead of reading past the vector.
StoreContentView& CompositeStoreContentView::GetByIndex(int index) {
  if (index < 0 || index >= Count()) {
    throw GameFramework::ArgumentOutOfRangeException(
        fmt::format("index: {} of {} shop rows", index, Count()));
  }
  return *rows_[static_cast<std::size_t>(index)].Get();
}

// Grid rows are plain StoreContentView objects, so the cast gives null for them and this throws.
// Only pages built by ProduceContents_ have rows that pass.
StoreExtensionContentView& CompositeStoreContentView::GiftRow_(int index) {
  auto* row = dynamic_cast<StoreExtensionContentView*>(&GetByIndex(index));
  if (!row) throw GameFramework::ArgumentException(fmt::format("shop row {} is no gift row", index));
  return *row;
}

// Sets all the changeable parts of a gift row in one go, so none keeps a value from an earlier
// status.
void CompositeStoreContentView::SetExtensionContentViewStatus(int index,
                                                              const StoreExtensionContentViewStatus& status) {
  StoreExtensionContentView& row = GiftRow_(index);
  row.SetMessageObjectActive(status.limitedPeriod);
  row.SetButtonActive(status.isButtonActive);
  row.SetMessage(status.limitedMessage);
  row.SetRemainAmount(status.remainAmount);
  row.SetRemainObjectActive(status.isRemainActive);
}

void CompositeStoreContentView::SetExtensionContentRemainTime(int index, const std::string& text) {
  // Writes the same message text as SetExtensionContentViewStatus, so whichever is called later is
  // what shows.
  GiftRow_(index).SetMessage(text);
}

void CompositeStoreContentView::SetExtensionPurchaseButtonActive(int index, bool active) {
  GiftRow_(index).SetButtonActive(active);
}

void CompositeStoreContentView::ReturnAllContent() {
  for (auto& row : rows_) {
    // A row's object may already be gone, in which case Get gives null and there is nothing left
    // to destroy.
    if (auto* view = row.Get()) view->GetGameObject().Destroy();
  }
  rows_.clear();
}

// Builds the view's object tree in code. The rectangle and the parts are handed over before any
// set-up, because SetUpHook_ checks each of them for null.
Engine::ObjectTemplate CompositeStoreContentViewTemplate() {
  return Engine::ObjectTemplate("CompositeStoreContentView", [](Engine::GameObject& object) {
    auto* view = object.AddComponent<CompositeStoreContentView>();
    view->SetRectTransform(object.AddComponent<Engine::RectTransform>());
    CompositeStoreContentView::Parts parts;
    parts.storeContentView = StoreContentViewTemplate();
    parts.storeExtensionContentView = StoreExtensionContentViewTemplate();
    parts.slogan = object.CreateChild("slogan_").AddComponent<Engine::UI::Text>();
    parts.productTemplate = object.CreateChild("productTemplate_").AddComponent<Engine::RectTransform>();
    // Three products of 240 fill the content's width of 720, the same width as one gift or draw
    // template.
    parts.productTemplate->SetSizeDelta({240.0f, 300.0f});
    parts.giftTemplate = object.CreateChild("giftTemplate_").AddComponent<Engine::RectTransform>();
    parts.giftTemplate->SetSizeDelta({720.0f, 200.0f});
    parts.drawTemplate = object.CreateChild("drawTemplate_").AddComponent<Engine::RectTransform>();
    parts.drawTemplate->SetSizeDelta({720.0f, 260.0f});
    parts.contentRect = object.CreateChild("contentRect_").AddComponent<Engine::RectTransform>();
    // Only the width lasts: Produce keeps x and replaces the height for each page.
    parts.contentRect->SetSizeDelta({720.0f, 300.0f});
    view->SetParts(std::move(parts));
  });
}

}  // namespace GameLogic::IAPSystem
