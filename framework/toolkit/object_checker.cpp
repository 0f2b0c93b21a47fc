/*
 * Turns a failed reference check into an exception whose text starts with the calling class and
 * method, cut out of the compiler's function signature.
 */
#include "framework/toolkit/object_checker.h"

#include "framework/exceptions.h"

namespace GameFramework {

std::string ObjectChecker::CallerText(const char* functionName) {
  std::string name(functionName);
  // Drop the parameter list, then the return type and qualifiers before the qualified name.
  std::string::size_type paren = name.find('(');
  // Cut first, since parameters may contain spaces that the search for the last space would hit.
  // "void A::View::SetUp(int)" becomes "A::View::SetUp", then "View->SetUp".
  if (paren != std::string::npos) name.resize(paren);
  std::string::size_type space = name.rfind(' ');
  if (space != std::string::npos) name.erase(0, space + 1);
  std::string::size_type last = name.rfind("::");
  // A bare function name has no class part: "SetUp" gives "->SetUp".
  if (last == std::string::npos) return "->" + name;
  std::string method = name.substr(last + 2);
  std::string scope = name.substr(0, last);
  std::string::size_type previous = scope.rfind("::");
  std::string className = previous == std::string::npos ? scope : scope.substr(previous + 2);
  return className + "->" + method;
}

void ObjectChecker::Fail(const std::string& reason, const CallerLocation& caller) {
  throw NullReferenceException("class " + CallerText(caller.function_name()) + ": " + reason);
}

}  // namespace GameFramework
