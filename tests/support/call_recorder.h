#pragma once
// The call list that the tests' recording fakes append to; a test binds one shared instance as a constant to
// see the order of calls across services.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace TestSupport {

class CallRecorder {
 public:
  void Record(std::string call) { calls_.push_back(std::move(call)); }
  // Records "<name>.<operation>" in the text of a call an earlier frame dropped, so a running game's
  // per-frame calls allocate nothing once the log has grown.
  void Record(std::string_view name, std::string_view operation) {
    std::string call;
    if (!spare_.empty()) {
      call = std::move(spare_.back());
      spare_.pop_back();
    }
    call.assign(name);
    call += '.';
    call += operation;
    calls_.push_back(std::move(call));
  }
  const std::vector<std::string>& Calls() const { return calls_; }
  void Clear() { calls_.clear(); }
  // A running scene drops each frame's calls at the frame's end; a test that reads calls across frames
  // keeps them.
  void KeepAcrossFrames(bool keep) { keepAcrossFrames_ = keep; }
  void EndFrame() {
    if (keepAcrossFrames_) return;
    for (std::string& call : calls_) {
      if (spare_.size() >= kSpareLimit) break;
      spare_.push_back(std::move(call));
    }
    calls_.clear();
  }

 private:
  // Texts kept for reuse: about one frame's calls; a burst beyond it is freed.
  static constexpr std::size_t kSpareLimit = 256;
  std::vector<std::string> calls_;
  std::vector<std::string> spare_;
  bool keepAcrossFrames_ = false;
};

// Base of a recording fake: records "<Name>.<Operation>".
class RecordingService {
 public:
  RecordingService(std::string name, std::shared_ptr<CallRecorder> recorder)
      : name_(std::move(name)), recorder_(std::move(recorder)) {}
  virtual ~RecordingService() = default;

 protected:
  void Record_(std::string_view operation) const { recorder_->Record(name_, operation); }

 private:
  std::string name_;
  std::shared_ptr<CallRecorder> recorder_;
};

}  // namespace TestSupport
