#pragma once
// The developer log viewer: the log file's lines, 50 to a page, error lines in red.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/container/deps.h"
#include "engine/core/subscription.h"

namespace Logging {

// Marks the parameter that takes the game-logic instance of the debug view.
struct GameLogicUIDebugView {};

// What the viewer needs of the scrolling debug text panel.
class IUIDebugView {
 public:
  virtual ~IUIDebugView() = default;
  virtual Engine::Subscription RegisterClickPrevButtonEvent(std::function<void()> action) = 0;
  virtual Engine::Subscription RegisterClickNextButtonEvent(std::function<void()> action) = 0;
  virtual Engine::Subscription RegisterClickCloseButtonEvent(std::function<void()> action) = 0;
  virtual Engine::Subscription RegisterClickDeleteLogFileButtonEvent(std::function<void()> action) = 0;
  // Empties the text.
  virtual void ClearLog() = 0;
  virtual void SetText(const std::string& message) = 0;
  // Scrolls the content back to the top.
  virtual void ResetContentRect() = 0;
  virtual void Show() = 0;
  virtual void Hide() = 0;
};

class LogUiDebugPresenter {
 public:
  using Inject = Engine::DI::Deps<Engine::DI::Tagged<IUIDebugView, GameLogicUIDebugView>>;
  explicit LogUiDebugPresenter(std::shared_ptr<IUIDebugView> view);
  // Stores the rows and shows page 0 from the top.
  void SetDebugMessage(std::vector<std::string> rows);
  void Show();
  int PageCount() const { return pageCount_; }
  int CurrentPage() const { return currentPage_; }

 private:
  void SwitchPage_(int page);
  void ClickNextPage_();
  void ClickPrevPage_();
  void HideView_();
  void DeleteLogFile_();

  std::shared_ptr<IUIDebugView> view_;
  // Wrapping page index over 0..pageCount_ inclusive (one empty page after the last).
  int currentPage_ = 0;
  int pageCount_ = 0;
  int pageRowCount_ = 50;
  std::vector<std::string> messageRows_;
  // The buttons' actions end with the presenter.
  Engine::Subscription next_, prev_, close_, deleteLogFile_;
};
ENGINE_DI_FACTORY_DECL(LogUiDebugPresenter)

}  // namespace Logging
