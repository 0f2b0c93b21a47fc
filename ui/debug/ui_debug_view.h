#pragma once
// A developer's scrolling text panel with previous, next, close and delete-log-file buttons. Two instances
// exist: the game log's viewer and the ads' debug panel, told apart by a marker on the receiving parameter.
#include <functional>
#include <string>

#include "engine/core/object_template.h"
#include "engine/core/subscription.h"
#include "framework/bases/views.h"
#include "framework/kernel/scene_module.h"
#include "framework/logging/log_ui_debug_presenter.h"

namespace Engine {
class RectTransform;
}
namespace Engine::UI {
class Text;
}

namespace Logging {

// Marks the parameter that takes the ads instance of the debug view.
struct AdsUIDebugView {};

}  // namespace Logging

namespace GameUI {

class UIButtonView;

class UIDebugView : public GameFramework::ScreenViewBase, public Logging::IUIDebugView {
 public:
  struct Parts {
    Engine::UI::Text* debugText_ = nullptr;
    Engine::RectTransform* contentTransform_ = nullptr;
    Engine::RectTransform* scrollBarTransform_ = nullptr;
    UIButtonView* closeButton_ = nullptr;
    UIButtonView* prevButton_ = nullptr;
    UIButtonView* nextButton_ = nullptr;
    UIButtonView* deleteLogFileButton_ = nullptr;
  };
  void SetParts(const Parts& parts) { parts_ = parts; }
  Engine::Subscription RegisterClickPrevButtonEvent(std::function<void()> action) override;
  Engine::Subscription RegisterClickNextButtonEvent(std::function<void()> action) override;
  Engine::Subscription RegisterClickCloseButtonEvent(std::function<void()> action) override;
  Engine::Subscription RegisterClickDeleteLogFileButtonEvent(std::function<void()> action) override;
  void ClearLog() override { SetText(""); }
  void SetText(const std::string& message) override;
  // The message and a line break after the text.
  void AppendLine(const std::string& message);
  const std::string& Text() const;
  void ResetContentRect() override;
  void Show() override { ScreenViewBase::Show(); }
  void Hide() override { ScreenViewBase::Hide(); }

 protected:
  // Checks the parts, sets the buttons up, empties the text and hides the panel.
  void SetUpHook_() override;

 private:
  Parts parts_;
};
// "UIDebugView" with "debugText_", "contentTransform_", "scrollBarTransform_" and the four buttons.
Engine::ObjectTemplate UIDebugViewTemplate();

// The game log's viewer: its panel (for targets marked GameLogicUIDebugView) and presenter.
class GameLogicDebugModule : public GameFramework::SceneModule {
 public:
  void SetUIDebugView(Engine::ObjectTemplate view) { uiDebugView_ = std::move(view); }
  void Load() override;

 private:
  Engine::ObjectTemplate uiDebugView_;
};

}  // namespace GameUI
