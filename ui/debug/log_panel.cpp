/*
 * Shows labelled values in a fixed set of rows that a button opens and closes. SetUp has to run
 * first, as it collects the rows, the background and the button that the other methods use without
 * checking. Writing fills the rows from the top and marks them as having content; opening and
 * closing then touch just the marked rows, so unused ones stay hidden.
 */
#include "ui/debug/log_panel.h"

#include <fmt/format.h>

#include "engine/core/game_object.h"
#include "engine/ui/graphics.h"
#include "framework/exceptions.h"
#include "ui/widgets/ui_button_view.h"

namespace GameUI {

LogDataSet::LogDataSet(std::string label, const std::string& value) : label(std::move(label)), text(value) {}

LogDataSet::LogDataSet(std::string label, int value)
    : label(std::move(label)), text(fmt::format("{}", value)) {}

// In fmt, {} gives the shortest text that reads back as the same float, so 0.1f becomes 0.1.
LogDataSet::LogDataSet(std::string label, float value)
    : label(std::move(label)), text(fmt::format("{}", value)) {}

LogDataSet::LogDataSet(std::string label, const std::vector<float>& values) : label(std::move(label)) {
  for (float value : values) text += fmt::format("{}", value);
}

void LogSetDisplay::SetUp() {
  // The order of the children matters: the first text is the label, the second the value. With
  // fewer than two, or before SetUp, the at() calls below throw std::out_of_range.
  texts_ = GetGameObject().GetComponentsInChildren<Engine::UI::Text>();
  SetActive(false);
}

void LogSetDisplay::WriteText(const LogDataSet& data) {
  texts_.at(0)->SetText(data.label);
  texts_.at(1)->SetText(data.text);
  hasContent = true;
}

// Replaces the value alone; the label and the content mark stay as WriteText left them.
void LogSetDisplay::WriteContent(int content) { texts_.at(1)->SetText(fmt::format("{}", content)); }

void LogPanel::SetUp() {
  logSetDisplays_ = GetGameObject().GetComponentsInChildren<LogSetDisplay>();
  // Rows have to find their texts before anything is written to them.
  for (auto* row : logSetDisplays_) row->SetUp();
  Engine::GameObject* panel = GetGameObject().FindChild("Panel");
  panelBackGround_ = panel ? panel->GetComponentInChildren<Engine::UI::Image>(true) : nullptr;
  if (!panelBackGround_)
    throw GameFramework::NullReferenceException("LogPanel has no picture under \"Panel\"");
  openButton_ = GetGameObject().GetComponentInChildren<UIButtonView>();
  if (!openButton_) throw GameFramework::NullReferenceException("LogPanel has no open button");
  openButton_->SetUp();
  // The handler captures this, so it must not be called once the panel is gone.
  openClick_ = openButton_->RegisterOnClick([this] { Switch(); });
  row_ = 0;
  Clear();
  // Leaves isDisplayed_ false, so the first click opens the panel.
  Close();
}

// The index counts written rows. With three written, index 1 overwrites the second, while -1, 3 or
// 7 appends a new row.
void LogPanel::WriteLogInRowOf(const LogDataSet& data, int index) {
  const auto rows = RowsWithContent_();
  if (index >= 0 && index < static_cast<int>(rows.size())) {
    rows[index]->WriteText(data);
    return;
  }
  WriteLogInRowOf(data);
}

void LogPanel::WriteLogInRowOf(const LogDataSet& data) {
  // row_ is the next free row, so it equals the row count once the panel is full, and a further
  // append throws instead of overwriting.
  if (row_ < 0 || row_ >= static_cast<int>(logSetDisplays_.size()))
    throw GameFramework::ArgumentOutOfRangeException(
        fmt::format("log row {} of {} rows", row_, logSetDisplays_.size()));
  logSetDisplays_[row_]->WriteText(data);
  ++row_;
}

void LogPanel::SetPositionOfOpenButton(Engine::Vector3 position) { openButton_->SetLocalPosition(position); }

void LogPanel::SetRowInterval(float interval) {
  // Row 0 is the anchor, and each later row starts from the position just given to the one before.
  // With row 0 at y 100 and an interval of 30, the next rows land at 70 and 40, and they take over
  // its x and z as well.
  for (std::size_t i = 1; i < logSetDisplays_.size(); ++i) {
    Engine::Vector3 position = logSetDisplays_[i - 1]->GetWorldPosition();
    position.y -= interval;
    logSetDisplays_[i]->SetWorldPosition(position);
  }
}

void LogPanel::ClearAll() {
  row_ = 0;
  Clear();
  Close();
}

LogSetDisplay* LogPanel::GetDisplayByIndex(int index) {
  // Rows without content cannot be reached by index, so a row has to be written before its display
  // is requested.
  const auto rows = RowsWithContent_();
  if (index < 0 || index >= static_cast<int>(rows.size()))
    throw GameFramework::ArgumentOutOfRangeException(
        fmt::format("log row {} of {} written", index, rows.size()));
  return rows[index];
}

void LogPanel::Open() {
  panelBackGround_->GetGameObject().SetActive(true);
  for (auto* row : RowsWithContent_()) row->SetActive(true);
  isDisplayed_ = true;
}

void LogPanel::Close() {
  panelBackGround_->GetGameObject().SetActive(false);
  for (auto* row : RowsWithContent_()) row->SetActive(false);
  isDisplayed_ = false;
}

void LogPanel::Switch() {
  if (isDisplayed_)
    Close();
  else
    Open();
}

void LogPanel::Clear() {
  for (auto* row : RowsWithContent_()) row->Clear();
}

// Builds a new list on each call, since content changes between calls. The pointers refer to the
// panel's own rows and must not be deleted.
std::vector<LogSetDisplay*> LogPanel::RowsWithContent_() const {
  std::vector<LogSetDisplay*> rows;
  for (auto* row : logSetDisplays_)
    if (row->HasContent()) rows.push_back(row);
  return rows;
}

}  // namespace GameUI
