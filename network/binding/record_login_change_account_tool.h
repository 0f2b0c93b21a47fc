#pragma once
// Whether the account was bound in the login scene: a flag on a scene object kept across scene loads, read
// once by the main scene.
#include <memory>

#include "engine/container/deps.h"
#include "engine/core/component.h"

namespace Engine {
class Runtime;
}

namespace GameNetwork {

class LoginChangeAccountRecorder : public Engine::Component {
 public:
  static constexpr const char* kObjectName = "LoginChangeAccountRecorder";
  void BindAccount() { isAccountBind_ = true; }
  bool IsAccountBind() const { return isAccountBind_; }
  // The recorder object, made (kept across scene loads) in the active scene when there is none yet.
  static LoginChangeAccountRecorder& Ensure(Engine::Runtime& runtime);

 protected:
  void Awake() override;

 private:
  bool isAccountBind_ = false;
};

// Reaches the recorder by its object's name on every access.
class RecordLoginChangeAccountTool {
 public:
  using Inject = Engine::DI::Deps<Engine::Runtime>;
  explicit RecordLoginChangeAccountTool(std::shared_ptr<Engine::Runtime> runtime)
      : runtime_(std::move(runtime)) {}
  void RecordBoundAccount() { GetRecorder().BindAccount(); }
  // False when the recorder is gone (already read and destroyed).
  bool IsBoundAccount() const;
  void DestroyBindAccountRecorder();
  // Raises NullReferenceException when no "LoginChangeAccountRecorder" exists.
  LoginChangeAccountRecorder& GetRecorder() const;

 private:
  LoginChangeAccountRecorder* Find_() const;

  std::shared_ptr<Engine::Runtime> runtime_;
};
ENGINE_DI_FACTORY_DECL(RecordLoginChangeAccountTool)

}  // namespace GameNetwork
