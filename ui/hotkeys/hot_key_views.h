#pragma once
// The developers' hot-key panel (a dock of labelled command buttons with a back button) and its two
// openers: the working one and the inert one that shipped builds bind.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/object_template.h"
#include "engine/core/subscription.h"
#include "ui/widgets/ui_button_view.h"

namespace GameFramework {
class ScreenViewBase;
}  // namespace GameFramework

namespace Engine {
class Transform;
}
namespace Engine::UI {
class Text;
}

namespace GameUI {

class BaseHotKeyCommand;

class IHotKeyButtonView {
 public:
  virtual ~IHotKeyButtonView() = default;
  virtual void SetUp() = 0;
  // The action that shows the hot-key panel.
  virtual void RegisterOnClick(std::function<void()> show) = 0;
};

// The opener that works: a button that shows the panel.
class HotKeyButtonView : public GameFramework::ScreenViewBase, public IHotKeyButtonView {
 public:
  void SetUp() override { ScreenViewBase::SetUp(); }
  void RegisterOnClick(std::function<void()> show) override;
  void SetParts(UIButtonView* uiButtonView) { uiButtonView_ = uiButtonView; }

 protected:
  void SetUpHook_() override;

 private:
  UIButtonView* uiButtonView_ = nullptr;
  Engine::Subscription click_;
};

// The opener that opens nothing: set-up and registration are ignored.
class DoNotUsingHotKeyButtonView : public GameFramework::ScreenViewBase, public IHotKeyButtonView {
 public:
  void SetUp() override { ScreenViewBase::SetUp(); }
  void RegisterOnClick(std::function<void()>) override {}

 protected:
  void SetUpHook_() override {}
};

// One command's button: its label is the command's name.
class HotKeyCommandButtonView : public UIButtonView {
 public:
  void SetText(const std::string& text);
  void SetParts(Engine::UI::Text* hotKeyText) { hotKeyText_ = hotKeyText; }

 private:
  Engine::UI::Text* hotKeyText_ = nullptr;
};

// The panel; hidden once set up. Its command buttons are made from the button template, in
// registration order.
class HotKeyUIView : public GameFramework::ScreenViewBase {
 public:
  void SetParts(UIButtonView* backButton, Engine::Transform* buttonDock, Engine::ObjectTemplate hotKeyButton);
  Engine::Subscription RegisterOnBackButtonEvent(std::function<void()> action);
  void RegisterHotKeyCommand(std::shared_ptr<BaseHotKeyCommand> command);

 protected:
  void SetUpHook_() override;

 private:
  UIButtonView* backButton_ = nullptr;
  Engine::Transform* buttonDock_ = nullptr;
  Engine::ObjectTemplate hotKeyButton_;
  std::vector<Engine::Subscription> commandClicks_;
};

// The inert opener "HotKeyButtonView", the working one under the same name, and the panel "HotKeyUIView".
Engine::ObjectTemplate HotKeyButtonViewTemplate();
Engine::ObjectTemplate WorkingHotKeyButtonViewTemplate();
Engine::ObjectTemplate HotKeyUIViewTemplate();

}  // namespace GameUI
