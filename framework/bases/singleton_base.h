#pragma once
// The one process-wide instance of T, made with T's parameterless constructor on first access and
// never replaced.
namespace GameFramework {

template <class T>
class SingletonBase {
 public:
  static T& GetInstance() {
    static T instance;
    return instance;
  }

 protected:
  SingletonBase() = default;
};

}  // namespace GameFramework
