// The shipped copies under assets/ServerData: one line each, read as their reply, with the same content
// as the local server's definitions.
#include <gtest/gtest.h>

#include "framework/files/game_file_loader.h"
#include "network/serverdata/persistent_data_rows.h"
#include "support/test_folders.h"

namespace {

using namespace GameNetwork;

// Row supplies both the file name and the reply type. Both texts are parsed and written out again
// before they are compared, so spacing and line breaks in the server's file do not matter.
template <class Row>
void ExpectShippedCopyMatchesServer(const std::string& serverFile) {
  // kFileName is appended without a separator, so it has to begin with a slash.
  const std::string shipped = CATGAME_SOURCE_DIR "/assets/ServerData" + std::string(Row::kFileName);
  auto lines = GameFramework::ReadAssetLines(shipped, false);
  // Stops before lines[0] is read from an empty list. It leaves only this helper, so the remaining
  // files are still checked.
  ASSERT_EQ(lines.size(), 1u) << shipped;
  auto copy = ParseRecord<typename Row::Reply>(lines[0]);
  auto server = ParseRecord<typename Row::Reply>(
      TestSupport::TestFolders::Read(CATGAME_SOURCE_DIR "/server/data/" + serverFile));
  EXPECT_EQ(ToJsonText(copy), ToJsonText(server)) << shipped;
}

TEST(ShippedServerDataTest, EachCopyIsOneLineWithTheServersContent) {
  ExpectShippedCopyMatchesServer<StoreInfoRow>("StoreInfo.json");
  ExpectShippedCopyMatchesServer<ItemDescriptionRow>("ItemDescription.json");
  ExpectShippedCopyMatchesServer<LoginAwardTableRow>("LoginAwardTable.json");
  ExpectShippedCopyMatchesServer<SceneObjectDefineTableRow>("SceneObjectDefineTable.json");
  ExpectShippedCopyMatchesServer<StoreGiftPackInfoRow>("StoreGiftPackInfo.json");
  ExpectShippedCopyMatchesServer<AnnouncementInfoRow>("AnnouncementInfo.json");
  ExpectShippedCopyMatchesServer<SeasonPassDefineRow>("SeasonPassDefine.json");
}

}  // namespace
