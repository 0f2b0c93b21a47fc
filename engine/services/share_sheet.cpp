/*
 * Fakes a share sheet in two steps: Share records the request and opens the sheet, and the next
 * Update closes it and logs the outcome that is set by then.
 */
#include "engine/services/share_sheet.h"

#include "engine/core/console.h"
#include "engine/core/runtime.h"

namespace Engine {

bool FakeShareSheet::Share(const std::string& filePath, const std::string& subject) {
  requests_.push_back({filePath, subject});
  if (outcome_ == ShareOutcome::Failed) {
    if (runtime_) runtime_->GetConsole().LogError("share sheet: cannot share " + filePath);
    return false;
  }
  if (runtime_) {
    runtime_->GetConsole().Log("share sheet: " + filePath + " \"" + subject + "\"");
    runtime_->SetApplicationFocused(false);
  }
  open_ = true;
  return true;
}

void FakeShareSheet::Update() {
  if (!open_) return;
  // Cleared before the runtime check, so the sheet closes even without a runtime.
  open_ = false;
  if (!runtime_) return;
  runtime_->GetConsole().Log(outcome_ == ShareOutcome::Shared ? "share sheet: shared"
                                                              : "share sheet: cancelled");
  runtime_->SetApplicationFocused(true);
}

}  // namespace Engine
