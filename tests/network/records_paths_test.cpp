// Every server path: its text, and the exact JSON of a filled request and of an answer of its records.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <set>

#include "network/records/account_records.h"
#include "network/records/apparel_records.h"
#include "network/records/currency_records.h"
#include "network/records/item_records.h"
#include "network/records/login_award_records.h"
#include "network/records/pet_records.h"
#include "network/records/quest_records.h"
#include "network/records/room_object_records.h"
#include "network/records/season_pass_records.h"
#include "network/records/server_paths.h"
#include "network/records/store_records.h"
#include "records_path_rows.h"

namespace {

using namespace GameNetwork;
using RecordTest::PathRow;

// Parses with ordered_json because plain nlohmann::json sorts its keys, which would hide a change
// in member order. Only top-level names are collected; a nested object counts as one member.
std::vector<std::string> MemberNames(const std::string& text) {
  std::vector<std::string> names;
  const auto json = nlohmann::ordered_json::parse(text);
  for (const auto& [name, value] : json.items()) names.push_back(name);
  return names;
}

class ServerPathRecords : public ::testing::TestWithParam<PathRow> {};

TEST_P(ServerPathRecords, PathTextIsListed) {
  const PathRow& row = GetParam();
  auto found = std::find_if(ServerPaths::kAll.begin(), ServerPaths::kAll.end(),
                            [&](const ServerPaths::Entry& entry) { return entry.path == row.path; });
  // Has to stop the test on failure, since the next line dereferences the iterator.
  ASSERT_NE(found, ServerPaths::kAll.end());
  EXPECT_EQ(found->method, row.method);
}

TEST_P(ServerPathRecords, RequestWritesExactlyItsMembersInOrder) {
  const PathRow& row = GetParam();
  // Whole texts are compared, so a lost, renamed or reordered member fails, as does a changed
  // value.
  EXPECT_EQ(row.requestRoundTrip(row.request), row.request);
  // Defaults are written too: the same members, in the same order.
  EXPECT_EQ(MemberNames(row.requestRoundTrip("{}")), MemberNames(row.request));
}

TEST_P(ServerPathRecords, AnswerReadsEveryMember) {
  const PathRow& row = GetParam();
  EXPECT_EQ(row.answerRoundTrip(row.answer), row.answer);
  EXPECT_EQ(MemberNames(row.answerRoundTrip("{}")), MemberNames(row.answer));
}

TEST_P(ServerPathRecords, AnswerIgnoresUnknownMembers) {
  const PathRow& row = GetParam();
  // Dropping the opening brace lets the extra member go in front: {"A":1} becomes
  // {"Unknown":{"deep":[1,2]},"A":1}. An answer of {} would end in a comma and a brace, which is
  // not JSON, so the next line gives it a text of its own.
  std::string withExtra = R"({"Unknown":{"deep":[1,2]},)" + row.answer.substr(1);
  if (row.answer == "{}") withExtra = R"({"Unknown":1})";
  EXPECT_EQ(row.answerRoundTrip(withExtra), row.answer);
}

INSTANTIATE_TEST_SUITE_P(AllPaths, ServerPathRecords, ::testing::ValuesIn(RecordTest::PathRows()),
                         [](const ::testing::TestParamInfo<PathRow>& info) {
                           // The method becomes the test's name. GoogleTest needs these names
                           // unique and free of characters such as slashes, which rules out using
                           // the path.
                           return std::string(info.param.method);
                         });

TEST(ServerPaths, ListsSeventyNineDistinctPathsWithDeleteAccountLast) {
  std::set<std::string_view> paths, methods;
  for (const auto& entry : ServerPaths::kAll) {
    paths.insert(entry.path);
    methods.insert(entry.method);
  }
  // A set drops repeats, so in a list of 79 entries one path used twice would give 78 here.
  EXPECT_EQ(paths.size(), 79u);
  EXPECT_EQ(methods.size(), 79u);
  EXPECT_EQ(ServerPaths::kAll.back().path, "DeleteAccount");
  EXPECT_EQ(RecordTest::PathRows().size(), 78u);
  EXPECT_EQ(ServerPaths::AddItem, "Player/Item/AddCount");
  EXPECT_EQ(ServerPaths::AddPassEXP, "Player/AddPassEXP");
}

}  // namespace
