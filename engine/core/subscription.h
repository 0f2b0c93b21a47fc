#pragma once
// A scoped connection to an event, and the single-listener event that hands them out.
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

namespace Engine {

// Ends its subscription when reset, reassigned or destroyed; movable, not copyable. Its owner keeps it
// as a member (declared after what the listener uses), so the listener ends with the owner.
class [[nodiscard]] Subscription {
 public:
  Subscription() = default;
  explicit Subscription(std::function<void()> end) : end_(std::move(end)) {}
  Subscription(Subscription&& other) noexcept
      : end_(std::exchange(other.end_, nullptr)), token_(std::move(other.token_)) {}
  Subscription& operator=(Subscription&& other) noexcept {
    if (this != &other) {
      Reset();
      end_ = std::exchange(other.end_, nullptr);
      token_ = std::move(other.token_);
    }
    return *this;
  }
  Subscription(const Subscription&) = delete;
  Subscription& operator=(const Subscription&) = delete;
  ~Subscription() { Reset(); }

  // Ends the subscription now; a second call does nothing.
  void Reset() {
    token_.reset();
    if (auto end = std::exchange(end_, nullptr)) end();
  }
  bool Active() const { return end_ != nullptr || token_ != nullptr; }

  // Wraps f so that it does nothing once this subscription ends: for callbacks handed to an API that
  // keeps them without a subscription of its own (a transport's completion, a receivers record).
  template <class F>
  auto Guard(F f) {
    if (!token_) token_ = std::make_shared<char>();
    return [token = std::weak_ptr<char>(token_), f = std::move(f)](auto&&... args) {
      if (token.lock()) f(std::forward<decltype(args)>(args)...);
    };
  }

 private:
  std::function<void()> end_;
  std::shared_ptr<char> token_;
};

// One stored listener, a do-nothing one until registered. A registration replaces the earlier one; ending
// an earlier subscription leaves the newer listener in place; the subscription may outlive the event.
template <class... Args>
class SingleListener {
 public:
  using Action = std::function<void(Args...)>;

  SingleListener() : slot_(std::make_shared<Slot>()) {}
  SingleListener(const SingleListener&) = delete;
  SingleListener& operator=(const SingleListener&) = delete;

  Subscription Register(Action action) {
    slot_->action = std::move(action);
    const std::uint64_t generation = ++slot_->generation;
    return Subscription([slot = std::weak_ptr<Slot>(slot_), generation] {
      auto live = slot.lock();
      if (live && live->generation == generation) live->action = nullptr;
    });
  }

  // Calls the listener through a copy, so it may register another one or end its own subscription.
  void Invoke(Args... args) const {
    if (!slot_->action) return;
    Action action = slot_->action;
    action(std::forward<Args>(args)...);
  }
  void operator()(Args... args) const { Invoke(std::forward<Args>(args)...); }
  bool HasListener() const { return slot_->action != nullptr; }

 private:
  struct Slot {
    Action action;
    std::uint64_t generation = 0;
  };
  std::shared_ptr<Slot> slot_;
};

}  // namespace Engine
