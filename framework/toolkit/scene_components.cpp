/*
 * Starts and stops a particle system, and passes collider events on as named calls. A trigger
 * event goes through one shared path: the collider's tag is matched first, then the entries are
 * filtered by event kind, and the receivers on each target's object get the name and argument.
 */
#include "framework/toolkit/scene_components.h"

#include "engine/animation/particle_system.h"
#include "engine/core/game_object.h"
#include "framework/toolkit/object_checker.h"

namespace GameFramework {

void ParticleEffect::SetUpHook_() {
  particleSystem_ = GetGameObject().GetComponentInChildren<Engine::ParticleSystem>();
  ObjectChecker::CheckNull(particleSystem_);
  particleSystem_->Stop();
}

void ParticleEffect::Play() {
  // The pointer is null until set-up has found a system, so an early Play() throws instead of
  // dereferencing null.
  ObjectChecker::CheckNull(particleSystem_);
  particleSystem_->Play();
}

std::optional<FunctionParm> FunctionCallData::GetParm() const {
  if (parmType == "System.Int32") return parmInt;
  if (parmType == "System.Single") return parmFloat;
  if (parmType == "System.String") return parmString;
  if (parmType == "System.Boolean") return parmBool;
  return std::nullopt;
}

void TriggerCaller::OnTriggerEnter(Engine::Collider& other) { CallAll_(other, TriggerType::ON_ENTER); }
void TriggerCaller::OnTriggerExit(Engine::Collider& other) { CallAll_(other, TriggerType::ON_EXIT); }

void TriggerCaller::CallAll_(Engine::Collider& other, TriggerType type) {
  bool tagged = false;
  for (const std::string& tag : tagNames) {
    if (other.GetGameObject().CompareTag(tag)) {
      // One matching tag is enough; a collider matching several still triggers each entry once.
      // With no tagNames nothing is called.
      tagged = true;
      break;
    }
  }
  if (!tagged) return;
  // A copy: a receiver may change the list.
  std::vector<FunctionCallData> calls = funcdatas;
  for (const FunctionCallData& data : calls) {
    if (data.triggerType != type || !data.targetObject.IsAlive() || data.funcName.empty()) continue;
    std::optional<FunctionParm> parm;
    // An unknown type name also leaves parm empty, and the call still goes out.
    if (!data.parmType.empty()) parm = data.GetParm();
    for (auto* receiver : data.targetObject.Get()->GetGameObject().GetComponents<IFunctionCallReceiver>()) {
      receiver->OnFunctionCall(data.funcName, parm);
    }
  }
}

}  // namespace GameFramework
