/*
 * Shows stored log rows page by page in a debug view. The constructor ties the view's buttons to
 * the private handlers; SetDebugMessage stores rows and computes the page count, on which the
 * paging handlers rely when they wrap around. Drawing goes through SwitchPage_, which rebuilds the
 * text from the stored rows.
 */
#include "framework/logging/log_ui_debug_presenter.h"

#include <algorithm>
#include <filesystem>

#include "engine/container/factory.h"
#include "framework/logging/game_logger.h"

namespace Logging {

LogUiDebugPresenter::LogUiDebugPresenter(std::shared_ptr<IUIDebugView> view) : view_(std::move(view)) {
  // The actions capture this, so the subscriptions are kept as members and must not outlive the
  // presenter.
  next_ = view_->RegisterClickNextButtonEvent([this] { ClickNextPage_(); });
  prev_ = view_->RegisterClickPrevButtonEvent([this] { ClickPrevPage_(); });
  close_ = view_->RegisterClickCloseButtonEvent([this] { HideView_(); });
  deleteLogFile_ = view_->RegisterClickDeleteLogFileButtonEvent([this] { DeleteLogFile_(); });
}

void LogUiDebugPresenter::SetDebugMessage(std::vector<std::string> rows) {
  messageRows_ = std::move(rows);
  const int total = static_cast<int>(messageRows_.size());
  // Rounds up: 120 rows give 169 / 50 = 3 pages, and no rows give 0.
  pageCount_ = (total + pageRowCount_ - 1) / pageRowCount_;
  currentPage_ = 0;
  SwitchPage_(0);
  view_->ResetContentRect();
}

void LogUiDebugPresenter::Show() { view_->Show(); }

void LogUiDebugPresenter::SwitchPage_(int page) {
  view_->ClearLog();
  const int total = static_cast<int>(messageRows_.size());
  // With 120 rows, page 2 has 20 left. Page 3 gives -30, so the loop does not run and the text
  // stays empty.
  const int rows = std::min(pageRowCount_, total - pageRowCount_ * page);
  std::string text;
  for (int i = 0; i < rows; ++i) {
    const int index = pageRowCount_ * page + i;
    // Numbers start at 1 and run on across pages: page 2 begins with [101].
    std::string line = "<color=#B5E61D>[" + std::to_string(index + 1) + "]</color>" +
                       messageRows_[static_cast<std::size_t>(index)];
    if (line.find("ERROR") != std::string::npos) line = "<color=red>" + line + "</color>";
    if (i > 0) text += "\n";
    text += line;
  }
  view_->SetText(text);
}

// The next button walks the pages downward, as the game's viewer does.
void LogUiDebugPresenter::ClickNextPage_() {
  // With 3 pages the index goes 0, 3, 2, 1, 0, where 3 is the empty page. With no rows it stays 0.
  currentPage_ = currentPage_ == 0 ? pageCount_ : currentPage_ - 1;
  SwitchPage_(currentPage_);
  view_->ResetContentRect();
}

void LogUiDebugPresenter::ClickPrevPage_() {
  currentPage_ = currentPage_ == pageCount_ ? 0 : currentPage_ + 1;
  SwitchPage_(currentPage_);
  view_->ResetContentRect();
}

void LogUiDebugPresenter::HideView_() { view_->Hide(); }

void LogUiDebugPresenter::DeleteLogFile_() {
  std::error_code error;
  // The error_code overload does not throw on a file system failure, and a file already gone is no
  // error.
  std::filesystem::remove(GameLogger::LogFilePath(), error);
  view_->ClearLog();
}

ENGINE_DI_FACTORY(LogUiDebugPresenter)

}  // namespace Logging
