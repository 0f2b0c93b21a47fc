#pragma once
// The device's wall clock, injectable so tests can fix the time.
#include <chrono>
#include <memory>

namespace Engine {

class IDeviceClock {
 public:
  virtual ~IDeviceClock() = default;
  // Current local wall-clock time of the device.
  virtual std::chrono::system_clock::time_point Now() const = 0;
  // Offset of local time from UTC at the given instant.
  virtual std::chrono::seconds UtcOffset() const = 0;
};

// The real clock of the machine (local time zone offset taken from the C library).
class SystemClock final : public IDeviceClock {
 public:
  std::chrono::system_clock::time_point Now() const override;
  std::chrono::seconds UtcOffset() const override;
};

// A clock that moves only when told: from the reading of another clock at its making, by each frame's step,
// so a scripted run sees the same time pass whatever the machine's speed.
class FrameClock final : public IDeviceClock {
 public:
  explicit FrameClock(const IDeviceClock& start) : start_(start.Now()), offset_(start.UtcOffset()) {}
  std::chrono::system_clock::time_point Now() const override {
    return start_ + std::chrono::duration_cast<std::chrono::system_clock::duration>(
                        std::chrono::duration<double>(elapsedSeconds_));
  }
  std::chrono::seconds UtcOffset() const override { return offset_; }
  void Advance(double seconds) { elapsedSeconds_ += seconds; }

 private:
  std::chrono::system_clock::time_point start_;
  std::chrono::seconds offset_;
  double elapsedSeconds_ = 0;
};

// A clock that stands still until a test moves it.
class FakeClock final : public IDeviceClock {
 public:
  explicit FakeClock(std::chrono::system_clock::time_point now = {}, std::chrono::seconds offset = {})
      : now_(now), offset_(offset) {}
  std::chrono::system_clock::time_point Now() const override { return now_; }
  std::chrono::seconds UtcOffset() const override { return offset_; }
  void Set(std::chrono::system_clock::time_point now) { now_ = now; }
  void Advance(std::chrono::milliseconds by) { now_ += by; }
  void SetUtcOffset(std::chrono::seconds offset) { offset_ = offset; }

 private:
  std::chrono::system_clock::time_point now_;
  std::chrono::seconds offset_;
};

}  // namespace Engine
