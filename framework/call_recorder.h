#pragma once
// The call list that placeholder services of features not built yet append to; tests bind one shared
// instance as a constant to see the order of calls across services.
#include <memory>
#include <string>
#include <vector>

namespace GameFramework {

class CallRecorder {
 public:
  void Record(std::string call) { calls_.push_back(std::move(call)); }
  const std::vector<std::string>& Calls() const { return calls_; }
  void Clear() { calls_.clear(); }
  // The running game drops each frame's calls at the frame's end; a test that reads calls across frames
  // keeps them.
  void KeepAcrossFrames(bool keep) { keepAcrossFrames_ = keep; }
  void EndFrame() {
    if (!keepAcrossFrames_) calls_.clear();
  }

 private:
  std::vector<std::string> calls_;
  bool keepAcrossFrames_ = false;
};

}  // namespace GameFramework

namespace GameFramework {

// Base of a placeholder service: records "<Name>.<Operation>".
class RecordingService {
 public:
  RecordingService(std::string name, std::shared_ptr<CallRecorder> recorder)
      : name_(std::move(name)), recorder_(std::move(recorder)) {}

 protected:
  void Record_(const std::string& operation) const { recorder_->Record(name_ + "." + operation); }

 private:
  std::string name_;
  std::shared_ptr<CallRecorder> recorder_;
};

}  // namespace GameFramework
