#pragma once
// Reads a program's "--name [value]" arguments one option at a time. The first mistake ends the reading
// and is kept as the error to print, so every program words the same mistakes the same way. Header only:
// the game and the local server (which links nothing of the engine) share it.
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Engine {

class CommandLineReader {
 public:
  // The arguments without the program name.
  explicit CommandLineReader(std::vector<std::string> args) : args_(std::move(args)) {}

  // The next option, or nothing when all are read or after a mistake.
  std::optional<std::string> Next() {
    if (Failed() || next_ >= args_.size()) return std::nullopt;
    option_ = args_[next_++];
    return option_;
  }

  // The value after the option just read; a missing or empty one is the mistake "OPTION needs a value".
  std::optional<std::string> Value() {
    if (Failed()) return std::nullopt;
    if (next_ >= args_.size() || args_[next_].empty()) {
      Fail(option_ + " needs a value");
      return std::nullopt;
    }
    return args_[next_++];
  }

  // Value() into out, which keeps what it held after a mistake.
  void ValueInto(std::string& out) {
    if (auto value = Value()) out = std::move(*value);
  }

  // A value of digits only, at most max; else the mistake "OPTION needs WHAT, not "TEXT"".
  std::optional<int> WholeNumber(int max, const std::string& what) {
    std::optional<std::string> text = Value();
    if (!text) return std::nullopt;
    long long value = 0;
    for (char c : *text) {
      value = value * 10 + (c - '0');
      if (c < '0' || c > '9' || value > max) {
        Fail(option_ + " needs " + what + ", not \"" + *text + "\"");
        return std::nullopt;
      }
    }
    return static_cast<int>(value);
  }

  // Records a mistake (only the first counts) and ends the reading.
  void Fail(std::string error) {
    if (!failed_) error_ = std::move(error);
    failed_ = true;
    next_ = args_.size();
  }

  bool Failed() const { return failed_; }
  const std::string& Error() const { return error_; }

 private:
  std::vector<std::string> args_;
  std::size_t next_ = 0;
  std::string option_;
  std::string error_;
  bool failed_ = false;
};

}  // namespace Engine
