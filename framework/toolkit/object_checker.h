#pragma once
// Set-up check of a view's scene references: a missing one fails at once, naming the caller.
#include <source_location>
#include <string>
#include <vector>

#include "engine/core/component_handle.h"
#include "framework/exceptions.h"

namespace GameFramework {

class ObjectChecker {
 public:
  // NullReferenceException "class <caller class>-><caller method>: <why the reference is missing>".
  template <class T>
  static void CheckNull(T* o, std::source_location caller = std::source_location::current()) {
    if (o == nullptr) Fail(kUnsetReference, caller);
  }
  template <class T>
  static void CheckNull(const Engine::ComponentHandle<T>& o,
                        std::source_location caller = std::source_location::current()) {
    if (o.IsAlive()) return;
    // Never set: no object behind it at all (Share() hands out the pointer unchecked).
    if (o.Share().get() == nullptr) Fail(kUnsetReference, caller);
    try {
      o.Get();
    } catch (const std::exception& e) {
      Fail(e.what(), caller);
    }
    Fail(kUnsetReference, caller);
  }
  template <class T>
  static void CheckListNull(const std::vector<T>& elements,
                            std::source_location caller = std::source_location::current()) {
    for (const auto& element : elements) CheckNull(element, caller);
  }

  // The caller's class and method from a compiler function signature ("void A::B::View::SetUp()").
  static std::string CallerText(const char* functionName);

 private:
  static constexpr const char* kUnsetReference = "Object reference not set to an instance of an object";
  [[noreturn]] static void Fail(const std::string& reason, const std::source_location& caller);
};

}  // namespace GameFramework
