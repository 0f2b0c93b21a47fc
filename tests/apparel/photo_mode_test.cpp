// Photo mode's parts that hold its rules: the portrait cut, the drag input, the daily award's flag file and
// the award paid once a day, and the share sheet the runner owns.
#include "apparel/photos/photo_mode.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "apparel/localdata/apparel_records.h"
#include "apparel/photos/finger_control_value.h"
#include "engine/camera/texture.h"
#include "engine/core/component.h"
#include "engine/core/console.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/device/device.h"
#include "engine/input/input.h"
#include "engine/services/share_sheet.h"
#include "framework/localdata/local_data_loader.h"
#include "framework/localdata/local_data_saver.h"
#include "petroom/awards/award_processors.h"
#include "support/captured_log.h"
#include "support/fakes.h"
#include "support/test_folders.h"

namespace {

namespace Apparel = GameLogic::ApparelSystem;
using Strings = std::vector<std::string>;

// A picture whose every row holds its own row number in each byte.
std::shared_ptr<Engine::Texture2D> Rows(int width, int height) {
  // Three bytes per pixel, stored row by row. The first and last byte of a cut then tell which
  // source rows it begins and ends with, modulo 256 since a byte holds no more.
  auto texture = std::make_shared<Engine::Texture2D>();
  texture->width = width;
  texture->height = height;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width * 3; ++x) texture->pixels.push_back(static_cast<std::uint8_t>(y % 256));
  return texture;
}

TEST(ScreenShotTextureRegulator, ScreensTallerThanThePortraitFrameLoseEqualStripsAtTopAndBottom) {
  struct Case {
    int width, height;
    int cutHeight;  // the picture's height after the cut
    int firstRow;   // the source row the cut starts at
  };
  // The frame is 9:16. A width of 1080 allows a height of 1920, so 2340 loses 420 rows, 210 at
  // each end. A width of 540 allows 960, so 1200 loses 120 at each end. 1080 by 1600 is shorter
  // than the frame and stays whole.
  for (const Case& c : {Case{1080, 1920, 1920, 0}, Case{720, 1280, 1280, 0}, Case{1080, 2340, 1920, 210},
                        Case{540, 1200, 960, 120}, Case{1080, 1600, 1600, 0}}) {
    auto device = std::make_shared<Engine::Device>();
    // The regulator gets the device apart from the picture, so both are given the same size.
    device->SetScreenSize(c.width, c.height);
    Apparel::ScreenShotTextureRegulator regulator(device);
    auto source = Rows(c.width, c.height);
    auto cut = regulator.RegulateScreenShotTexture(source);
    EXPECT_EQ(cut->width, c.width) << c.height;
    EXPECT_EQ(cut->height, c.cutHeight) << c.height;
    EXPECT_EQ(cut->pixels.size(), static_cast<std::size_t>(c.width) * c.cutHeight * 3) << c.height;
    EXPECT_EQ(cut->pixels.front(), c.firstRow % 256) << c.height;
    // For 1080 by 2340 the last row is 210 + 1920 - 1 = 2129, which is stored as 81.
    EXPECT_EQ(cut->pixels.back(), (c.firstRow + c.cutHeight - 1) % 256) << c.height;
    // An uncut picture comes back as the same object, not a copy, so the caller then shares it
    // with the source.
    EXPECT_EQ(cut == source, c.cutHeight == c.height) << c.height;
  }
}

TEST(FingerControlValue, OneFingerDragsTwoFingersDoNotAndWithoutTouchTheMouseAxesCount) {
  auto runtime = std::make_shared<Engine::Runtime>();
  Apparel::FingerControlValue finger(runtime);
  Engine::Input& input = runtime->GetInput();
  input.SetAxis("Mouse X", 0.7f);
  EXPECT_FLOAT_EQ(finger.GetInputValue("Mouse X"), 0.7f);
  input.BeginTouch(0, {100, 100});
  input.MoveTouch(0, {130, 80});
  // The finger moved by 30 and -20, and the default sensitivity divides by 10, giving 3 and -2.
  // The mouse axis, still at 0.7, no longer counts.
  EXPECT_FLOAT_EQ(finger.GetInputValue("Mouse X"), 3.0f);
  EXPECT_FLOAT_EQ(finger.GetInputValue("Mouse Y"), -2.0f);
  // Sensitivity is a divisor: 30 / 5 = 6, so a smaller value makes the drag faster.
  finger.SetTouchSensitivityX(5);
  EXPECT_FLOAT_EQ(finger.GetInputValue("Mouse X"), 6.0f);
  EXPECT_FLOAT_EQ(finger.GetInputValue("Horizontal"), 0.0f);
  EXPECT_TRUE(runtime->GetConsole().Contains("Input <Horizontal> not recognized."));
  input.BeginTouch(1, {300, 300});
  // Zero and not 0.7: a second finger stops the drag without falling back to the mouse axis.
  EXPECT_FLOAT_EQ(finger.GetInputValue("Mouse X"), 0.0f);
  EXPECT_FLOAT_EQ(finger.GetInputValue("Mouse Y"), 0.0f);
}

// Works on a real file in the test folders. Put and Read reach it directly, so the reader under
// test is checked against the file's actual text.
struct AwardFile : ::testing::Test {
  std::string Path() { return folders.Data("/AccountData/DailyScreenShotAward.txt"); }
  void Put(const std::string& text) {
    // An ofstream does not create folders, so the path has to exist first.
    std::filesystem::create_directories(std::filesystem::path(Path()).parent_path());
    // The temporary stream is closed at the end of the statement, so the text is on disk before
    // the reader looks.
    std::ofstream(Path()) << text;
  }
  std::string Read() {
    // Only the first line is returned, and an absent file gives an empty string.
    std::ifstream in(Path());
    std::string line;
    std::getline(in, line);
    // The game's writer starts its files with the byte-order mark.
    const std::string bom = "\xEF\xBB\xBF";
    // Drops the three mark bytes if present; files written by Put have none.
    return line.rfind(bom, 0) == 0 ? line.substr(bom.size()) : line;
  }
  TestSupport::TestFolders folders;
  Apparel::DailyScreenShotAwardLocalTxtReader reader{
      std::make_shared<GameFramework::LocalDataSaver>(),
      std::make_shared<GameFramework::LocalDataLoader>(folders.Folders()), folders.Folders()};
};

TEST_F(AwardFile, EitherWordInAnyCaseIsReadAndAnythingElseIsRepairedToFalse) {
  struct Case {
    const char* text;
    bool received;
    const char* after;
  };
  // Case and surrounding spaces are ignored in reading, and a readable file is left as it was: "
  // true " keeps its spaces and FALSE its capitals. Only "yes" and the empty file are rewritten.
  for (const Case& c :
       {Case{"True", true, "True"}, Case{" true \n", true, " true "}, Case{"FALSE", false, "FALSE"},
        Case{"yes", false, "False"}, Case{"", false, "False"}}) {
    Put(c.text);
    // A new log for each case, so that errors of an earlier one are not counted.
    TestSupport::CapturedLog log;
    EXPECT_EQ(reader.IsPlayerReceivedAwardToday(), c.received) << c.text;
    EXPECT_EQ(Read(), c.after) << c.text;
    // The comparison is exact, so the valid FALSE does not count as repaired and must log no
    // error.
    const bool repaired = std::string(c.after) == "False";
    EXPECT_EQ(log.Count(Logging::LogLevelEnum::Error, "Cannot analyze DailyScreenShotAward.txt file.") > 0,
              repaired)
        << c.text;
  }
}

TEST_F(AwardFile, TheDefaultIsWrittenOnlyWhenMissingAndEachWriteReplacesTheLine) {
  reader.WriteDefaultData();
  EXPECT_EQ(Read(), "False");
  reader.RecordPlayerReceiveAward();
  // The file already holds True, so writing the default must leave it alone; otherwise the award
  // could be collected twice in a day.
  reader.WriteDefaultData();
  EXPECT_EQ(Read(), "True");
  EXPECT_TRUE(reader.IsPlayerReceivedAwardToday());
  reader.WriteNewDateData();
  EXPECT_EQ(Read(), "False");
  // The in-memory reader follows the same rules without a file and starts as not received.
  Apparel::DailyScreenShotAwardLocalTempReader memory;
  EXPECT_FALSE(memory.IsPlayerReceivedAwardToday());
  memory.RecordPlayerReceiveAward();
  EXPECT_TRUE(memory.IsPlayerReceivedAwardToday());
  memory.WriteNewDateData();
  EXPECT_FALSE(memory.IsPlayerReceivedAwardToday());
}

// Pays nothing and records the currency as a number together with the amount.
class Diamonds : public TestSupport::Fake<GameLogic::PetRoomSystem::CurrencyAwardProcessor> {
 public:
  using Fake::Fake;
  void AddCurrency(GameUI::CurrencyType type, int amount) override {
    NoteCall_("AddCurrency", static_cast<int>(type), amount);
  }
};

class Hint : public TestSupport::Fake<Apparel::ScreenShotPresenter> {
 public:
  using Fake::Fake;
  void ShowShareHint() override { Note_("ShowShareHint"); }
  void HideShareHint() override { Note_("HideShareHint"); }
};

TEST(ScreenShotAwardHandler, TheFirstSharePressOfADayClosesTheModeAndPaysThreeDiamondsOnce) {
  // One recorder serves the hint, the payment and the closing, so their order relative to each
  // other can be checked.
  auto recorder = std::make_shared<TestSupport::CallRecorder>();
  auto holder = std::make_shared<Apparel::DailyScreenShotAwardLocalTxtHolder>(
      std::make_shared<Apparel::DailyScreenShotAwardLocalTempReader>());
  Apparel::ScreenShotAwardHandler handler(holder, std::make_shared<Hint>(recorder),
                                          std::make_shared<Diamonds>(recorder));
  handler.RegisterOnShareFirstTimeTodayEvent([recorder] { recorder->Record("Mode.Close"); });
  handler.CheckShareHintActivation();
  // The first press closes the mode and then pays. The second finds the day's award taken and does
  // neither, and the check after it hides the hint instead of showing it.
  handler.ClickShareButton();
  handler.ClickShareButton();
  handler.CheckShareHintActivation();
  // The currency's number is computed from the enum, so reordering the enum does not break the
  // test.
  const std::string diamonds = "CurrencyAwardProcessor.AddCurrency(" +
                               std::to_string(static_cast<int>(GameUI::CurrencyType::Diamond)) + ",3)";
  EXPECT_EQ(recorder->Calls(), (Strings{"ScreenShotPresenter.ShowShareHint", "Mode.Close", diamonds,
                                        "ScreenShotPresenter.HideShareHint"}));
  // A new day clears the flag, so the next press pays again.
  holder->WriteNewDateData();
  handler.ClickShareButton();
  EXPECT_EQ(recorder->Calls().back(), diamonds);
}

// What the application's focus callbacks said last.
struct FocusProbe : Engine::Component {
  // Starts as focused, so only a callback can make it false.
  bool focused = true;
  void OnApplicationFocus(bool now) override { focused = now; }
};

TEST(FakeShareSheet, SharingTakesTheFocusUntilALaterFrameAndAFailedSheetKeepsIt) {
  Engine::Runtime runtime;
  auto* probe = runtime.CreateObject("Probe").AddComponent<FocusProbe>();
  // The sheet keeps to a runtime declared before it, which therefore outlives it.
  Engine::FakeShareSheet sheet(&runtime);
  EXPECT_TRUE(sheet.Share("/data/TempPetPirrin.png", "Subject goes here"));
  EXPECT_FALSE(probe->focused);
  EXPECT_TRUE(runtime.GetConsole().Contains("share sheet: /data/TempPetPirrin.png \"Subject goes here\""));
  // Plays the later frame by hand; the focus comes back here and not within Share.
  sheet.Update();
  EXPECT_TRUE(probe->focused);
  sheet.SetOutcome(Engine::ShareOutcome::Failed);
  EXPECT_FALSE(sheet.Share("/data/TempPetPirrin.png", "Subject goes here"));
  EXPECT_TRUE(probe->focused);
  // The failed request is recorded too, so there are two.
  ASSERT_EQ(sheet.Requests().size(), 2u);
  EXPECT_EQ(sheet.Requests()[1].subject, "Subject goes here");
}

}  // namespace
