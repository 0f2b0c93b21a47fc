/*
 * Checks how a device gets its identifier and reports its settings. The identifier is kept in a
 * file in the data folder, so the tests point devices at a temporary folder and ask for it; a
 * second device on the same folder plays the part of a restart. What cannot be read as an
 * identifier is moved aside under a new name and replaced. The data path has to be set before the
 * identifier is requested.
 */
#include "engine/device/device.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/console.h"

namespace fs = std::filesystem;

namespace {

class DeviceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The seed and the test's name go into the folder name, so tests with different names do not
    // share files. Anything left by an earlier run is removed before use.
    dir_ = fs::temp_directory_path() /
           ("device_test_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  fs::path dir_;
};

}  // namespace

TEST_F(DeviceTest, IdIsStablePerDataFolderAndDiffersBetweenFolders) {
  Engine::Device first;
  first.SetPersistentDataPath(dir_.string());
  const std::string id = first.DeviceUniqueIdentifier();
  EXPECT_TRUE(Engine::IsValidDeviceId(id));

  Engine::Device again;
  again.SetPersistentDataPath(dir_.string());
  EXPECT_EQ(again.DeviceUniqueIdentifier(), id);

  fs::create_directories(dir_ / "other");
  Engine::Device other;
  other.SetPersistentDataPath((dir_ / "other").string());
  EXPECT_NE(other.DeviceUniqueIdentifier(), id);
}

TEST_F(DeviceTest, UnreadableIdFileIsKeptAndReplaced) {
  { std::ofstream(dir_ / "DeviceId.txt") << "not an id\n"; }
  Engine::Console console;
  Engine::Device device({}, &console);
  device.SetPersistentDataPath(dir_.string());
  const std::string id = device.DeviceUniqueIdentifier();
  EXPECT_TRUE(Engine::IsValidDeviceId(id));
  EXPECT_TRUE(console.Contains("unreadable"));
  // The old content must survive under the new name, so nothing is lost by the replacement.
  std::ifstream kept(dir_ / "DeviceId.txt.bad");
  std::string line;
  std::getline(kept, line);
  EXPECT_EQ(line, "not an id");
}

TEST_F(DeviceTest, FirstStartsRacingOnOneFolderAgreeOnOneId) {
  // Repeated because one run may miss a rare interleaving. Each trial uses a new folder that does
  // not exist yet, so the starts race on creating it too.
  for (int trial = 0; trial < 20; ++trial) {
    const fs::path folder = dir_ / std::to_string(trial);
    constexpr int kStarts = 4;
    // Sized up front: each thread writes only its own element, so the vector never grows and needs
    // no lock.
    std::vector<std::string> ids(kStarts);
    std::vector<std::thread> starts;
    for (int i = 0; i < kStarts; ++i) {
      // The index is captured by value because the loop goes on changing it while the threads run.
      starts.emplace_back([&, i] {
        Engine::Device device;
        device.SetPersistentDataPath(folder.string());
        ids[i] = device.DeviceUniqueIdentifier();
      });
    }
    // Joining makes the threads' writes visible and has to come before the results are read.
    for (auto& start : starts) start.join();
    for (const auto& id : ids) EXPECT_EQ(id, ids[0]) << "trial " << trial;
    std::ifstream in(folder / "DeviceId.txt");
    std::string stored;
    std::getline(in, stored);
    EXPECT_EQ(stored, ids[0]);
    // One entry means that only the identifier file remains.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1)
        << "no temporary left";
  }
}

TEST_F(DeviceTest, FolderInPlaceOfIdFileIsMovedAside) {
  // A folder of that name can be neither read nor overwritten as a file, so it too has to be moved
  // away.
  fs::create_directories(dir_ / "DeviceId.txt");
  Engine::Console console;
  Engine::Device device({}, &console);
  device.SetPersistentDataPath(dir_.string());
  const std::string id = device.DeviceUniqueIdentifier();
  EXPECT_TRUE(Engine::IsValidDeviceId(id));
  EXPECT_TRUE(fs::is_directory(dir_ / "DeviceId.txt.bad"));
  Engine::Device again;
  again.SetPersistentDataPath(dir_.string());
  EXPECT_EQ(again.DeviceUniqueIdentifier(), id);
}

TEST(Device, ReportsSettingsAndScreenSize) {
  Engine::Device device({"Pixel 7", "phone", "Mali", "Android OS 14", 720, 1280});
  EXPECT_EQ(device.DeviceModel(), "Pixel 7");
  EXPECT_EQ(device.GraphicsDeviceName(), "Mali");
  EXPECT_EQ(device.OperatingSystem(), "Android OS 14");
  EXPECT_EQ(device.ScreenWidth(), 720);
  device.SetScreenSize(100, 200);
  EXPECT_EQ(device.ScreenHeight(), 200);
  device.Configure({.model = "Tablet"});
  EXPECT_EQ(device.DeviceModel(), "Tablet");
  // Configure replaces all settings at once: the width set to 100 above is not kept but returns to
  // its default.
  EXPECT_EQ(device.ScreenWidth(), 1080);
  device.SetAssetPath("/assets");
  EXPECT_EQ(device.AssetPath(), "/assets");
}
