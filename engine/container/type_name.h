#pragma once
// Readable C++ type names for messages ("GameFramework::MainGameLoop").
#include <string>
#include <typeinfo>

namespace Engine::DI {

// The demangled name of a type.
std::string TypeName(const std::type_info& type);

template <class T>
std::string TypeName() {
  return TypeName(typeid(T));
}

}  // namespace Engine::DI
