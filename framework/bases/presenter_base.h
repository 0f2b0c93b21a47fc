#pragma once
// Base of a presenter that can be shown, hidden and updated only while shown.

namespace GameFramework {

class PresenterBase {
 public:
  virtual ~PresenterBase() = default;
  virtual void SetUp() = 0;
  virtual void Initialize() = 0;
  void Show() {
    active_ = true;
    OnShow_();
  }
  void Hide() {
    active_ = false;
    OnHide_();
  }
  bool IsActive() const { return active_; }
  void OnUpdate() {
    if (active_) OnUpdate_();
  }

 protected:
  virtual void OnShow_() = 0;
  virtual void OnHide_() = 0;
  virtual void OnUpdate_() = 0;

 private:
  bool active_ = true;
};

}  // namespace GameFramework
