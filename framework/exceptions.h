#pragma once
// The game's failure family: each exception knows its type name for the logged full text.
#include <stdexcept>
#include <string>

namespace GameFramework {

class Exception : public std::runtime_error {
 public:
  explicit Exception(const std::string& message) : std::runtime_error(message) {}
  // Type name as it appears in the log ("System.ArgumentException").
  virtual const char* TypeName() const { return "System.Exception"; }
  // "<type>: <message>", the text that guarded calls log.
  std::string FullText() const { return std::string(TypeName()) + ": " + what(); }
};

#define CATGAME_EXCEPTION(Name, TypeText)                                  \
  class Name : public Exception {                                          \
   public:                                                                 \
    explicit Name(const std::string& message = {}) : Exception(message) {} \
    const char* TypeName() const override { return TypeText; }             \
  };

CATGAME_EXCEPTION(ArgumentException, "System.ArgumentException")
CATGAME_EXCEPTION(ArgumentOutOfRangeException, "System.ArgumentOutOfRangeException")
CATGAME_EXCEPTION(NullReferenceException, "System.NullReferenceException")
CATGAME_EXCEPTION(IOException, "System.IO.IOException")
CATGAME_EXCEPTION(IndexOutOfRangeException, "System.IndexOutOfRangeException")
CATGAME_EXCEPTION(NotImplementedException, "System.NotImplementedException")
CATGAME_EXCEPTION(InvalidOperationException, "System.InvalidOperationException")
CATGAME_EXCEPTION(FormatException, "System.FormatException")
CATGAME_EXCEPTION(BindingException, "BindingException")
CATGAME_EXCEPTION(ProtocolException, "ProtocolException")

#undef CATGAME_EXCEPTION

// A missing file is an I/O failure of its own type.
class FileNotFoundException : public IOException {
 public:
  explicit FileNotFoundException(const std::string& message = {}) : IOException(message) {}
  const char* TypeName() const override { return "System.IO.FileNotFoundException"; }
};

// Full text of any exception: the family's own form, else the C++ type-less message.
inline std::string ExceptionFullText(const std::exception& e) {
  if (auto* game = dynamic_cast<const Exception*>(&e)) return game->FullText();
  return std::string("System.Exception: ") + e.what();
}

}  // namespace GameFramework
