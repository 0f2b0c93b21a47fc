/*
 * Builds the download confirmation dialog and connects its button and capacity text to the code
 * that uses them. The template creates the object tree and hands the parts to the view, SetUpHook_
 * checks and prepares them, and afterwards callers set the text and listen for the click.
 */
#include "network/login/download_confirm.h"

#include "engine/container/factory.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/graphics.h"
#include "engine/ui/hit_test.h"
#include "framework/toolkit/object_checker.h"
#include "ui/widgets/ui_button_view.h"

namespace GameNetwork {

using GameFramework::ObjectChecker;

void DownloadConfirmView::SetParts(GameUI::UIButtonView* downloadButton,
                                   Engine::UI::Text* downloadCapacityText) {
  downloadButton_ = downloadButton;
  downloadCapacityText_ = downloadCapacityText;
}

// Needs SetRectTransform and SetParts to have run, as the template does, because all three
// pointers are checked before first use.
void DownloadConfirmView::SetUpHook_() {
  ObjectChecker::CheckNull(rectTransform_);
  ObjectChecker::CheckNull(downloadButton_);
  ObjectChecker::CheckNull(downloadCapacityText_);
  downloadButton_->SetUp();
  // The dialog starts hidden and waits for a Show.
  Hide();
}

// The subscription goes to the caller; the view keeps no copy.
Engine::Subscription DownloadConfirmView::RegisterOnDownloadButtonClickEvent(std::function<void()> action) {
  return downloadButton_->RegisterOnClick(std::move(action));
}

void DownloadConfirmView::SetDownloadCapacityText(const std::string& text) {
  downloadCapacityText_->SetText(text);
}

Engine::ObjectTemplate DownloadConfirmViewTemplate() {
  return Engine::ObjectTemplate("DownloadConfirmView", [](Engine::GameObject& root) {
    auto* view = root.AddComponent<DownloadConfirmView>();
    view->SetRectTransform(root.AddComponent<Engine::RectTransform>());
    Engine::UI::MakeCover(root);  // a modal dialog: its backdrop takes the touches around it
    view->SetParts(GameUI::CreateUIButton<GameUI::UIButtonView>(root, "downloadButton_"),
                   root.CreateChild("downloadCapacityText_").AddComponent<Engine::UI::Text>());
  });
}

ENGINE_DI_FACTORY(DownloadConfirmPresenter)

}  // namespace GameNetwork
