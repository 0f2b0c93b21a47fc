#pragma once
// A developer overlay of labelled values in fixed rows, shown and hidden by its own button. Nothing in the
// game creates it or writes a row; it stays as developer scaffolding.
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/subscription.h"
#include "ui/widgets/object_view.h"

namespace Engine::UI {
class Image;
class Text;
}  // namespace Engine::UI

namespace GameUI {

class UIButtonView;

// One row's label and value text.
class LogDataSet {
 public:
  LogDataSet(std::string label, const std::string& value);
  LogDataSet(std::string label, const char* value) : LogDataSet(std::move(label), std::string(value)) {}
  LogDataSet(std::string label, int value);
  LogDataSet(std::string label, float value);
  // The values' texts one after another, without separators.
  LogDataSet(std::string label, const std::vector<float>& values);
  std::string label;
  std::string text;
};

// One row: its first text shows the label, its second the value.
class LogSetDisplay : public ObjectView {
 public:
  // Collects the texts, then hides the row.
  void SetUp() override;
  void WriteText(const LogDataSet& data);
  void WriteContent(int content);
  void Clear() { hasContent = false; }
  bool HasContent() const { return hasContent; }
  bool hasContent = false;

 private:
  std::vector<Engine::UI::Text*> texts_;
};

class ILogPanel {
 public:
  virtual ~ILogPanel() = default;
  virtual void WriteLogInRowOf(const LogDataSet& data) = 0;
  virtual void WriteLogInRowOf(const LogDataSet& data, int index) = 0;
  virtual void SetPositionOfOpenButton(Engine::Vector3 position) = 0;
  virtual void SetUp() = 0;
  virtual void SetRowInterval(float interval) = 0;
  virtual void ClearAll() = 0;
  virtual LogSetDisplay* GetDisplayByIndex(int index) = 0;
};

// For scenes without the overlay.
class NullLogPanel : public ILogPanel {
 public:
  void WriteLogInRowOf(const LogDataSet&) override {}
  void WriteLogInRowOf(const LogDataSet&, int) override {}
  void SetPositionOfOpenButton(Engine::Vector3) override {}
  void SetUp() override {}
  void SetRowInterval(float) override {}
  void ClearAll() override {}
  LogSetDisplay* GetDisplayByIndex(int) override { return nullptr; }
};

class LogPanel : public ObjectView, public ILogPanel {
 public:
  // Rows, the panel's picture and the open button (which switches the panel); then cleared and closed.
  void SetUp() override;
  // Overwrites the index-th row with content, or writes the next free row.
  void WriteLogInRowOf(const LogDataSet& data, int index) override;
  // Writes row number row_ (counting every row) and moves on; past the last row is an error.
  void WriteLogInRowOf(const LogDataSet& data) override;
  void SetPositionOfOpenButton(Engine::Vector3 position) override;
  // Spaces the rows evenly below the first.
  void SetRowInterval(float interval) override;
  void ClearAll() override;
  // The index-th row with content; an error past them.
  LogSetDisplay* GetDisplayByIndex(int index) override;
  // Only opening shows the rows written meanwhile.
  void Open();
  void Close();
  void Switch();
  // Forgets the rows' content; their texts stay.
  void Clear();

 private:
  std::vector<LogSetDisplay*> RowsWithContent_() const;
  std::vector<LogSetDisplay*> logSetDisplays_;
  UIButtonView* openButton_ = nullptr;
  Engine::UI::Image* panelBackGround_ = nullptr;
  int row_ = 0;
  bool isDisplayed_ = false;
  Engine::Subscription openClick_;
};

}  // namespace GameUI
