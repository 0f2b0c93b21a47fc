#pragma once
// An event that keeps every registered listener and calls them in registration order. A type of its own,
// unlike Engine::SingleListener, so a registration never replaces the others.
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/subscription.h"

namespace GameLogic::AnimationSystem {

template <class... Args>
class ListenerList {
 public:
  using Action = std::function<void(Args...)>;

  ListenerList() : entries_(std::make_shared<Entries>()) {}
  ListenerList(const ListenerList&) = delete;
  ListenerList& operator=(const ListenerList&) = delete;

  // Adds the listener after the others; ending the subscription removes it.
  Engine::Subscription Register(Action action) {
    const std::uint64_t id = ++entries_->lastId;
    entries_->list.emplace_back(id, std::move(action));
    return Engine::Subscription([entries = std::weak_ptr<Entries>(entries_), id] {
      auto live = entries.lock();
      if (!live) return;
      std::erase_if(live->list, [id](const auto& entry) { return entry.first == id; });
    });
  }
  // Forgets every listener.
  void Clear() { entries_->list.clear(); }
  // Calls the listeners of the moment in order; one may register or end others meanwhile.
  void Invoke(Args... args) const {
    auto list = entries_->list;
    for (auto& entry : list) {
      if (entry.second) entry.second(args...);
    }
  }
  std::size_t Count() const { return entries_->list.size(); }

 private:
  struct Entries {
    std::vector<std::pair<std::uint64_t, Action>> list;
    std::uint64_t lastId = 0;
  };
  std::shared_ptr<Entries> entries_;
};

}  // namespace GameLogic::AnimationSystem
