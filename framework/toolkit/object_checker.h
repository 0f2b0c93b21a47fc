#pragma once
// Set-up check of a view's scene references: a missing one fails at once, naming the caller.
#include <source_location>
#include <string>
#include <vector>

#include "engine/core/component_handle.h"
#include "framework/exceptions.h"

namespace GameFramework {

#if defined(__cpp_lib_source_location)
using CallerLocation = std::source_location;
#else
// Compilers whose library lacks std::source_location (clang 14 with libstdc++ 12, the fuzz build) name the
// caller by its bare function name.
struct CallerLocation {
  static constexpr CallerLocation current(const char* function = __builtin_FUNCTION()) { return {function}; }
  constexpr const char* function_name() const { return function; }
  const char* function = "";
};
#endif

class ObjectChecker {
 public:
  // NullReferenceException "class <caller class>-><caller method>: <why the reference is missing>".
  template <class T>
  static void CheckNull(T* o, CallerLocation caller = CallerLocation::current()) {
    if (o == nullptr) Fail(kUnsetReference, caller);
  }
  template <class T>
  static void CheckNull(const Engine::ComponentHandle<T>& o,
                        CallerLocation caller = CallerLocation::current()) {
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
                            CallerLocation caller = CallerLocation::current()) {
    for (const auto& element : elements) CheckNull(element, caller);
  }

  // The caller's class and method from a compiler function signature ("void A::B::View::SetUp()").
  static std::string CallerText(const char* functionName);

 private:
  static constexpr const char* kUnsetReference = "Object reference not set to an instance of an object";
  [[noreturn]] static void Fail(const std::string& reason, const CallerLocation& caller);
};

}  // namespace GameFramework
