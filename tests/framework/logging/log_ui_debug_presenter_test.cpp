/*
 * Runs the debug log presenter against a fake view and checks the text it shows. The presenter
 * registers its button actions with the view, and the tests click by calling the view's listeners
 * directly. Rows go in through SetDebugMessage and come out as numbered, coloured lines, one page
 * at a time. The last test covers the reader that takes such rows from the log file.
 */
#include "framework/logging/log_ui_debug_presenter.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "framework/exceptions.h"
#include "framework/files/game_file_loader.h"
#include "framework/logging/game_logger.h"
#include "framework/logging/log_file_reader.h"
#include "support/test_folders.h"

using namespace Logging;

namespace {

// Stands in for the real view by recording what the presenter does to it. Each Register call hands
// back a subscription, and when the presenter lets go of it the action is taken back. The
// listeners and the text are public so that a test can click and look.
class FakeDebugView : public IUIDebugView {
 public:
  Engine::Subscription RegisterClickPrevButtonEvent(std::function<void()> action) override {
    return prev.Register(std::move(action));
  }
  Engine::Subscription RegisterClickNextButtonEvent(std::function<void()> action) override {
    return next.Register(std::move(action));
  }
  Engine::Subscription RegisterClickCloseButtonEvent(std::function<void()> action) override {
    return close.Register(std::move(action));
  }
  Engine::Subscription RegisterClickDeleteLogFileButtonEvent(std::function<void()> action) override {
    return remove.Register(std::move(action));
  }
  void ClearLog() override { text.clear(); }
  void SetText(const std::string& message) override { text = message; }
  void ResetContentRect() override { ++scrolledToTop; }
  void Show() override { shown = true; }
  void Hide() override { shown = false; }
  // Number of lines shown.
  int Lines() const {
    // Counts line breaks plus one, as the last line has none; empty text is 0 lines, not 1.
    return text.empty() ? 0 : 1 + static_cast<int>(std::count(text.begin(), text.end(), '\n'));
  }

  Engine::SingleListener<> prev, next, close, remove;
  std::string text;
  int scrolledToTop = 0;
  bool shown = false;
};

// Rows are numbered from 1, like the numbers the presenter puts in front, so [51] must stand
// before row51.
std::vector<std::string> Rows(int count) {
  std::vector<std::string> rows;
  for (int i = 1; i <= count; ++i) rows.push_back("row" + std::to_string(i));
  return rows;
}

}  // namespace

TEST(LogUiDebugPresenter, PagesOfFiftyWithAnEmptyPageInTheCycle) {
  auto view = std::make_shared<FakeDebugView>();
  LogUiDebugPresenter presenter(view);
  presenter.SetDebugMessage(Rows(120));
  // 120 rows fill two pages of 50 and one of 20, numbered 0 to 2. The button cycle has one more
  // stop, the empty page 3.
  EXPECT_EQ(presenter.PageCount(), 3);
  EXPECT_EQ(view->Lines(), 50);
  EXPECT_EQ(view->text.substr(0, 29), "<color=#B5E61D>[1]</color>row");
  view->prev();  // previous walks upward
  EXPECT_EQ(view->Lines(), 50);
  EXPECT_EQ(view->text.substr(0, 31), "<color=#B5E61D>[51]</color>row5");
  // Next walks downward: this click goes from page 1 to page 0.
  view->next();
  view->next();  // from page 0 the next button wraps to the empty page
  EXPECT_EQ(presenter.CurrentPage(), 3);
  EXPECT_EQ(view->Lines(), 0);
  view->next();
  EXPECT_EQ(presenter.CurrentPage(), 2);
  EXPECT_EQ(view->Lines(), 20);
  // One reset from SetDebugMessage and one for each of the four clicks.
  EXPECT_EQ(view->scrolledToTop, 5);
}

TEST(LogUiDebugPresenter, ErrorLinesAreRedAndNoRowsShowNothing) {
  auto view = std::make_shared<FakeDebugView>();
  LogUiDebugPresenter presenter(view);
  // The red wraps the whole error line, its number included, while the number keeps its own colour
  // inside.
  presenter.SetDebugMessage({"[01/02/03:04:05:006],[ERROR],boom", "fine"});
  EXPECT_EQ(view->text,
            "<color=red><color=#B5E61D>[1]</color>[01/02/03:04:05:006],[ERROR],boom</color>\n"
            "<color=#B5E61D>[2]</color>fine");
  presenter.SetDebugMessage({});
  EXPECT_EQ(presenter.PageCount(), 0);
  EXPECT_EQ(view->text, "");
  // Without rows the cycle has the empty page alone, so both buttons stay on page 0.
  view->next();
  EXPECT_EQ(presenter.CurrentPage(), 0);
  view->prev();
  EXPECT_EQ(presenter.CurrentPage(), 0);
}

TEST(LogUiDebugPresenter, CloseHidesAndDeleteRemovesTheLogFile) {
  TestSupport::TestFolders dirs;
  GameLoggerSettings settings;
  settings.persistentDataPath = dirs.Folders()->persistentDataPath;
  // Configure alone is enough for LogFilePath to follow the new folder; the logger is not started,
  // so the file is written by hand below.
  GameLogger::Configure(settings);
  auto path = dirs.Write(GameLogger::LogFilePath(), "line\n");
  auto view = std::make_shared<FakeDebugView>();
  {
    LogUiDebugPresenter presenter(view);
    presenter.Show();
    EXPECT_TRUE(view->shown);
    view->close();
    EXPECT_FALSE(view->shown);
    // Puts text back in the view, so that the empty text checked below can only come from the
    // delete action.
    view->text = "x";
    view->remove();
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_EQ(view->text, "");
  }
  view->next();  // the presenter is gone: its actions were taken back
  // The settings are static and would otherwise still name this test's folder in later tests.
  GameLogger::Configure({});
}

TEST(LogFileReader, ReadsAllLinesOrThoseOfOneLevel) {
  TestSupport::TestFolders dirs;
  LogFileReader reader(std::make_shared<GameFramework::GameFileLoader>(dirs.Folders()));
  // With no path set the reader raises the same exception as for a path without a file.
  EXPECT_THROW(reader.ReadContentByLevel(LogLevelEnum::Error), GameFramework::FileNotFoundException);
  reader.SetLogFilePath(dirs.Data("/AccountData/GameLog.txt"));
  EXPECT_THROW(reader.ReadContent(), GameFramework::FileNotFoundException);
  dirs.Write(dirs.Data("/AccountData/GameLog.txt"),
             "\xEF\xBB\xBF[a],[INFO],ERROR in text\n[b],[ERROR],x\n[c],[WARN],y\n");
  EXPECT_EQ(reader.ReadContent().size(), 3u);
  // The level is looked for anywhere in the line, so the INFO line with ERROR in its message is
  // returned too. The byte order mark is gone from the first line.
  EXPECT_EQ(reader.ReadContentByLevel(LogLevelEnum::Error),
            (std::vector<std::string>{"[a],[INFO],ERROR in text", "[b],[ERROR],x"}));
}
