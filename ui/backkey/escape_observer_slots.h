#pragma once
// One handler slot of a back-key observer: a raise operation runs the handler a state registered, a
// registration replaces it, an unregister empties it. An empty slot does nothing.
#include <functional>

#include "engine/core/subscription.h"

#define ESCAPE_OBSERVER_SLOT(slotField, raiseName, registerName)    \
 public:                                                            \
  void raiseName() { slotField.Invoke(); }                          \
  Engine::Subscription registerName(std::function<void()> action) { \
    return slotField.Register(std::move(action));                   \
  }                                                                 \
                                                                    \
 private:                                                           \
  Engine::SingleListener<> slotField;

#define ESCAPE_OBSERVER_UNREGISTER(slotField, unregisterName) \
 public:                                                      \
  void unregisterName() { slotField.Register(nullptr).Reset(); }
