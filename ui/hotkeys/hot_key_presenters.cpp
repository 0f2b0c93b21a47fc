/*
 * Connects the hot-key views to their actions: the opener shows the panel, the back button hides
 * it, and the scene's commands become its buttons.
 */
#include "ui/hotkeys/hot_key_presenters.h"

#include "engine/container/factory.h"
#include "ui/hotkeys/hot_key_commands.h"
#include "ui/hotkeys/hot_key_views.h"

namespace GameUI {

HotKeyButtonPresenter::HotKeyButtonPresenter(std::shared_ptr<IHotKeyButtonView> hotKeyButtonView,
                                             std::shared_ptr<HotKeyUIView> hotKeyUiView)
    : hotKeyButtonView_(std::move(hotKeyButtonView)), hotKeyUiView_(std::move(hotKeyUiView)) {}

void HotKeyButtonPresenter::SetUp() {
  hotKeyButtonView_->SetUp();
  // The inert opener drops this action, so no click on it shows the panel.
  hotKeyButtonView_->RegisterOnClick([view = hotKeyUiView_.get()] { view->Show(); });
}

HotKeyPanelPresenter::HotKeyPanelPresenter(std::shared_ptr<HotKeyUIView> hotKeyUiView,
                                           std::shared_ptr<IHotKeyCommandSet> commands)
    : hotKeyUiView_(std::move(hotKeyUiView)), commands_(std::move(commands)) {}

void HotKeyPanelPresenter::SetUp() {
  // back_ is declared after hotKeyUiView_ and so destroyed first, which keeps the raw view pointer
  // valid while the subscription lives.
  back_ = hotKeyUiView_->RegisterOnBackButtonEvent([view = hotKeyUiView_.get()] { view->Hide(); });
  // An empty set adds no buttons.
  for (auto& command : commands_->GetHotKeyCommands()) hotKeyUiView_->RegisterHotKeyCommand(command);
}

ENGINE_DI_FACTORY(HotKeyButtonPresenter)
ENGINE_DI_FACTORY(HotKeyUIPresenter)
ENGINE_DI_FACTORY(LoginSceneHotKeyUIPresenter)

}  // namespace GameUI
