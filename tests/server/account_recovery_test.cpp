// Binding a third-party login: the identity token is checked, and a login bound to another player
// recovers that player on the binding device.
#include <nlohmann/json.hpp>

#include "server_fixture.h"

namespace ServerTest {
namespace {

using Json = nlohmann::json;

using AccountRecoveryTest = ServerFixture;

// Signs in with the account's own token, while userToken goes into the body as the proof of the
// login. The defaults name one shared login, so two accounts that call this without a type and
// user meet on the same binding. Status 200 is expected for a refused binding too; the outcome is
// in BindResult.
Json Bind(ServerFixture& f, const Account& account, const std::string& device, const std::string& userToken,
          const std::string& type = "FB", const std::string& userId = "cat-lover") {
  auto reply = f.Post("BindThirdPartyAccount",
                      Json{{"DeviceID", device},
                           {"PlayerID", account.playerId},
                           {"UserID", userId},
                           {"AccountType", type},
                           {"IdentityToken", userToken}}
                          .dump(),
                      account.token);
  EXPECT_EQ(reply.status, 200) << reply.body;
  return Json::parse(reply.body, nullptr, false);
}

// Reads the balance under the account's own token, so a number coming back also shows that this
// token opens this player.
int Diamonds(ServerFixture& f, const Account& account) {
  auto reply = f.Post("GetAccountInfo", Json{{"PlayerID", account.playerId}}.dump(), account.token);
  EXPECT_EQ(reply.status, 200) << reply.body;
  return Json::parse(reply.body)["CurrentDiamonds"].get<int>();
}

TEST_F(AccountRecoveryTest, ASecondDeviceBindingTheFirstPlayersLoginRecoversThatPlayer) {
  Account first = CreateAccount("phone");
  // An ASSERT, since the balances compared further down are meant to include these 77 diamonds.
  ASSERT_EQ(Post("AddPlayerDiamond",
                 Json{{"PlayerID", first.playerId}, {"AddDiamond", 77}, {"ActionID", 0}}.dump(), first.token)
                .status,
            200);
  Json bound = Bind(*this, first, "phone", identity_.Issue("FB", "cat-lover"));
  EXPECT_EQ(bound["BindResult"], true);
  EXPECT_EQ(bound["PlayerID"], first.playerId);
  EXPECT_EQ(bound["UserID"], "cat-lover");
  // The login is bound to the player who is already signed in, so no account changes hands and the
  // answer carries no new session token. The recovery below is the opposite case.
  EXPECT_FALSE(bound.contains(GameNetwork::ProtocolHeaders::kSessionTokenMember));

  // A new phone starts its own account, then logs in with the same identity.
  Account second = CreateAccount("new-phone");
  // Without two different players, the PlayerID check after the recovery would hold even if
  // nothing had been recovered.
  ASSERT_NE(second.playerId, first.playerId);
  Json recovered = Bind(*this, second, "new-phone", identity_.Issue("FB", "cat-lover"));
  EXPECT_EQ(recovered["BindResult"], true);
  EXPECT_EQ(recovered["PlayerID"], first.playerId);
  // Stops the test here because the next line converts the member to a string, and that conversion
  // throws on null.
  ASSERT_TRUE(recovered[GameNetwork::ProtocolHeaders::kSessionTokenMember].is_string()) << recovered;
  // Pairs the first player's id with the token from the recovery answer. The comparison that
  // follows reads the same player through this token and through the first phone's older one, so
  // both must be valid at the same time.
  Account session{first.playerId, recovered[GameNetwork::ProtocolHeaders::kSessionTokenMember]};
  EXPECT_EQ(Diamonds(*this, session), Diamonds(*this, first));

  // The new phone now logs in as the first player; the first phone still does.
  for (const char* device : {"new-phone", "phone"}) {
    // Posted without a token: the device id alone decides which player is answered.
    auto login = Json::parse(Post("GetPlayerID", Json{{"DeviceID", device}}.dump()).body);
    EXPECT_EQ(login["PlayerID"], first.playerId) << device;
    EXPECT_EQ(login["AccountType"], "FB") << device;
  }
  // The recovering device's own token was issued for the account it left: it cannot reach the first player.
  EXPECT_EQ(Post("GetAccountInfo", Json{{"PlayerID", first.playerId}}.dump(), second.token).status, 403);
}

TEST_F(AccountRecoveryTest, TokensNotIssuedByTheLoginBindNothing) {
  Account first = CreateAccount("phone");
  // The login must already belong to the first player. A wrongly accepted token in the cases below
  // would then show up as that player's id and a session token.
  ASSERT_EQ(Bind(*this, first, "phone", identity_.Issue("FB", "cat-lover"))["BindResult"], true);
  Account second = CreateAccount("new-phone");
  // Uses the same signer type with a different key, so its tokens have the usual form and differ
  // in the signature.
  Engine::IdentityTokenSigner stranger("another-key");
  const struct {
    const char* what;
    std::string token;
    std::string type;
    // Rows that leave this out ask for "cat-lover", the bound login. Only the last row sets it,
    // which makes the request disagree with a token that is otherwise properly issued.
    std::string userId = "cat-lover";
  } cases[] = {
      {"the bare user id", "cat-lover", "FB"},
      {"signed with another key", stranger.Issue("FB", "cat-lover"), "FB"},
      {"issued for the other login", identity_.Issue("Apple", "cat-lover"), "FB"},
      {"a tampered signature", identity_.Issue("FB", "cat-lover") + "0", "FB"},
      {"no token at all", "", "FB"},
      {"a token naming another user", identity_.Issue("FB", "cat-lover"), "FB", "dog-lover"},
  };
  for (const auto& c : cases) {
    // A refusal is an ordinary answer with BindResult false and the caller's own PlayerID, unlike
    // the 403 at the end of this test, which is for a device held by someone else.
    Json answer = Bind(*this, second, "new-phone", c.token, c.type, c.userId);
    EXPECT_EQ(answer["BindResult"], false) << c.what;
    EXPECT_EQ(answer["PlayerID"], second.playerId) << c.what;
    EXPECT_FALSE(answer.contains(GameNetwork::ProtocolHeaders::kSessionTokenMember)) << c.what;
  }
  // Asks again after all the refusals, because an answer could say false while the device had
  // still been moved to the first player.
  EXPECT_EQ(Json::parse(Post("GetPlayerID", R"({"DeviceID":"new-phone"})").body)["PlayerID"],
            second.playerId);
  // Binding a device the player does not hold is another player's data.
  EXPECT_EQ(Post("BindThirdPartyAccount",
                 Json{{"DeviceID", "phone"},
                      {"PlayerID", second.playerId},
                      {"UserID", "someone"},
                      {"AccountType", "FB"},
                      {"IdentityToken", identity_.Issue("FB", "someone")}}
                     .dump(),
                 second.token)
                .status,
            403);
}

}  // namespace
}  // namespace ServerTest
