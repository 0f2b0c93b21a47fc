#include "ui/hotkeys/hot_key_presenters.h"

#include "engine/container/factory.h"
#include "ui/hotkeys/hot_key_commands.h"
#include "ui/hotkeys/hot_key_views.h"

namespace GameUI {

namespace {

Engine::Subscription SetUpPanel(HotKeyUIView& view, IHotKeyCommandSet& commands) {
  Engine::Subscription back = view.RegisterOnBackButtonEvent([&view] { view.Hide(); });
  for (auto& command : commands.GetHotKeyCommands()) view.RegisterHotKeyCommand(command);
  return back;
}

}  // namespace

HotKeyButtonPresenter::HotKeyButtonPresenter(std::shared_ptr<IHotKeyButtonView> hotKeyButtonView,
                                             std::shared_ptr<HotKeyUIView> hotKeyUiView)
    : hotKeyButtonView_(std::move(hotKeyButtonView)), hotKeyUiView_(std::move(hotKeyUiView)) {}

void HotKeyButtonPresenter::SetUp() {
  hotKeyButtonView_->SetUp();
  hotKeyButtonView_->RegisterOnClick([view = hotKeyUiView_.get()] { view->Show(); });
}

HotKeyUIPresenter::HotKeyUIPresenter(std::shared_ptr<HotKeyUIView> hotKeyUiView,
                                     std::shared_ptr<IHotKeyCommandSet> commands)
    : hotKeyUiView_(std::move(hotKeyUiView)), commands_(std::move(commands)) {}

void HotKeyUIPresenter::SetUp() { back_ = SetUpPanel(*hotKeyUiView_, *commands_); }

LoginSceneHotKeyUIPresenter::LoginSceneHotKeyUIPresenter(std::shared_ptr<HotKeyUIView> hotKeyUiView,
                                                         std::shared_ptr<IHotKeyCommandSet> commands)
    : hotKeyUiView_(std::move(hotKeyUiView)), commands_(std::move(commands)) {}

void LoginSceneHotKeyUIPresenter::SetUp() { back_ = SetUpPanel(*hotKeyUiView_, *commands_); }

ENGINE_DI_FACTORY(HotKeyButtonPresenter)
ENGINE_DI_FACTORY(HotKeyUIPresenter)
ENGINE_DI_FACTORY(LoginSceneHotKeyUIPresenter)

}  // namespace GameUI
