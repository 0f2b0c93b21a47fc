#pragma once
// Base of every procedure: set up once, then updated each frame, but only once set up.

namespace GameFramework {

class LoopBase {
 public:
  virtual ~LoopBase() = default;
  // Runs the set-up hook, then marks the procedure set up; a throwing hook leaves it not set up.
  void SetUp();
  // Runs the update hook when set up, otherwise nothing.
  void OnUpdate(float deltaTime);
  bool IsSetUp() const { return setup_; }

 protected:
  virtual void SetUpHook_() = 0;
  virtual void UpdateHook_(float deltaTime) = 0;

 private:
  bool setup_ = false;
};

}  // namespace GameFramework
