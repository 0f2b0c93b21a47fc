/*
 * Demangles type names through the C++ ABI.
 */
#include "engine/container/type_name.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace Engine::DI {

std::string TypeName(const std::type_info& type) {
  int status = 0;
  // The demangler's buffer comes from malloc, hence std::free; on failure the mangled name is
  // returned.
  std::unique_ptr<char, void (*)(void*)> text(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                              std::free);
  return status == 0 && text ? std::string(text.get()) : std::string(type.name());
}

}  // namespace Engine::DI
