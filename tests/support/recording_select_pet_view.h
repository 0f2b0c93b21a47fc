/*
 * Lets a test drive the selected cat's presenter without a scene and then read what it asked of
 * its view. The presenter calls the view, and the view turns the call and its arguments into one
 * line of text on a recorder shared with the test, so the order of lines is the order of calls.
 * The helper at the end builds the presenter and view together, leaving the recorder as the test's
 * way to observe them.
 */
#pragma once
// The selected cat's panel as a recording fake: its calls read "SelectPetView.<call>".
#include <memory>
#include <string>

#include "engine/core/transform.h"
#include "petslots/select_pet_presenter.h"
#include "petslots/select_pet_view.h"
#include "support/call_recorder.h"

namespace TestSupport {

class RecordingSelectPetView : public GameLogic::PetSlotSystem::ISelectPetView {
 public:
  explicit RecordingSelectPetView(std::shared_ptr<TestSupport::CallRecorder> recorder)
      : recorder_(std::move(recorder)) {}
  void Show() override { Record_("Show"); }
  void Hide() override { Record_("Hide"); }
  void PlayDownAnim() override { Record_("PlayDownAnim"); }
  void SetLevel(int level) override { Record_("SetLevel(" + std::to_string(level) + ")"); }
  void SetPetName(const std::string& name) override { Record_("SetPetName(" + name + ")"); }
  void StayDownAnimation() override { Record_("StayDownAnimation"); }
  void SetLevelProgress(float percent) override {
    // std::to_string writes a float with six decimals, so 0.5 is logged as
    // "SetLevelProgress(0.500000)"; expected text must match that.
    Record_("SetLevelProgress(" + std::to_string(percent) + ")");
  }
  void PlayUpAnim() override { Record_("PlayUpAnim"); }
  // Not logged. The reference points into this view, so it is valid only while the view lives.
  Engine::Transform& GetAnchorTransform() override { return anchor_; }
  void PlayClickPetButtonSound() override { Record_("PlayClickPetButtonSound"); }

 private:
  void Record_(const std::string& call) { recorder_->Record("SelectPetView." + call); }
  std::shared_ptr<TestSupport::CallRecorder> recorder_;
  Engine::Transform anchor_;
};

// The panel's presenter over the recording fake.
inline std::shared_ptr<GameLogic::PetSlotSystem::SelectPetPresenter> RecordingSelectPetPresenter(
    std::shared_ptr<TestSupport::CallRecorder> recorder) {
  return std::make_shared<GameLogic::PetSlotSystem::SelectPetPresenter>(
      std::make_shared<RecordingSelectPetView>(std::move(recorder)));
}

}  // namespace TestSupport
