#pragma once
// Delayed calls by name, as a component asks for its own methods by name: each name is registered once with
// its action; invoking a name arms it after some seconds (armed again, it is called twice). The owner
// advances it with its frame time.
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace Engine {

class NamedInvoker {
 public:
  void Register(const std::string& name, std::function<void()> action) { actions_[name] = std::move(action); }
  // An unregistered name is an error of the caller: nothing is armed.
  void Invoke(const std::string& name, float seconds);
  bool IsInvoking(const std::string& name) const;
  void CancelInvoke(const std::string& name);
  void OnUpdate(float deltaTime);

 private:
  struct Pending {
    std::string name;
    float remaining;
  };
  std::map<std::string, std::function<void()>> actions_;
  std::vector<Pending> pending_;
};

}  // namespace Engine
