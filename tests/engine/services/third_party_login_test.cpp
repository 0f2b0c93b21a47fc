/*
 * Checks the identity tokens and the fake Facebook and Apple logins that hand them out. A signer
 * issues a token for a provider and user id, and Verify() gives the user id back or nothing. A
 * test that keeps the signer it passed to a fake can check the token of a successful login. Logins
 * take scripted outcomes in the order they were added, and their callbacks run in a later
 * Update().
 */
#include <gtest/gtest.h>

#include "engine/services/apple_sign_in.h"
#include "engine/services/facebook_service.h"
#include "engine/services/identity_token.h"

namespace {

// Each call asks for a newly generated key, so a test that verifies a token keeps this pointer and
// gives the same one to the fake.
std::shared_ptr<Engine::IdentityTokenSigner> Signer() {
  return std::make_shared<Engine::IdentityTokenSigner>(Engine::GenerateIdentityKey());
}

}  // namespace

TEST(IdentityToken, VerifiesOnlyItsOwnUnalteredTokensForTheProvider) {
  Engine::IdentityTokenSigner signer("key-one");
  const std::string token = signer.Issue("FB", "user-7");
  EXPECT_EQ(signer.Verify("FB", token), "user-7");
  EXPECT_EQ(signer.Verify("Apple", token), std::nullopt);
  EXPECT_EQ(Engine::IdentityTokenSigner("key-two").Verify("FB", token), std::nullopt);
  std::string tampered = token;
  tampered.back() = tampered.back() == '0' ? '1' : '0';
  EXPECT_EQ(signer.Verify("FB", tampered), std::nullopt);
  // A token whose user id part was swapped keeps the old signature and fails.
  const std::string other = signer.Issue("FB", "user-8");
  // Joins the part before user-8's first dot to user-7's text from the dot on, giving a token of
  // the usual shape whose halves do not belong together.
  const std::string spliced = other.substr(0, other.find('.')) + token.substr(token.find('.'));
  EXPECT_EQ(signer.Verify("FB", spliced), std::nullopt);
  EXPECT_EQ(signer.Verify("FB", ""), std::nullopt);
  EXPECT_EQ(signer.Verify("FB", "zz.zz"), std::nullopt);
  EXPECT_THROW(Engine::IdentityTokenSigner(""), std::invalid_argument);
}

TEST(FakeFacebookService, InitialisesInALaterFrameOrFailsAsScripted) {
  for (bool succeeds : {true, false}) {
    Engine::FakeFacebookService facebook(Signer());
    facebook.SetInitSucceeds(succeeds);
    int done = 0;
    facebook.Init([&] { ++done; }, nullptr);
    EXPECT_EQ(done, 0);
    EXPECT_FALSE(facebook.IsInitialized());
    facebook.Update();
    // The callback runs once after a failed start too, so it only says that initialisation is
    // over; IsInitialized() tells how it went.
    EXPECT_EQ(done, 1);
    EXPECT_EQ(facebook.IsInitialized(), succeeds);
    facebook.Update();
    EXPECT_EQ(done, 1);
  }
  Engine::FakeFacebookService ready(Signer());
  ready.SetAlreadyInitialized(true);
  EXPECT_TRUE(ready.IsInitialized());
}

TEST(FakeFacebookService, LoginOutcomesFollowTheScript) {
  auto signer = Signer();
  Engine::FakeFacebookService facebook(signer);
  facebook.ScriptLogin({Engine::LoginOutcome::Cancel, "", ""});
  facebook.ScriptLogin({Engine::LoginOutcome::Failure, "", "network down"});
  facebook.ScriptLogin({Engine::LoginOutcome::Success, "fb-9", ""});
  std::vector<Engine::FacebookLoginResult> results;
  // Steps the fake after the request, so that the callback has run before results.back() is read.
  auto login = [&] {
    facebook.LogInWithReadPermissions({"public_profile", "email"},
                                      [&](const Engine::FacebookLoginResult& r) { results.push_back(r); });
    facebook.Update();
  };
  login();
  EXPECT_TRUE(results.back().cancelled);
  EXPECT_FALSE(facebook.IsLoggedIn());
  login();
  EXPECT_EQ(results.back().error, "network down");
  EXPECT_FALSE(facebook.IsLoggedIn());
  login();
  ASSERT_TRUE(facebook.IsLoggedIn());
  const auto token = facebook.CurrentAccessToken();
  ASSERT_TRUE(token.has_value());
  EXPECT_EQ(token->userId, "fb-9");
  EXPECT_EQ(signer->Verify("FB", token->tokenString), "fb-9");
  EXPECT_EQ(token->permissions, (std::vector<std::string>{"public_profile", "email"}));
  EXPECT_EQ(facebook.LoginRequests().size(), 3u);
}

TEST(FakeFacebookService, CoveringTheGameReachesTheHideCallback) {
  Engine::FakeFacebookService facebook(Signer());
  std::vector<bool> shown;
  facebook.Init(nullptr, [&](bool isShown) { shown.push_back(isShown); });
  // No Update() is needed here: the hide callback runs within CoverGame().
  facebook.CoverGame(false);
  facebook.CoverGame(true);
  EXPECT_EQ(shown, (std::vector<bool>{false, true}));
}

TEST(FakeSignInWithApple, SucceedsWithAVerifiableTokenOrReportsAnError) {
  auto signer = Signer();
  Engine::FakeSignInWithApple apple(signer, "apple-1");
  apple.ScriptLogin({Engine::LoginOutcome::Failure, "", "no account"});
  std::vector<Engine::AppleLoginArgs> args;
  auto cb = [&](const Engine::AppleLoginArgs& a) { args.push_back(a); };
  apple.Login(cb);
  apple.Update();
  ASSERT_EQ(args.size(), 1u);
  EXPECT_EQ(args[0].error, "no account");
  EXPECT_FALSE(apple.IsLoggedIn());
  // The single scripted failure is spent, so this login falls back to success with the user id
  // given to the constructor.
  apple.Login(cb);
  EXPECT_EQ(args.size(), 1u);  // answers only in a later frame
  apple.Update();
  ASSERT_EQ(args.size(), 2u);
  EXPECT_EQ(args[1].error, "");
  EXPECT_EQ(args[1].userInfo.userId, "apple-1");
  EXPECT_EQ(signer->Verify("Apple", args[1].userInfo.idToken), "apple-1");
  EXPECT_TRUE(apple.IsLoggedIn());
  // Counts the failed login as well as the successful one.
  EXPECT_EQ(apple.LoginCount(), 2);
}
