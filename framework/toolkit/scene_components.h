#pragma once
// Small scene components: a particle-effect view, a touch catcher and a trigger that calls functions.
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/component_handle.h"
#include "engine/core/math.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/ui/graphics.h"
#include "framework/bases/views.h"

namespace Engine {
class ParticleSystem;
}

namespace GameFramework {

// Plays the first particle system on its object or below; set-up stops it.
class ParticleEffect : public SceneObjectViewBase {
 public:
  void Play();

 protected:
  void SetUpHook_() override;

 private:
  Engine::ParticleSystem* particleSystem_ = nullptr;
};

// Catches touches over an empty screen area: a text that draws nothing.
class Touchable : public Engine::UI::Text {};

using FunctionParm = std::variant<int, float, std::string, bool>;

// Components of a trigger's target objects that take its named calls implement this.
class IFunctionCallReceiver {
 public:
  virtual ~IFunctionCallReceiver() = default;
  // parm is empty for a call without an argument.
  virtual void OnFunctionCall(const std::string& funcName, const std::optional<FunctionParm>& parm) = 0;
};

enum class TriggerType { ON_ENTER = 0, ON_EXIT = 1 };

struct FunctionCallData {
  // Checked: a destroyed target is skipped.
  Engine::ComponentHandle<Engine::Transform> targetObject;
  TriggerType triggerType = TriggerType::ON_ENTER;
  std::string funcName;
  // The argument's full type name ("System.Int32", "System.Single", "System.String", "System.Boolean");
  // "" for none.
  std::string parmType;
  int parmInt = 0;
  float parmFloat = 0;
  std::string parmString;
  bool parmBool = false;

  // The argument parmType names; nothing for another type name.
  std::optional<FunctionParm> GetParm() const;
  void RestFuncData() {
    funcName.clear();
    parmType.clear();
  }
};

// On a collider entering or leaving its trigger with one of tagNames, calls each entry of that kind.
class TriggerCaller : public Engine::Component, public Engine::ITriggerListener {
 public:
  void OnTriggerEnter(Engine::Collider& other) override;
  void OnTriggerExit(Engine::Collider& other) override;

  std::vector<FunctionCallData> funcdatas;
  std::vector<std::string> tagNames;
  Engine::Color gizmosColor{0, 1, 0, 1};
  std::string triggerName;

 private:
  void CallAll_(Engine::Collider& other, TriggerType type);
};

}  // namespace GameFramework
