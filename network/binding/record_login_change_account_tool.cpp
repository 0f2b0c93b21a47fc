/*
 * Keeps a bound flag on a named scene object and finds that object again by name, so the login and
 * main scenes need no shared pointer to it. Ensure has to run before a binding is recorded;
 * reading and destroying tolerate a missing recorder, recording does not.
 */
#include "network/binding/record_login_change_account_tool.h"

#include <string>

#include "engine/container/factory.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "framework/exceptions.h"

namespace GameNetwork {

// Done in Awake so that the object is kept however the component came to be added.
void LoginChangeAccountRecorder::Awake() { GetGameObject().DontDestroyOnLoad(); }

// Calling it again returns the existing recorder with its flag intact.
LoginChangeAccountRecorder& LoginChangeAccountRecorder::Ensure(Engine::Runtime& runtime) {
  if (auto* object = runtime.FindAny(kObjectName)) {
    if (auto* recorder = object->GetComponent<LoginChangeAccountRecorder>()) return *recorder;
  }
  return *runtime.CreateObject(kObjectName).AddComponent<LoginChangeAccountRecorder>();
}

// Gives null both when the object is missing and when it lacks the component.
LoginChangeAccountRecorder* RecordLoginChangeAccountTool::Find_() const {
  Engine::GameObject* object = runtime_->FindAny(LoginChangeAccountRecorder::kObjectName);
  return object ? object->GetComponent<LoginChangeAccountRecorder>() : nullptr;
}

LoginChangeAccountRecorder& RecordLoginChangeAccountTool::GetRecorder() const {
  LoginChangeAccountRecorder* recorder = Find_();
  if (recorder == nullptr) {
    throw GameFramework::NullReferenceException(
        "class RecordLoginChangeAccountTool->GetRecorder: no scene object \"" +
        std::string(LoginChangeAccountRecorder::kObjectName) + "\"");
  }
  return *recorder;
}

// A missing recorder counts as not bound, where GetRecorder would throw.
bool RecordLoginChangeAccountTool::IsBoundAccount() const {
  LoginChangeAccountRecorder* recorder = Find_();
  return recorder != nullptr && recorder->IsAccountBind();
}

void RecordLoginChangeAccountTool::DestroyBindAccountRecorder() {
  // Destroys the whole object, and the flag goes with it.
  if (LoginChangeAccountRecorder* recorder = Find_()) recorder->GetGameObject().Destroy();
}

ENGINE_DI_FACTORY(RecordLoginChangeAccountTool)

}  // namespace GameNetwork
