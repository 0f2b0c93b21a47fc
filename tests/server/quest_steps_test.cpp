// "UpdatePlayerQuestProgress" moves a quest only to the next step its definition file defines: cat 0's level
// quest (steps 0, 1, 2) from a new player's step 0.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "server_fixture.h"

namespace ServerTest {
namespace {

using Json = nlohmann::json;
using QuestStepsTest = ServerFixture;

TEST_F(QuestStepsTest, AQuestMovesOnlyToItsNextDefinedStepAndOtherStepsAnswerTheStoredOne) {
  const Account account = CreateAccount();
  auto update = [&](int progress) {
    auto reply = Post(
        "UpdatePlayerQuestProgress",
        Json{{"PlayerID", account.playerId}, {"QuestType", 4}, {"QuestID", 0}, {"Progress", progress}}.dump(),
        account.token);
    EXPECT_EQ(reply.status, 200) << reply.body;
    return Json::parse(reply.body, nullptr, false).value("Progress", -1);
  };
  struct Step {
    int sent;
    int answered;
  };
  // Next, repeat, skip, next, next (the last), past the last.
  for (const Step& step : {Step{1, 1}, Step{1, 1}, Step{3, 1}, Step{2, 2}, Step{3, 2}, Step{0, 2}}) {
    SCOPED_TRACE(step.sent);
    EXPECT_EQ(update(step.sent), step.answered);
  }
  auto held = Post("GetPlayerQuestProgress", Json{{"PlayerID", account.playerId}}.dump(), account.token);
  EXPECT_EQ(Json::parse(held.body)["Quests"], (Json::parse(R"([{"QuestType":4,"QuestID":0,"Progress":2}])")));
}

}  // namespace
}  // namespace ServerTest
