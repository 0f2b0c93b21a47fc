#pragma once
// The message of the exception of type E that a call raises, for comparing error texts in tests.
#include <functional>
#include <string>

template <class E>
std::string ThrownMessage(const std::function<void()>& call) {
  try {
    call();
  } catch (const E& e) {
    return e.what();
  }
  return "(nothing of the expected type was thrown)";
}
