#pragma once
// The device the game runs on: its identity, description, screen and the two folders it reads and writes.
#include <string>
#include <utility>

namespace Engine {

class Console;

// What the platform reports about the hardware; the runner and tests fill it.
struct DeviceSettings {
  std::string model = "Headless";
  std::string name = "catgame";
  std::string graphicsDeviceName = "Null Device";
  std::string operatingSystem = "Linux";
  int screenWidth = 1080;
  int screenHeight = 1920;
};

class Device {
 public:
  explicit Device(DeviceSettings settings = {}, Console* console = nullptr);
  // What the runner or a test says the hardware is (the id and folders stay).
  void Configure(DeviceSettings settings) { settings_ = std::move(settings); }

  // Folder for per-player files (written by the game); set by the runner and by tests.
  void SetPersistentDataPath(const std::string& path);
  const std::string& PersistentDataPath() const { return persistentDataPath_; }
  // The app's read-only asset folder.
  void SetAssetPath(const std::string& path) { assetPath_ = path; }
  const std::string& AssetPath() const { return assetPath_; }

  // 32 lowercase hex digits, the same for every run on one data folder (kept in "DeviceId.txt" there).
  const std::string& DeviceUniqueIdentifier();
  const std::string& DeviceModel() const { return settings_.model; }
  const std::string& DeviceName() const { return settings_.name; }
  const std::string& GraphicsDeviceName() const { return settings_.graphicsDeviceName; }
  const std::string& OperatingSystem() const { return settings_.operatingSystem; }

  int ScreenWidth() const { return settings_.screenWidth; }
  int ScreenHeight() const { return settings_.screenHeight; }
  void SetScreenSize(int width, int height);

 private:
  std::string LoadOrCreateId_();
  DeviceSettings settings_;
  Console* console_;
  std::string persistentDataPath_;
  std::string assetPath_;
  std::string deviceId_;
};

// True for exactly 32 lowercase hex digits.
bool IsValidDeviceId(const std::string& text);

}  // namespace Engine
