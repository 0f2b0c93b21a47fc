// The server's posts as board entries, the tabs, and the record of the posts whose awards were claimed.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/exceptions.h"
#include "framework/localdata/local_data_loader.h"
#include "framework/localdata/local_data_saver.h"
#include "framework/localdata/regulate_date_time_parser.h"
#include "network/records/login_award_records.h"
#include "network/serverdata/persistent_data_steps.h"
#include "rewards/announcements/announcement_definitions.h"
#include "rewards/localdata/reward_records.h"
#include "support/captured_log.h"
#include "support/shipped_texts.h"
#include "support/test_folders.h"

namespace {

namespace Rewards = GameLogic::RewardSystem;
using Rewards::AnnouncementType;
using Strings = std::vector<std::string>;
using Ids = std::vector<int>;

// The number is ten times the id, so an entry's amount shows which post it came from. The default
// picture id 0 is not in the rig's table.
GameNetwork::Post MakePost(int id, int kind, const char* award, int picture = 0,
                           const char* time = "2026-12-20-10:00:00") {
  GameNetwork::Post post;
  post.ID = id;
  post.AncType = kind;
  post.AwardType = award;
  post.ImgID = picture;
  post.PostTime = time;
  post.Title = "title " + std::to_string(id);
  post.Number = 10 * id;
  return post;
}

struct AnnouncementRig {
  // Fills the reply and an empty claim record but builds no entries. Tests that need them call
  // SetAnnouncementDefinitions() first.
  explicit AnnouncementRig(const std::vector<GameNetwork::Post>& posts) {
    auto reply = std::make_shared<GameNetwork::GetAnnouncementInfoResultPackage>();
    reply->Posts = posts;
    replies->SetNetProtocolPackage(reply);
    records->WriteDefaultData();
  }
  Strings Listed(AnnouncementType type) {
    Strings listed;
    // Goes through the listing by type because that is where the unclaimed flags are brought up to
    // date; entries read another way may still carry the flag from before a claim.
    for (const auto& entry : definitions->GetDefinitionsWithAnnouncementType(type))
      listed.push_back(std::to_string(entry->AnnouncementId) + (entry->NotReceiveAward ? " unclaimed" : ""));
    return listed;
  }

  TestSupport::TestFolders folders;
  std::shared_ptr<GameNetwork::GetAnnouncementInfoProtocolHolder> replies =
      std::make_shared<GameNetwork::GetAnnouncementInfoProtocolHolder>();
  std::shared_ptr<Rewards::AnnouncementAwardLocalTxtHolder> records =
      std::make_shared<Rewards::AnnouncementAwardLocalTxtHolder>(
          std::make_shared<Rewards::AnnouncementAwardLocalTempReader>());
  std::shared_ptr<Rewards::AnnouncementAwardHandler> awards =
      std::make_shared<Rewards::AnnouncementAwardHandler>(records, replies);
  std::shared_ptr<Rewards::AnnouncementSettingTable> pictures = [] {
    auto table = std::make_shared<Rewards::AnnouncementSettingTable>();
    // Picture id 1 is there twice on purpose, to pin down that the first match is used.
    table->settings_ = {{1, Engine::Sprite("row 1"), Engine::Sprite("top 1")},
                        {1, Engine::Sprite("row 1 again"), Engine::Sprite("top 1 again")},
                        {2, Engine::Sprite("row 2"), Engine::Sprite("top 2")}};
    return table;
  }();
  std::shared_ptr<Rewards::AnnouncementDefinitionHandler> definitions =
      std::make_shared<Rewards::AnnouncementDefinitionHandler>(
          TestSupport::ShippedEnglishTexts(), pictures,
          std::make_shared<GameFramework::RegulateDateTimeParser>(), awards);
};

TEST(GetAnnouncementInfoProtocolHolder, GivesThePostsNewestLastFirstInANewListEachTime) {
  AnnouncementRig rig({MakePost(1, 0, "N"), MakePost(2, 0, "N"), MakePost(3, 0, "N")});
  auto posts = rig.replies->GetPostData();
  ASSERT_EQ(posts.size(), 3u);
  EXPECT_EQ(posts[0].ID, 3);
  EXPECT_EQ(posts[2].ID, 1);
  // Emptying the returned list must not touch the holder, so the next call gives all three posts
  // again.
  posts.clear();
  EXPECT_EQ(rig.replies->GetPostData().size(), 3u);
  // A holder that was never given a reply returns an empty list and does not fail.
  EXPECT_TRUE(GameNetwork::GetAnnouncementInfoProtocolHolder().GetPostData().empty());
}

TEST(AnnouncementDefinitionHandler, BuildsTheEntriesOfTheShownKindsWithTheirPicturesDatesAndKindTexts) {
  // Turned round and without post 3, whose kind is not shown, the entries are 5, 4, 2, 1. The
  // indices below follow from that: entries[2] is post 2 and entries[3] is post 1.
  AnnouncementRig rig({MakePost(1, 0, "C", 1), MakePost(2, 1, "N", 2, "2026-01-05-23:59:59"),
                       MakePost(3, 2, "D"), MakePost(4, -1, "I", 7), MakePost(5, 0, "F")});
  rig.definitions->SetAnnouncementDefinitions(rig.replies->GetPostData());
  const auto& entries = rig.definitions->GetDefinitions();
  ASSERT_EQ(entries.size(), 4u);  // kind 2 is not shown
  EXPECT_EQ(entries[0]->AnnouncementId, 5);
  const auto& system = *entries[2];
  EXPECT_EQ(system.AnnouncementId, 2);
  EXPECT_EQ(system.Type, AnnouncementType::System);
  EXPECT_EQ(system.TypeLocalization, "System");
  EXPECT_EQ(system.Date, "2026/01/05");
  EXPECT_EQ(system.Title, "title 2");
  EXPECT_EQ(system.AwardAmount, 20);
  // The names cross here: TopImageSprite holds the row's picture and ContentImageSprite the one
  // for the top of the detail page.
  EXPECT_EQ(system.TopImageSprite.Name(), "row 2");
  EXPECT_EQ(system.ContentImageSprite.Name(), "top 2");
  EXPECT_EQ(entries[3]->TypeLocalization, "Event");
  EXPECT_EQ(entries[3]->TopImageSprite.Name(), "row 1");  // the first entry of the picture id
  // A negative kind: "NullType", no pictures for an id the table lacks, and only the All tab.
  EXPECT_EQ(entries[1]->TypeLocalization, "NullType");
  EXPECT_FALSE(entries[1]->TopImageSprite.IsValid());
  EXPECT_FALSE(entries[1]->ContentImageSprite.IsValid());

  // Post 2 has the code "N", so it is listed without the mark although nothing was ever claimed
  // for it.
  EXPECT_EQ(rig.Listed(AnnouncementType::All), (Strings{"5 unclaimed", "4 unclaimed", "2", "1 unclaimed"}));
  EXPECT_EQ(rig.Listed(AnnouncementType::Activity), (Strings{"5 unclaimed", "1 unclaimed"}));
  EXPECT_EQ(rig.Listed(AnnouncementType::System), Strings{"2"});
  // A claim clears the entry's flag at the next listing; the unshown kind-2 post still waits.
  rig.awards->RecordGainAward(1);
  rig.awards->RecordGainAward(4);
  rig.awards->RecordGainAward(5);
  EXPECT_EQ(rig.Listed(AnnouncementType::Activity), (Strings{"5", "1"}));
  // Asks about the posts of the reply and not the entries. Post 3 has no entry, but its "D" award
  // still counts until its id is recorded.
  EXPECT_FALSE(rig.awards->IsAllAnnouncementAwardReceived());
  rig.awards->RecordGainAward(3);
  EXPECT_TRUE(rig.awards->IsAllAnnouncementAwardReceived());
}

TEST(AnnouncementDefinitionHandler, APostTimeTheParserCannotReadKeepsTheEarlierEntries) {
  AnnouncementRig rig({MakePost(1, 0, "N")});
  rig.definitions->SetAnnouncementDefinitions(rig.replies->GetPostData());
  // The time is parsed while the new entries are being built, so the exception must come before
  // the old list is replaced. Otherwise the board would be left empty or half filled.
  EXPECT_THROW(rig.definitions->SetAnnouncementDefinitions({MakePost(2, 0, "N", 0, "next tuesday")}),
               GameFramework::FormatException);
  ASSERT_EQ(rig.definitions->GetDefinitions().size(), 1u);
  EXPECT_EQ(rig.definitions->GetDefinitions()[0]->AnnouncementId, 1);
}

TEST(AnnouncementAwardHandler, NoPostsLeaveNothingToClaim) {
  AnnouncementRig rig({});
  EXPECT_TRUE(rig.awards->IsAllAnnouncementAwardReceived());
  // A reply whose only post has the code "N" counts as fully received, just like an empty one.
  AnnouncementRig none({MakePost(1, 0, "N")});
  EXPECT_TRUE(none.awards->IsAllAnnouncementAwardReceived());
}

struct FileRig {
  // Each call makes a new reader over the same folder. A second reader therefore knows only what
  // the first one wrote to disk, as after a restart.
  std::shared_ptr<Rewards::AnnouncementAwardLocalTxtReader> Reader() {
    return std::make_shared<Rewards::AnnouncementAwardLocalTxtReader>(
        std::make_shared<GameFramework::LocalDataSaver>(),
        std::make_shared<GameFramework::LocalDataLoader>(folders.Folders()), folders.Folders());
  }
  std::string File() const {
    return TestSupport::TestFolders::Read(folders.Data("/AccountData/GainAnnouncementAward.txt"));
  }
  TestSupport::TestFolders folders;
  TestSupport::CapturedLog log;
};

TEST(AnnouncementAwardLocalTxtReader, KeepsTheClaimedIdsInClaimOrderWithoutRepeats) {
  FileRig rig;
  auto reader = rig.Reader();
  reader->WriteDefaultData();
  // The file starts with the three bytes of the UTF-8 byte order mark and ends with a line break;
  // both are part of the expected text.
  EXPECT_EQ(rig.File(), "\xEF\xBB\xBF{\"Items\":[]}\n");
  auto holder = std::make_shared<Rewards::AnnouncementAwardLocalTxtHolder>(reader);
  // The holder of the replies stays empty: a claim can be recorded and looked up without its post
  // being in a reply.
  Rewards::AnnouncementAwardHandler awards(
      holder, std::make_shared<GameNetwork::GetAnnouncementInfoProtocolHolder>());
  awards.RecordGainAward(3);
  awards.RecordGainAward(7);
  // The repeated 3 neither adds an entry nor moves the old one, so the file holds [3,7].
  awards.RecordGainAward(3);
  EXPECT_EQ(rig.File(), "\xEF\xBB\xBF{\"Items\":[3,7]}\n");
  EXPECT_TRUE(awards.IsAlreadyGainAnnouncementAward(7));
  EXPECT_FALSE(awards.IsAlreadyGainAnnouncementAward(4));
  // A second default write leaves the record as it is; a new reader reads it back.
  reader->WriteDefaultData();
  EXPECT_EQ(rig.Reader()->GetAlreadyGainAnnouncementAward(), (Ids{3, 7}));
}

TEST(AnnouncementAwardLocalTxtReader, AnUnreadableRecordIsLoggedReadAsNoClaimsAndKeptUntilTheNextClaim) {
  FileRig rig;
  const std::string path = rig.folders.Data("/AccountData/GainAnnouncementAward.txt");
  // The JSON breaks off inside the list, like a file whose writing was cut short.
  TestSupport::TestFolders::Write(path, "{\"Items\":[3,\n");
  auto reader = rig.Reader();
  // A default write leaves an existing file alone even if it cannot be read, so the check of the
  // file below still finds the broken text.
  reader->WriteDefaultData();
  EXPECT_TRUE(reader->GetAlreadyGainAnnouncementAward().empty());
  EXPECT_EQ(rig.log.Count(Logging::LogLevelEnum::Error, "Cannot analyze GainAnnouncementAward.txt file."), 1);
  EXPECT_EQ(rig.File(), "{\"Items\":[3,\n");
  // A claim writes the whole list anew: the broken text is gone, and so is the 3 in it that could
  // not be read.
  reader->WriteGainAnnouncementAward({5});
  EXPECT_EQ(reader->GetAlreadyGainAnnouncementAward(), Ids{5});
}

TEST(AnnouncementAwardLocalTempReader, StartsEmptyAtEachDefaultWriteAndWritesNoFile) {
  FileRig rig;
  Rewards::AnnouncementAwardLocalTempReader reader;
  reader.WriteDefaultData();
  reader.WriteGainAnnouncementAward({1, 2});
  EXPECT_EQ(reader.GetAlreadyGainAnnouncementAward(), (Ids{1, 2}));
  // Unlike the reader with a file, this one forgets its claims at a second default write.
  reader.WriteDefaultData();
  EXPECT_TRUE(reader.GetAlreadyGainAnnouncementAward().empty());
  // The rig serves only this check, that no record appeared in its data folder.
  EXPECT_TRUE(rig.File().empty());
}

}  // namespace
