/*
 * Exercises the settings window from the facade and its buttons down to what they affect: the
 * audio sources, the mute record, the opened addresses, the recorded calls and the log. The tests
 * that click follow one order: store mutes or add links where needed, call Initialize, open the
 * window, then click. Mutes and links come first because Initialize is the step that applies and
 * checks them. The remaining tests cover a view without its parts and the percent encoding used
 * for the report link.
 */
#include "ui/settings/setting_ui.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/container/kernel.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/device/device.h"
#include "engine/device/url_opener.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphics.h"
#include "framework/audio/audio_clips.h"
#include "framework/audio/audio_modules.h"
#include "framework/audio/audio_players.h"
#include "framework/exceptions.h"
#include "framework/localdata/audio_mute_records.h"
#include "network/account/account_info.h"
#include "network/holders/protocol_holders.h"
#include "network/login/game_version_getter.h"
#include "network/weblinks/web_address_table.h"
#include "support/call_recorder.h"
#include "support/captured_log.h"
#include "support/shipped_texts.h"
#include "ui/backkey/setting_ui_escape_observer.h"
#include "ui/settings/setting_ui_rig.h"

namespace {

using Engine::UI::ClickResult;
using Logging::LogLevelEnum;

using TestSupport::SettingUIRig;

// The framework creates a new fixture for each test, so each one starts with its own runtime, mute
// record and browser.
struct SettingUITest : ::testing::Test, SettingUIRig {};

TEST_F(SettingUITest, StoredMutesApplyAtInitializeAndAClickUnmutesAndStores) {
  // Written before Initialize, which must carry both mutes to the players and to the images on the
  // toggles.
  muteRecord->WriteBgmAudioIsMute();
  muteRecord->WriteEffectAudioIsMute();
  TestSupport::CapturedLog log;
  facade->Initialize();
  EXPECT_TRUE(Source(*kernel.Get<GameFramework::Audio::BGMPlayer>()).Mute());
  EXPECT_TRUE(Source(*kernel.Get<GameFramework::Audio::SoundPlayer>()).Mute());
  EXPECT_TRUE(ShowsClosed("backgroundAudioToggle_"));
  EXPECT_TRUE(ShowsClosed("effectAudioToggle_"));
  EXPECT_EQ(Part("playerIdNumber_").GetComponent<Engine::UI::Text>()->GetText(), "a b&c");
  EXPECT_EQ(Part("appIdNumber_").GetComponent<Engine::UI::Text>()->GetText(), "1.2.0-7");

  facade->OpenSettingUI();
  // Stops the test if the click does not land, since the checks after it would say nothing about
  // the toggle.
  ASSERT_EQ(Click("backgroundAudioToggle_"), ClickResult::Clicked);
  EXPECT_FALSE(ShowsClosed("backgroundAudioToggle_"));
  EXPECT_FALSE(Source(*kernel.Get<GameFramework::Audio::BGMPlayer>()).Mute());
  EXPECT_FALSE(muteRecord->GetBgmMuteStatus());
  // The two records are independent: unmuting the background music leaves the stored effect mute
  // alone.
  EXPECT_TRUE(muteRecord->GetEffectMuteStatus());
  // The effects are still muted, so only the calls show what was played: the window, then the switch.
  EXPECT_EQ(SoundsPlayed(), (std::vector<std::string>{"ScaleUI", "No"}));

  // The first click unmutes the effects and the second mutes them again; the stored status has to
  // follow each time.
  ASSERT_EQ(Click("effectAudioToggle_"), ClickResult::Clicked);
  EXPECT_FALSE(muteRecord->GetEffectMuteStatus());
  ASSERT_EQ(Click("effectAudioToggle_"), ClickResult::Clicked);
  EXPECT_TRUE(muteRecord->GetEffectMuteStatus());
  // Muting plays its "Yes" before the player goes silent.
  EXPECT_EQ(SoundsPlayed().back(), "Yes");
}

TEST_F(SettingUITest, ReportLinkEncodesItsValuesAndOnlyWebAddressesOpen) {
  // The placeholders take, in order, the player id, the game version, the device name and the
  // server version. With the rig's values the query becomes p=a%20b%26c, v=1.2.0-7,
  // d=Tom%27s%20Phone and s=v%2F2.
  links->Add({"GoogleForm_Report", "https://forms.test/r?p={0}&v={1}&d={2}&s={3}"});
  links->Add({"FB_FanPage", "javascript:alert(1)"});
  // Only the report address is a pattern; the {0} here must reach the browser untouched.
  links->Add({"PrivacyPolicy", "https://game.test/privacy?x={0}"});
  TestSupport::CapturedLog log;
  facade->Initialize();
  facade->OpenSettingUI();

  ASSERT_EQ(Click("reportButton_"), ClickResult::Clicked);
  EXPECT_EQ(browser->LastOpened(), "https://forms.test/r?p=a%20b%26c&v=1.2.0-7&d=Tom%27s%20Phone&s=v%2F2");
  ASSERT_EQ(Click("privacyPolicyButton_"), ClickResult::Clicked);
  EXPECT_EQ(browser->LastOpened(), "https://game.test/privacy?x={0}");
  // Neither the refused address nor the missing one opens anything; both were logged at Initialize.
  ASSERT_EQ(Click("fanPageButton_"), ClickResult::Clicked);
  ASSERT_EQ(Click("termsOfServiceButton_"), ClickResult::Clicked);
  // Four buttons were clicked, but only the report and the privacy policy opened an address.
  EXPECT_EQ(browser->Requests().size(), 2u);
  EXPECT_EQ(log.Count(LogLevelEnum::Error, "not http or https: FB_FanPage"), 1);
  EXPECT_EQ(log.Count(LogLevelEnum::Error, "web address not found, symbol: TermsOfService"), 1);
  // The window's opening sound is followed by one "Icon" per click, also for the two buttons that
  // open nothing.
  EXPECT_EQ(SoundsPlayed(), (std::vector<std::string>{"ScaleUI", "Icon", "Icon", "Icon", "Icon"}));
}

TEST(SettingUIFacade, AReportPatternThatCannotBeFilledLeavesOnlyThatButtonIdle) {
  // The first pattern asks for index 4 while the four values have indexes 0 to 3; the second never
  // closes its brace.
  for (const char* pattern : {"https://forms.test/r?p={4}", "https://forms.test/r?p={0"}) {
    // A new rig and log per pattern keep the counts of 1 below from adding up over the rounds.
    SettingUIRig rig;
    rig.links->Add({"GoogleForm_Report", pattern});
    rig.links->Add({"TermsOfService", "https://game.test/terms"});
    TestSupport::CapturedLog log;
    rig.facade->Initialize();
    rig.facade->OpenSettingUI();
    // The click result is ignored on purpose of the check below: what counts is that this button
    // opens nothing while the next one still works.
    rig.Click("reportButton_");
    rig.Click("termsOfServiceButton_");
    EXPECT_EQ(rig.browser->Requests().size(), 1u) << pattern;
    EXPECT_EQ(rig.browser->LastOpened(), "https://game.test/terms") << pattern;
    EXPECT_EQ(log.Count(LogLevelEnum::Error, "report address pattern cannot be filled"), 1) << pattern;
  }
}

TEST_F(SettingUITest, ExitClosesAndReportsWhileHideOnlyHides) {
  facade->Initialize();
  facade->OpenSettingUI();
  EXPECT_TRUE(view->IsActive());
  // Locked by hand, so that finding it unlocked after the exit shows that the exit released it.
  rolling->LockRolling();
  ASSERT_EQ(Click("exitButton_"), ClickResult::Clicked);
  EXPECT_FALSE(view->IsActive());
  // The order matters: the exit is reported to the back key's observer before touches in the room
  // are enabled again.
  EXPECT_EQ(recorder->Calls(), (std::vector<std::string>{"SettingUIEscapeObserver.OpenSettingUI",
                                                         "SettingUIEscapeObserver.OnExitSettingUI",
                                                         "TouchRayCast.EnableRayActive"}));
  EXPECT_FALSE(rolling->IsLocked());
  // Only the recorder is cleared, so the next list shows just the reopening, and that hiding
  // reports nothing. The sounds keep adding up: opening, exit, second opening, and none for the
  // hide.
  recorder->Clear();
  facade->OpenSettingUI();
  facade->HideSettingUI();
  EXPECT_FALSE(view->IsActive());
  EXPECT_EQ(recorder->Calls(), (std::vector<std::string>{"SettingUIEscapeObserver.OpenSettingUI"}));
  EXPECT_EQ(SoundsPlayed(), (std::vector<std::string>{"ScaleUI", "No", "ScaleUI"}));
}

TEST(SettingUIView, AMissingPartFailsItsSetUpNamingTheView) {
  Engine::Runtime runtime;
  auto* view = runtime.CreateObject("SettingUIView").AddComponent<GameUI::SettingUIView>();
  try {
    view->SetUp();
    FAIL() << "set-up without parts must fail";
  } catch (const GameFramework::NullReferenceException& e) {
    EXPECT_NE(std::string(e.what()).find("class SettingUIView->SetUpHook_"), std::string::npos) << e.what();
  }
}

TEST(PercentEncode, KeepsUnreservedBytesOnly) {
  EXPECT_EQ(GameUI::PercentEncode("Az09-._~"), "Az09-._~");
  // Each byte outside the unreserved set becomes a percent sign and two uppercase hex digits: a
  // space is 0x20 and gives %20, a slash is 0x2F and gives %2F.
  EXPECT_EQ(GameUI::PercentEncode("a b/?#&={}"), "a%20b%2F%3F%23%26%3D%7B%7D");
  // One accented letter in UTF-8 is two bytes, and each is encoded on its own.
  EXPECT_EQ(GameUI::PercentEncode("\xC3\xA9"), "%C3%A9");
}

}  // namespace
