#pragma once
// The developer log viewer: the log file's lines, 50 to a page, error lines in red.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/container/deps.h"

namespace Logging {

// Marks the parameter that takes the game-logic instance of the debug view.
struct GameLogicUIDebugView {};

// What the viewer needs of the scrolling debug text panel.
class IUIDebugView {
 public:
  virtual ~IUIDebugView() = default;
  virtual void RegisterClickPrevButtonEvent(std::function<void()> action) = 0;
  virtual void RegisterClickNextButtonEvent(std::function<void()> action) = 0;
  virtual void RegisterClickCloseButtonEvent(std::function<void()> action) = 0;
  virtual void RegisterClickDeleteLogFileButtonEvent(std::function<void()> action) = 0;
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
  // Takes its actions back from the view.
  ~LogUiDebugPresenter();
  LogUiDebugPresenter(const LogUiDebugPresenter&) = delete;
  LogUiDebugPresenter& operator=(const LogUiDebugPresenter&) = delete;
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
};

}  // namespace Logging
