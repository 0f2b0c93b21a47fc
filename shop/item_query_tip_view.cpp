/*
 * Shows the buy question and passes its button clicks on to the registered listeners. The template
 * builds the object tree and hands the parts to the view; the set-up hook then wires the two
 * buttons and hides the dialog. Texts, picture and subtitle go through setters that skip a missing
 * part.
 */
#include "shop/item_query_tip_view.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/graphics.h"
#include "engine/ui/hit_test.h"
#include "framework/audio/audio_players.h"
#include "ui/widgets/ui_button_view.h"

namespace GameLogic::IAPSystem {

namespace {
// A view without this text keeps working: the write is dropped.
void Write(Engine::UI::Text* text, const std::string& value) {
  if (text != nullptr) text->SetText(value);
}
}  // namespace

void ItemQueryTipView::SetQueryTitle(const std::string& title) { Write(parts_.queryTitle, title); }
void ItemQueryTipView::SetItemTitle(const std::string& itemName) { Write(parts_.itemTitle, itemName); }
void ItemQueryTipView::SetConsumptionTitle(const std::string& consumption) {
  Write(parts_.consumptionTitle, consumption);
}

void ItemQueryTipView::SetPaymentSprite(const Engine::Sprite& sprite) {
  if (parts_.paymentImage != nullptr) parts_.paymentImage->SetSprite(sprite);
}

void ItemQueryTipView::SetSubTitleActive(bool active) {
  if (parts_.subTitle != nullptr) parts_.subTitle->SetActive(active);
}

// Silent until SetGameSoundPlayer has supplied a player; the template does not do so.
void ItemQueryTipView::Play_(GameFramework::Audio::SoundClip clip) {
  if (gameSoundPlayer_) gameSoundPlayer_->Play(clip);
}

void ItemQueryTipView::PlayClickCancelButtonSound() { Play_(GameFramework::Audio::SoundClip::No); }
void ItemQueryTipView::PlayClickConfirmButtonSound() { Play_(GameFramework::Audio::SoundClip::BestYes); }
void ItemQueryTipView::PlayOpenWindowSound() { Play_(GameFramework::Audio::SoundClip::ScaleUI); }

void ItemQueryTipView::SetUpHook_() {
  if (parts_.confirmBtn != nullptr) {
    parts_.confirmBtn->SetUp();
    // The lambda looks up the listener at the click, so a presenter may register after the set-up.
    confirmSubscription_ = parts_.confirmBtn->RegisterOnClick([this] { onConfirm_(); });
  }
  if (parts_.cancelBtn != nullptr) {
    parts_.cancelBtn->SetUp();
    cancelSubscription_ = parts_.cancelBtn->RegisterOnClick([this] { onCancel_(); });
  }
  Hide();
}

Engine::ObjectTemplate ItemQueryTipViewTemplate() {
  return Engine::ObjectTemplate("ItemQueryTipView", [](Engine::GameObject& object) {
    auto* view = object.AddComponent<ItemQueryTipView>();
    view->SetRectTransform(object.AddComponent<Engine::RectTransform>());
    Engine::UI::MakeCover(object);  // a modal dialog: its backdrop takes the touches around it
    ItemQueryTipView::Parts parts;
    parts.queryTitle = object.CreateChild("queryTitle_").AddComponent<Engine::UI::Text>();
    parts.itemTitle = object.CreateChild("itemTitle_").AddComponent<Engine::UI::Text>();
    parts.consumptionTitle = object.CreateChild("itemPrice_").AddComponent<Engine::UI::Text>();
    parts.paymentImage = object.CreateChild("paymentImage_").AddComponent<Engine::UI::Image>();
    // Kept as a whole object instead of a text, since it is only switched on and off.
    parts.subTitle = &object.CreateChild("subTitle_");
    parts.confirmBtn = GameUI::CreateUIButton<GameUI::UIButtonView>(object, "confirmBtn_");
    parts.cancelBtn = GameUI::CreateUIButton<GameUI::UIButtonView>(object, "cancelBtn_");
    // Has to come before the view's set-up: the hook wires only the buttons it finds in the parts
    // and would skip both without them.
    view->SetParts(parts);
  });
}

}  // namespace GameLogic::IAPSystem
