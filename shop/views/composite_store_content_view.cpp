#include "shop/views/composite_store_content_view.h"

#include <fmt/format.h>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/graphics.h"
#include "framework/toolkit/object_checker.h"
#include "shop/views/store_content_view.h"

namespace GameLogic::IAPSystem {

namespace {
constexpr int kColumns = 3;
}

void CompositeStoreContentView::SetUpHook_() {
  GameFramework::ObjectChecker::CheckNull(rectTransform_);
  GameFramework::ObjectChecker::CheckNull(parts_.productTemplate);
  GameFramework::ObjectChecker::CheckNull(parts_.contentRect);
  GameFramework::ObjectChecker::CheckNull(parts_.slogan);
  productHeight_ = parts_.productTemplate->SizeDelta().y;
  productWidth_ = parts_.productTemplate->SizeDelta().x;
  parts_.productTemplate->GetGameObject().SetActive(false);
  Hide();
}

void CompositeStoreContentView::Produce(GameNetwork::StoreEnum, int counts) {
  ReturnAllContent();
  // Truncating division: an empty page still takes one row's height.
  const int lines = (counts - 1) / kColumns + 1;
  const Engine::Vector2 size = parts_.contentRect->SizeDelta();
  parts_.contentRect->SetSizeDelta({size.x, static_cast<float>(lines) * productHeight_});
  for (int i = 0; i < counts; ++i) {
    Engine::GameObject& row = parts_.storeContentView.Instantiate(parts_.contentRect->GetGameObject());
    row.SetName(fmt::format("StoreContentView{}", i));
    auto* view = row.GetComponent<StoreContentView>();
    GameFramework::ObjectChecker::CheckNull(view);
    const float x = static_cast<float>(i % kColumns) * productWidth_ - productWidth_;
    const float y = -static_cast<float>(i / kColumns) * productHeight_;
    row.GetTransform().SetLocalPosition({x, y, 0.0f});
    row.GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
    view->SetUp();
    rows_.emplace_back(view);
  }
}

void CompositeStoreContentView::Open() {
  parts_.contentRect->SetAnchoredPosition({parts_.contentRect->AnchoredPosition().x, 0.0f});
  Show();
}

void CompositeStoreContentView::SetSlogan(const std::string& slogan) { parts_.slogan->SetText(slogan); }

StoreContentView& CompositeStoreContentView::GetByIndex(int index) {
  return *rows_.at(static_cast<std::size_t>(index)).Get();
}

void CompositeStoreContentView::ReturnAllContent() {
  for (auto& row : rows_) {
    if (auto* view = row.Get()) view->GetGameObject().Destroy();
  }
  rows_.clear();
}

Engine::ObjectTemplate CompositeStoreContentViewTemplate() {
  return Engine::ObjectTemplate("CompositeStoreContentView", [](Engine::GameObject& object) {
    auto* view = object.AddComponent<CompositeStoreContentView>();
    view->SetRectTransform(object.AddComponent<Engine::RectTransform>());
    CompositeStoreContentView::Parts parts;
    parts.storeContentView = StoreContentViewTemplate();
    parts.slogan = object.CreateChild("slogan_").AddComponent<Engine::UI::Text>();
    parts.productTemplate = object.CreateChild("productTemplate_").AddComponent<Engine::RectTransform>();
    parts.productTemplate->SetSizeDelta({240.0f, 300.0f});
    parts.contentRect = object.CreateChild("contentRect_").AddComponent<Engine::RectTransform>();
    parts.contentRect->SetSizeDelta({720.0f, 300.0f});
    view->SetParts(std::move(parts));
  });
}

}  // namespace GameLogic::IAPSystem
