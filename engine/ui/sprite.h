#pragma once
// A picture as an opaque named handle; the headless engine draws nothing, so the name is all there is.
#include <string>
#include <utility>

namespace Engine {

class Sprite {
 public:
  Sprite() = default;
  explicit Sprite(std::string name) : name_(std::move(name)) {}
  const std::string& Name() const { return name_; }
  // The empty handle stands for "no sprite".
  bool IsValid() const { return !name_.empty(); }
  explicit operator bool() const { return IsValid(); }
  friend bool operator==(const Sprite&, const Sprite&) = default;

 private:
  std::string name_;
};

}  // namespace Engine
