#pragma once
// A multi-listener UI event (a button's click, a toggle's value change).
#include <cstddef>
#include <functional>
#include <vector>

namespace Engine::UI {

template <class... Args>
class UiEvent {
 public:
  void AddListener(std::function<void(Args...)> listener) { listeners_.push_back(std::move(listener)); }
  void RemoveAllListeners() { listeners_.clear(); }
  std::size_t ListenerCount() const { return listeners_.size(); }
  // Listeners in the order added; a listener that changes the list affects the next invocation only.
  void Invoke(Args... args) const {
    auto copy = listeners_;
    for (auto& l : copy) l(args...);
  }

 private:
  std::vector<std::function<void(Args...)>> listeners_;
};

}  // namespace Engine::UI
