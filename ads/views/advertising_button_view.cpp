/*
 * Switches and fills the parts of an ad button, and builds those parts under a given object. The
 * builder creates the children, hides the three containers and hands the view its pointers in a
 * single SetParts call; until then every setter finds null and does nothing. Text and visibility
 * are set separately, so giving a label its text does not reveal it.
 */
#include "ads/views/advertising_button_view.h"

#include "engine/core/game_object.h"
#include "engine/ui/graphics.h"
#include "engine/ui/selectables.h"

namespace GameLogic::AdsSystem {

void AdvertisingButtonView::SetMaskActive(bool active) {
  if (parts_.maskObject_) parts_.maskObject_->SetActive(active);
}
void AdvertisingButtonView::SetTimeText(const std::string& text) {
  if (parts_.timeText_) parts_.timeText_->SetText(text);
}
void AdvertisingButtonView::SetTimeActive(bool active) {
  if (parts_.timeObject_) parts_.timeObject_->SetActive(active);
}
void AdvertisingButtonView::SetResetTimeText(const std::string& text) {
  if (parts_.resetTimeText_) parts_.resetTimeText_->SetText(text);
}
void AdvertisingButtonView::SetResetTimeActive(bool active) {
  if (parts_.resetTimeObject_) parts_.resetTimeObject_->SetActive(active);
}

AdvertisingButtonView* BuildAdvertisingButtonView(Engine::GameObject& object) {
  object.AddComponent<Engine::UI::Button>();
  object.AddComponent<Engine::UI::Image>();
  auto* view = object.AddComponent<AdvertisingButtonView>();
  AdvertisingButtonView::Parts parts;
  parts.maskObject_ = &object.CreateChild("maskObject_");
  parts.maskObject_->AddComponent<Engine::UI::Image>();
  parts.timeObject_ = &object.CreateChild("timeObject_");
  parts.timeText_ = parts.timeObject_->CreateChild("timeText_").AddComponent<Engine::UI::Text>();
  parts.resetTimeObject_ = &object.CreateChild("resetTimeObject_");
  parts.resetTimeText_ =
      parts.resetTimeObject_->CreateChild("resetTimeText_").AddComponent<Engine::UI::Text>();
  // The two text objects are left alone here, because the setters switch the containers above them
  // and never the texts themselves.
  for (Engine::GameObject* part : {parts.maskObject_, parts.timeObject_, parts.resetTimeObject_}) {
    part->SetActive(false);
  }
  view->SetParts(parts);
  return view;
}

}  // namespace GameLogic::AdsSystem
