/*
 * Fills, shows and answers the clicks of the purchase dialog. The template builds the objects and
 * hands their pointers to the view, which checks them at setup and starts hidden. The presenter
 * then passes title, price and contents through to the view, and its SetUp ties the two buttons to
 * their actions. The contents are rebuilt on each BuildContent call, as entries placed under the
 * anchors of one of several layouts.
 */
#include "shop/views/confirm_purchase_dialog_view.h"

#include <string>

#include "engine/container/factory.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/graphics.h"
#include "framework/audio/audio_clips.h"
#include "framework/audio/audio_players.h"
#include "framework/logging/game_logger.h"
#include "framework/toolkit/object_checker.h"
#include "ui/widgets/ui_button_view.h"

namespace GameLogic::IAPSystem {

using GameFramework::ObjectChecker;
using GameFramework::Audio::SoundClip;

namespace {
// Layout k gets k + 1 anchors, so raising this by one lets the dialog list one more entry.
constexpr int kLayouts = 4;  // layouts of one to four entries
}

// Unlike the dialog, an entry shows itself at setup: it is made only when there is something to
// list.
void ConfirmPurchaseDialogContentView::SetUpHook_() {
  ObjectChecker::CheckNull(itemImage_);
  ObjectChecker::CheckNull(itemAmount_);
  Show();
}

void ConfirmPurchaseDialogContentView::SetItemSprite(const Engine::Sprite& sprite) {
  itemImage_->SetSprite(sprite);
}
void ConfirmPurchaseDialogContentView::SetItemAmount(const std::string& amount) {
  itemAmount_->SetText(amount);
}

void ConfirmPurchaseDialogView::SetUpHook_() {
  ObjectChecker::CheckNull(rectTransform_);
  ObjectChecker::CheckNull(parts_.title);
  ObjectChecker::CheckNull(parts_.confirmButton);
  ObjectChecker::CheckNull(parts_.cancelButton);
  ObjectChecker::CheckNull(parts_.currencyImage);
  ObjectChecker::CheckNull(parts_.currencyText);
  parts_.confirmButton->SetUp();
  parts_.cancelButton->SetUp();
  Hide();
}

Engine::Subscription ConfirmPurchaseDialogView::RegisterOnClickConfirmButton(std::function<void()> action) {
  return parts_.confirmButton->RegisterOnClick(std::move(action));
}

Engine::Subscription ConfirmPurchaseDialogView::RegisterOnClickCancelButton(std::function<void()> action) {
  return parts_.cancelButton->RegisterOnClick(std::move(action));
}

void ConfirmPurchaseDialogView::SetTitle(const std::string& title) { parts_.title->SetText(title); }
void ConfirmPurchaseDialogView::SetCurrencySprite(const Engine::Sprite& sprite) {
  parts_.currencyImage->SetSprite(sprite);
}
void ConfirmPurchaseDialogView::SetCurrencyAmount(const std::string& amount) {
  parts_.currencyText->SetText(amount);
}

// Picks the layout whose anchor count equals the number of contents: three contents take
// "layout2_", with its three anchors. The contents then fill the anchors in order.
void ConfirmPurchaseDialogView::BuildContent(
    const std::vector<ConfirmPurchaseDialogContentDefine>& contents) {
  // Every layout is cleared, not just the one about to be filled, since the previous call may have
  // used another.
  for (const auto& layout : parts_.layouts) {
    for (Engine::Transform* anchor : layout.ContentAnchors) {
      // Counting down keeps the remaining indices valid whether a destroyed child leaves its
      // parent at once or later.
      for (int i = anchor->ChildCount() - 1; i >= 0; --i) anchor->GetChild(i).GetGameObject().Destroy();
    }
  }
  // The fallback below takes front(), which needs at least one layout.
  if (parts_.layouts.empty()) return;
  const std::vector<Engine::Transform*>* layout = nullptr;
  for (const auto& candidate : parts_.layouts) {
    if (candidate.ContentAnchors.size() == contents.size()) {
      layout = &candidate.ContentAnchors;
      break;
    }
  }
  // With the template's four layouts, five contents end up here and only the first is listed, as
  // the first layout has one anchor. An empty list comes here too, and places nothing.
  if (layout == nullptr) {
    Logging::GameLogger::Log(Logging::LogLevelEnum::Error, "Confirm purchase item too much.");
    layout = &parts_.layouts.front().ContentAnchors;
  }
  // Both bounds matter: after the fallback the layout can have fewer anchors than there are
  // contents.
  for (std::size_t i = 0; i < contents.size() && i < layout->size(); ++i) {
    Engine::GameObject& entry = parts_.contentTemplate.Instantiate((*layout)[i]->GetGameObject());
    // A local scale of one leaves the entry sized by its anchor's scale alone.
    entry.GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
    auto* view = entry.GetComponent<ConfirmPurchaseDialogContentView>();
    ObjectChecker::CheckNull(view);
    view->SetUp();
    view->SetItemSprite(contents[i].ItemSprite);
    view->SetItemAmount(contents[i].ItemDescription);
  }
}

void ConfirmPurchaseDialogView::PlayShowSound() {
  if (gameSoundPlayer_) gameSoundPlayer_->Play(SoundClip::ScaleUI);
}
void ConfirmPurchaseDialogView::PlayHideSound() {
  if (gameSoundPlayer_) gameSoundPlayer_->Play(SoundClip::No);
}
void ConfirmPurchaseDialogView::PlayBestYesSound() {
  if (gameSoundPlayer_) gameSoundPlayer_->Play(SoundClip::BestYes);
}

Engine::ObjectTemplate ConfirmPurchaseDialogViewTemplate() {
  return Engine::ObjectTemplate("ConfirmPurchaseDialogView", [](Engine::GameObject& object) {
    auto* view = object.AddComponent<ConfirmPurchaseDialogView>();
    view->SetRectTransform(object.AddComponent<Engine::RectTransform>());
    ConfirmPurchaseDialogView::Parts parts;
    parts.title = object.CreateChild("title_").AddComponent<Engine::UI::Text>();
    for (int k = 0; k < kLayouts; ++k) {
      Engine::GameObject& layout = object.CreateChild("layout" + std::to_string(k) + "_");
      std::vector<Engine::Transform*> anchors;
      for (int i = 0; i <= k; ++i) {
        anchors.push_back(&layout.CreateChild("anchor" + std::to_string(i)).GetTransform());
      }
      parts.layouts.push_back({std::move(anchors)});
    }
    parts.currencyImage = object.CreateChild("currencyImage_").AddComponent<Engine::UI::Image>();
    parts.currencyText = object.CreateChild("currencyText_").AddComponent<Engine::UI::Text>();
    parts.confirmButton = GameUI::CreateUIButton(object, "confirmButton_");
    parts.cancelButton = GameUI::CreateUIButton(object, "cancelButton_");
    parts.contentTemplate =
        Engine::ObjectTemplate("ConfirmPurchaseDialogContentView", [](Engine::GameObject& entry) {
          auto* content = entry.AddComponent<ConfirmPurchaseDialogContentView>();
          content->SetRectTransform(entry.AddComponent<Engine::RectTransform>());
          content->SetParts(entry.CreateChild("itemImage_").AddComponent<Engine::UI::Image>(),
                            entry.CreateChild("itemAmount_").AddComponent<Engine::UI::Text>());
        });
    view->SetParts(std::move(parts));
  });
}

ConfirmPurchaseDialogPresenter::ConfirmPurchaseDialogPresenter(
    std::shared_ptr<IConfirmPurchaseDialogView> view)
    : view_(Engine::ComponentHandle<IConfirmPurchaseDialogView>::From(std::move(view))) {}

// Both handlers capture this presenter, and their subscriptions are kept in its members.
// Confirming does not hide the dialog here; that is left to the registered action.
void ConfirmPurchaseDialogPresenter::SetUp() {
  cancelSubscription_ = view_->RegisterOnClickCancelButton([this] {
    view_->Hide();
    view_->PlayHideSound();
  });
  confirmSubscription_ = view_->RegisterOnClickConfirmButton([this] {
    view_->PlayBestYesSound();
    // Reading the member at the click lets an action registered after SetUp take effect. Calling a
    // copy keeps the running closure alive even if it registers a new action, which would
    // overwrite onConfirm_.
    auto action = onConfirm_;
    action();
  });
}

void ConfirmPurchaseDialogPresenter::Show() {
  view_->Show();
  view_->PlayShowSound();
}

ENGINE_DI_FACTORY(ConfirmPurchaseDialogPresenter)

}  // namespace GameLogic::IAPSystem
