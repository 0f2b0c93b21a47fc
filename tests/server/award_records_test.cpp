// The slot game's lamp records: "Player/AddAwardCountRecord" and "Player/AddAwardScoreRecord" answer the
// running totals in the record's field order; what no correct client sends is refused and changes nothing;
// a resend with the same request id counts once.
#include <nlohmann/json.hpp>

#include "server_fixture.h"

namespace ServerTest {
namespace {

using Json = nlohmann::json;

// The order matters twice: Lamps pairs values with names by index, and the order test compares the
// answer's members with this list. Json itself sorts its keys, so the order can't be read from a
// Json object.
const char* const kFields[] = {"Cherry",     "Apple",     "Orange", "Lemon",    "Bell",
                               "Watermelon", "Star",      "Seven",  "SmallBar", "BigBar",
                               "BOncemore",  "ROncemore", "Heart",  "Bonus"};

// Takes at most 14 values, one for each name in kFields; a longer list would read past the array.
Json Lamps(const std::vector<long long>& values) {
  Json record = Json::object();
  for (size_t i = 0; i < values.size(); ++i) record[kFields[i]] = values[i];
  return record;
}

// Gives one value for each field, with only Cherry chosen by the caller: Ones(3) is 3 followed by
// thirteen ones. A bad first value is therefore the only thing wrong with a record.
std::vector<long long> Ones(long long first) {
  std::vector<long long> values(14, 1);
  values[0] = first;
  return values;
}

// The two records behave alike and differ only in these names, so each test runs its whole body
// once for each row of kPaths.
struct AwardPath {
  const char* add;
  const char* get;
  const char* appendMember;
  const char* answerMember;
};
const AwardPath kPaths[] = {
    {"Player/AddAwardCountRecord", "Player/GetAwardCountRecord", "AppendCount", "CurrentCount"},
    {"Player/AddAwardScoreRecord", "Player/GetAwardScoreRecord", "AppendScore", "CurrentScore"},
};

using AwardRecordsTest = ServerFixture;

TEST_F(AwardRecordsTest, AddsAnswerTheRunningTotalsAndAResendCountsOnce) {
  Account account = CreateAccount();
  for (const auto& path : kPaths) {
    SCOPED_TRACE(path.add);
    Json body{{"PlayerID", account.playerId}, {path.appendMember, Lamps(Ones(3))}};
    // The request id includes the path, so the count and score adds do not share an id and neither
    // can be taken for a resend of the other.
    auto first = Post(path.add, body.dump(), account.token, std::string("game-1-") + path.add);
    ASSERT_EQ(first.status, 200) << first.body;
    Json answer = Json::parse(first.body);
    EXPECT_EQ(answer[path.answerMember], Lamps(Ones(3)));
    // The answer's members keep the record's field order.
    std::vector<std::string> order;
    // Parsed a second time as ordered_json, which keeps the members in the order of the text. The
    // equality check above ignores order.
    const auto ordered = nlohmann::ordered_json::parse(first.body);
    for (const auto& item : ordered.at(path.answerMember).items()) {
      order.push_back(item.key());
    }
    EXPECT_EQ(order, std::vector<std::string>(std::begin(kFields), std::end(kFields)));
    // Same id and same body: the answer has to repeat the first one byte for byte.
    auto resend = Post(path.add, body.dump(), account.token, std::string("game-1-") + path.add);
    EXPECT_EQ(resend.body, first.body);
    auto second = Post(path.add, body.dump(), account.token, std::string("game-2-") + path.add);
    // A new id counts again: Cherry is 3 + 3 = 6 and the others 1 + 1 = 2. Had the resend been
    // counted, these would be 9 and 3.
    EXPECT_EQ(Json::parse(second.body)[path.answerMember], Lamps({6, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2}));
  }
}

TEST_F(AwardRecordsTest, RefusesBadValuesAndOtherPlayersChangingNothing) {
  Account account = CreateAccount();
  Account other = CreateAccount("device-2");
  for (const auto& path : kPaths) {
    SCOPED_TRACE(path.add);
    // Cherry near the top of the 32-bit range (21 largest adds), so that one more overflows.
    for (int add = 0; add < 21; ++add) {
      // 21 adds of 100,000,000 make 2,100,000,000, still under the signed 32-bit limit of
      // 2,147,483,647; one more would make 2,200,000,000. No request id is passed, as each of
      // these equal adds has to count.
      ASSERT_EQ(Post(path.add,
                     Json{{"PlayerID", account.playerId}, {path.appendMember, Lamps(Ones(100000000))}}.dump(),
                     account.token)
                    .status,
                200);
    }
    // Returns the raw answer text, so the comparison after the cases covers the whole record and
    // not just Cherry.
    auto state = [&] {
      return Post(path.get, Json{{"PlayerID", account.playerId}}.dump(), account.token).body;
    };
    const std::string before = state();
    const struct {
      const char* what;
      std::string player;
      Json lamps;
      int status;
    } cases[] = {
        {"a negative value", account.playerId, Lamps(Ones(-1)), 400},
        {"an oversized value", account.playerId, Lamps(Ones(100000001)), 400},
        {"an overflow of the total", account.playerId, Lamps(Ones(100000000)), 400},
        {"beyond the 32-bit range", account.playerId, Lamps(Ones(4294967296LL)), 400},
        {"another player's record", other.playerId, Lamps(Ones(1)), 403},
    };
    for (const auto& c : cases) {
      auto reply =
          Post(path.add, Json{{"PlayerID", c.player}, {path.appendMember, c.lamps}}.dump(), account.token);
      EXPECT_EQ(reply.status, c.status) << c.what << ": " << reply.body;
    }
    EXPECT_EQ(state(), before);
  }
}

}  // namespace
}  // namespace ServerTest
