// The local server over HTTP: accounts, balances across restarts, refusals, resends and concurrency.
#include <atomic>
#include <chrono>
#include <future>
#include <nlohmann/json.hpp>
#include <thread>

#include "network/records/account_records.h"
#include "network/records/currency_records.h"
#include "server/sqlite_database.h"
#include "server_fixture.h"

namespace ServerTest {

using Json = nlohmann::json;

// Defined outside the unnamed namespace, since it is a member of the fixture and the path tests
// call it too. The checks are EXPECT because the ASSERT macros need a function returning void. For
// a device that already has an account, the result carries the same player id, so tests also call
// this to log in again.
Account ServerFixture::CreateAccount(const std::string& device) {
  auto reply = Post("CreateAccount", Json{{"DeviceID", device}, {"DeviceInfo", "test phone"}}.dump());
  EXPECT_EQ(reply.status, 200) << reply.body;
  Json answer = Json::parse(reply.body);
  EXPECT_TRUE(answer["VerifyResult"].get<bool>());
  return Account{answer["PlayerID"].get<std::string>(),
                 answer[GameNetwork::ProtocolHeaders::kSessionTokenMember].get<std::string>()};
}

namespace {

// Takes extra by value, since PlayerID is written into it; a PlayerID already in extra is
// replaced. With no extra the body holds the player id alone.
std::string PlayerBody(const std::string& playerId, Json extra = Json::object()) {
  extra["PlayerID"] = playerId;
  return extra.dump();
}

// Asks the server over HTTP on each call, so the number is what a client would see at that moment.
// Tests take it first as a starting balance and compare differences, which keeps them independent
// of what a new account is given.
int Credits(ServerFixture& f, const Account& account) {
  auto reply = f.PostWith(*f.client_, "GetAccountInfo", PlayerBody(account.playerId), account.token, {});
  EXPECT_EQ(reply.status, 200) << reply.body;
  return GameNetwork::ParseRecord<GameNetwork::GetAccountInfoResultPackage>(reply.body).CurrentCredits;
}

using GameServerTest = ServerFixture;

TEST_F(GameServerTest, CreatedAccountIsFoundByItsDevice) {
  // With no account yet for the device, the lookup still gives a record, with "-1" as the player
  // id. The second request reads the raw JSON, because the absence of the token member can't be
  // seen in the parsed record.
  auto unknown = GameNetwork::ParseRecord<GameNetwork::GetPlayerIDResultPackage>(
      Post("GetPlayerID", R"({"DeviceID":"device-1"})").body);
  EXPECT_EQ(unknown.PlayerID, "-1");
  EXPECT_FALSE(Json::parse(Post("GetPlayerID", R"({"DeviceID":"device-1"})").body)
                   .contains(GameNetwork::ProtocolHeaders::kSessionTokenMember));

  Account account = CreateAccount();
  auto reply = Post("GetPlayerID", R"({"DeviceID":"device-1"})");
  ASSERT_EQ(reply.status, 200);
  auto found = GameNetwork::ParseRecord<GameNetwork::GetPlayerIDResultPackage>(reply.body);
  EXPECT_EQ(found.PlayerID, account.playerId);
  EXPECT_EQ(found.DeviceID, "device-1");
  EXPECT_EQ(found.AccountType, "None");
  // Pinned to the data file, so a new version there has to be carried over to this number.
  EXPECT_EQ(found.CurrentDataVersion, 6);  // server/data/DataVersion.txt
  // Every login hands out a fresh token; the earlier one keeps working.
  Account login{account.playerId, Json::parse(reply.body)[GameNetwork::ProtocolHeaders::kSessionTokenMember]};
  EXPECT_NE(login.token, account.token);
  // Both tokens have to work for this to hold, as Credits expects a 200 for each.
  EXPECT_EQ(Credits(*this, login), Credits(*this, account));

  // A second creation for the same device keeps its one account.
  EXPECT_EQ(CreateAccount().playerId, account.playerId);
  EXPECT_NE(CreateAccount("device-2").playerId, account.playerId);
}

// Adds 500, spends 200 and restarts the server on the same database file. The expected balance is
// start + 300 before and after the restart, and again after a repeated creation.
TEST_F(GameServerTest, GrantsAndSpendsSurviveARestart) {
  Account account = CreateAccount();
  int start = Credits(*this, account);
  EXPECT_EQ(Post("AddPlayerCredit", PlayerBody(account.playerId, {{"AddCredit", 500}, {"ActionID", 0}}),
                 account.token)
                .status,
            200);
  // The reply to the spend already has to show the new balance, so the result is known before the
  // server is stopped.
  auto spend = Post("PlayerUseCredit", PlayerBody(account.playerId, {{"Credits", 200}}), account.token);
  ASSERT_EQ(spend.status, 200);
  EXPECT_EQ(GameNetwork::ParseRecord<GameNetwork::PlayerUseCreditResultPackage>(spend.body).CurrentCredits,
            start + 300);

  StopServer();
  StartServer();
  // Sessions are kept in the database: the client's token still works; a made-up one does not.
  EXPECT_EQ(Credits(*this, account), start + 300);
  // Same request as the one just accepted, with only the token changed, so the 401 comes from the
  // token and not from the body.
  EXPECT_EQ(Post("GetAccountInfo", PlayerBody(account.playerId), std::string(64, 'a')).status, 401);
  // Creating an account for a known device after a restart must find the stored one; a fresh
  // account would bring back the starting balance.
  Account again = CreateAccount();
  EXPECT_EQ(again.playerId, account.playerId);
  EXPECT_EQ(Credits(*this, again), start + 300);
}

TEST_F(GameServerTest, RefusedRequestsChangeNothing) {
  Account account = CreateAccount();
  Account other = CreateAccount("device-2");
  int start = Credits(*this, account);
  // One refused request per row. The token is part of the row because several rows differ in
  // nothing else, and what names the row when its status is wrong.
  struct Case {
    const char* what;
    std::string path;
    std::string body;
    std::string token;
    int status;
  };
  // The statuses separate the reasons. 401 means the token belongs to no session; 403 means the
  // session is real but the body names another player, and id 999 gets the same answer as an
  // existing one. 400 covers bodies and values that are not accepted, 404 an unknown path and 413
  // a body that is too large, here with 2 << 20 = 2097152 bytes of padding. The first row asks for
  // one credit more than the balance, the smallest spend that must be refused, and is still a 200.
  const Case cases[] = {
      // A game refusal: answered with the unchanged balance.
      {"spend beyond the balance", "PlayerUseCredit", PlayerBody(account.playerId, {{"Credits", start + 1}}),
       account.token, 200},
      {"no token", "AddPlayerCredit", PlayerBody(account.playerId, {{"AddCredit", 5}}), "", 401},
      {"unknown token", "AddPlayerCredit", PlayerBody(account.playerId, {{"AddCredit", 5}}), "not-a-token",
       401},
      {"token of another player", "AddPlayerCredit", PlayerBody(account.playerId, {{"AddCredit", 5}}),
       other.token, 403},
      {"unknown player", "AddPlayerCredit", PlayerBody("999", {{"AddCredit", 5}}), account.token, 403},
      {"negative grant", "AddPlayerCredit", PlayerBody(account.playerId, {{"AddCredit", -5}}), account.token,
       400},
      {"negative spend", "PlayerUseCredit", PlayerBody(account.playerId, {{"Credits", -5}}), account.token,
       400},
      {"oversized grant", "AddPlayerCredit", PlayerBody(account.playerId, {{"AddCredit", 2000000000}}),
       account.token, 400},
      {"malformed JSON", "AddPlayerCredit", "{\"PlayerID\":", account.token, 400},
      {"wrong member type", "AddPlayerCredit", PlayerBody(account.playerId, {{"AddCredit", "5"}}),
       account.token, 400},
      {"not an object", "AddPlayerCredit", "[1,2]", account.token, 400},
      {"oversized body", "AddPlayerCredit",
       PlayerBody(account.playerId, {{"AddCredit", 5}, {"Padding", std::string(2 << 20, 'x')}}),
       account.token, 413},
      {"unknown path", "AddPlayerGold", PlayerBody(account.playerId, {{"AddGold", 5}}), account.token, 404},
      {"unknown item", "Player/Item/AddCount", PlayerBody(account.playerId, {{"ItemID", 9}, {"AddCount", 1}}),
       account.token, 400},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Post(c.path, c.body, c.token).status, c.status) << c.what;
  }
  // Read after the last row. Had the spend of start + 1 gone through, the balance would be -1.
  EXPECT_EQ(Credits(*this, account), start);
  EXPECT_FALSE(log_.empty());
}

TEST_F(GameServerTest, ResendWithTheSameRequestIdIsAppliedOnce) {
  Account account = CreateAccount();
  int start = Credits(*this, account);
  std::string body = PlayerBody(account.playerId, {{"AddCredit", 100}, {"ActionID", 0}});
  // Both requests match in path, body and id. The second must return the first one's reply
  // unchanged, and the balance must rise by 100, not 200.
  auto first = Post("AddPlayerCredit", body, account.token, "req-1");
  auto resend = Post("AddPlayerCredit", body, account.token, "req-1");
  ASSERT_EQ(first.status, 200);
  EXPECT_EQ(resend.status, 200);
  EXPECT_EQ(resend.body, first.body);
  EXPECT_EQ(Credits(*this, account), start + 100);

  // The same body under a new id is a new grant, so it is the id and not the content that marks a
  // resend.
  EXPECT_EQ(Post("AddPlayerCredit", body, account.token, "req-2").status, 200);
  EXPECT_EQ(Credits(*this, account), start + 200);
  // The same id on another path is a client fault, not a resend.
  EXPECT_EQ(
      Post("PlayerUseCredit", PlayerBody(account.playerId, {{"Credits", 1}}), account.token, "req-1").status,
      400);
  // A refused request stores nothing: the id can be used once the request is sound.
  EXPECT_EQ(
      Post("PlayerUseCredit", PlayerBody(account.playerId, {{"Credits", -1}}), account.token, "req-3").status,
      400);
  // The body differs from the refused one sent under req-3, and this is still accepted. Had the
  // refusal been stored with its id, the changed body would count as a reuse of that id.
  EXPECT_EQ(
      Post("PlayerUseCredit", PlayerBody(account.playerId, {{"Credits", 1}}), account.token, "req-3").status,
      200);
  // 100 + 100 - 1 = 199: the two grants and the final spend. The spend sent under req-1 and the
  // negative one left no trace.
  EXPECT_EQ(Credits(*this, account), start + 199);
}

// The path and the id match an applied request and only the amount differs. That is answered with
// 409, apart from the 400 for an id used on another path, and the first grant stays as it was.
TEST_F(GameServerTest, ARequestIdReusedWithAnotherBodyIsRefusedAndLogged) {
  Account account = CreateAccount();
  int start = Credits(*this, account);
  ASSERT_EQ(Post("AddPlayerCredit", PlayerBody(account.playerId, {{"AddCredit", 100}, {"ActionID", 0}}),
                 account.token, "req-1")
                .status,
            200);
  // Emptied so that the count of exactly one entry below belongs to the reused id alone.
  log_.clear();
  EXPECT_EQ(Post("AddPlayerCredit", PlayerBody(account.playerId, {{"AddCredit", 900}, {"ActionID", 0}}),
                 account.token, "req-1")
                .status,
            409);
  EXPECT_EQ(Credits(*this, account), start + 100);
  // Must hold before log_[0] is read.
  ASSERT_EQ(log_.size(), 1u);
  EXPECT_NE(log_[0].find("request id reused with a different body"), std::string::npos) << log_[0];
}

// Shows that a stored reply is dropped by age and not by number: 600 other requests come between
// the first request and its resend. The calls go straight to Handle, which leaves the network out
// of so long a series.
TEST_F(GameServerTest, RepliesAreKeptForADayWhateverCameBetween) {
  Account account = CreateAccount();
  int start = Credits(*this, account);
  const std::string body = PlayerBody(account.playerId, {{"AddCredit", 100}, {"ActionID", 0}});
  const std::string authorization = "Bearer " + account.token;
  auto first = server_->Handle("AddPlayerCredit", body, authorization, "late");
  ASSERT_EQ(first.status, 200);
  const std::string one = PlayerBody(account.playerId, {{"AddCredit", 1}, {"ActionID", 0}});
  for (int i = 0; i < 600; ++i) {
    // Each grant has its own id, so none is taken for a resend and each adds 1.
    ASSERT_EQ(server_->Handle("AddPlayerCredit", one, authorization, "other-" + std::to_string(i)).status,
              200);
  }
  // now_ is the clock the server reads, so the hours pass without waiting. After 23 of them the
  // first reply is still kept, and the balance is 100 + 600 = 700 above the start.
  now_ += std::chrono::hours(23);
  auto resend = server_->Handle("AddPlayerCredit", body, authorization, "late");
  EXPECT_EQ(resend.status, 200);
  EXPECT_EQ(resend.body, first.body);
  EXPECT_EQ(Credits(*this, account), start + 700);
  // Past the day the id is forgotten: the request is applied as a new one.
  now_ += std::chrono::hours(2);
  // The clock is now 25 hours past the first request. This grant adds 1 and the one under the old
  // id adds 100 again, so 700 + 1 + 100 = 801. With the old reply still kept it would be 701.
  EXPECT_EQ(server_->Handle("AddPlayerCredit", one, authorization, "after-the-day").status, 200);
  EXPECT_EQ(server_->Handle("AddPlayerCredit", body, authorization, "late").status, 200);
  EXPECT_EQ(Credits(*this, account), start + 801);
}

// Eight threads send 16000 grants and spends for one player. Each thread sums up what the server
// said it applied, and the final balance must equal the start plus those sums; an update
// overwritten by another thread would leave a difference.
TEST_F(GameServerTest, ConcurrentGrantsAndSpendsLoseNoUpdate) {
  constexpr int kThreads = 8;
  constexpr int kRequestsPerThread = 2000;
  Account account = CreateAccount();
  int start = Credits(*this, account);
  // One element per thread. Threads write to different elements and the main thread reads them
  // after the joins, so no lock is needed.
  std::vector<long long> applied(kThreads, 0);
  std::vector<int> failures(kThreads, 0);
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    // t is captured by value because the loop goes on changing it. The rest is captured by
    // reference and outlives the threads, which are joined below.
    threads.emplace_back([&, t] {
      // A client per thread gives each its own connection, so the requests meet in the server and
      // do not queue in a shared client. Keep-alive reuses that connection for the 2000 requests.
      httplib::Client client("127.0.0.1", port_);
      client.set_keep_alive(true);
      client.set_tcp_nodelay(true);
      for (int i = 0; i < kRequestsPerThread; ++i) {
        // Gives amounts from 1 to 50, shifted by thread: thread 0 starts at 1, thread 1 at 8.
        int amount = 1 + (t * 7 + i) % 50;
        // Two of three requests are grants, so the balance tends upwards. That matters for the
        // sums: a spend beyond the balance is also answered with 200, yet changes nothing, and
        // would be counted here as applied.
        bool grant = (i + t) % 3 != 0;
        auto reply = grant ? PostWith(client, "AddPlayerCredit",
                                      PlayerBody(account.playerId, {{"AddCredit", amount}, {"ActionID", 0}}),
                                      account.token, {})
                           : PostWith(client, "PlayerUseCredit",
                                      PlayerBody(account.playerId, {{"Credits", amount}}), account.token, {});
        if (reply.status == 200) {
          // A 409 is neither added nor counted as a failure: the request was turned down and must
          // not have touched the balance. Other statuses fail the thread.
          applied[t] += grant ? amount : -amount;
        } else if (reply.status != 409) {
          ++failures[t];
        }
      }
    });
  }
  for (auto& thread : threads) thread.join();
  long long expected = start;
  for (int t = 0; t < kThreads; ++t) {
    expected += applied[t];
    EXPECT_EQ(failures[t], 0) << "thread " << t;
  }
  EXPECT_EQ(Credits(*this, account), expected);
}

// One writer adds 1 credit at a time while eight readers ask for the balance. The balance then
// tells how many grants a read has seen, so successive reads on one thread may stay level or rise,
// but must not fall.
TEST_F(GameServerTest, ReadsAtOnceOnManyThreadsEachSeeTheGrantsInTheOrderTheyWereCommitted) {
  constexpr int kReaders = 8;
  constexpr int kReadsPerThread = 300;
  constexpr int kGrants = 200;
  Account account = CreateAccount();
  const std::string bearer = "Bearer " + account.token;
  const int start = Credits(*this, account);
  auto balance = [&](const LocalServer::ServerReply& reply) {
    EXPECT_EQ(reply.status, 200) << reply.body;
    return GameNetwork::ParseRecord<GameNetwork::GetAccountInfoResultPackage>(reply.body).CurrentCredits;
  };
  // Counted per reader and checked after the joins. backwards counts reads lower than the one
  // before them; outside counts balances below the start or above start + 200, which no number of
  // commits can produce.
  std::vector<int> backwards(kReaders, 0), outside(kReaders, 0);
  std::vector<std::thread> threads;
  threads.emplace_back([&] {
    for (int i = 0; i < kGrants; ++i) {
      auto reply =
          server_->Handle("AddPlayerCredit", PlayerBody(account.playerId, {{"AddCredit", 1}}), bearer);
      EXPECT_EQ(reply.status, 200) << reply.body;
    }
  });
  for (int t = 0; t < kReaders; ++t) {
    threads.emplace_back([&, t] {
      // Begins at the balance read before the writer started, so even the first read can be found
      // too low.
      int last = start;
      for (int i = 0; i < kReadsPerThread; ++i) {
        int seen = balance(server_->Handle("GetAccountInfo", PlayerBody(account.playerId), bearer));
        if (seen < last) ++backwards[t];
        if (seen < start || seen > start + kGrants) ++outside[t];
        last = seen;
      }
    });
  }
  for (auto& thread : threads) thread.join();
  for (int t = 0; t < kReaders; ++t) {
    EXPECT_EQ(backwards[t], 0) << "reader " << t;
    EXPECT_EQ(outside[t], 0) << "reader " << t;
  }
  EXPECT_EQ(Credits(*this, account), start + kGrants);
}

// Takes a reply and not an account, unlike Credits, so the caller decides how and when the read is
// made.
int Diamonds(const LocalServer::ServerReply& reply) {
  EXPECT_EQ(reply.status, 200) << reply.body;
  return GameNetwork::ParseRecord<GameNetwork::GetAccountInfoResultPackage>(reply.body).CurrentDiamonds;
}

// Holds a purchase open in the middle, reads the balance meanwhile, then lets it finish. The read
// must return at once with the old balance, and the new one may appear only after the purchase is
// done.
TEST_F(GameServerTest, AReadIsAnsweredFromTheLastCommitWhileAPurchaseHoldsTheWriter) {
  Account account = CreateAccount();
  const std::string bearer = "Bearer " + account.token;
  auto read = [&] { return server_->Handle("GetAccountInfo", PlayerBody(account.playerId), bearer); };
  const int before = Diamonds(read());
  // Two signals in opposite directions: verifying tells the test that the purchase has reached its
  // check, and release tells the purchase to go on.
  std::promise<void> verifying, release;
  std::shared_future<void> released = release.get_future().share();
  std::atomic<bool> signalled{false};
  // The purchase stops inside its transaction until the read below is answered (or the guard runs out).
  whileVerifying_ = [&] {
    // Lets only the first call through. A second set_value on the same promise would throw.
    if (signalled.exchange(true)) return;
    verifying.set_value();
    // The limit keeps a failure from hanging. If the read did wait for the writer, release would
    // never be reached; after ten seconds the purchase goes on alone, bought turns true and the
    // check after the read fails.
    released.wait_for(std::chrono::seconds(10));
  };
  std::atomic<bool> bought{false};
  // Needs its own thread, since Handle does not return while the purchase is held.
  std::thread buyer([&] {
    auto reply = server_->Handle(
        "PurchaseStoreItem",
        PlayerBody(account.playerId, {{"GoodsID", 2001}, {"Payload", "valid-com.catgame.diamond60#1"}}),
        bearer);
    EXPECT_EQ(reply.status, 200) << reply.body;
    bought = true;
  });
  // Without this wait the read could come before the purchase had begun and would prove nothing.
  ASSERT_EQ(verifying.get_future().wait_for(std::chrono::seconds(10)), std::future_status::ready);
  EXPECT_EQ(Diamonds(read()), before);
  EXPECT_FALSE(bought.load());  // the read did not wait for the writer
  release.set_value();
  // Joined before the last read, so the purchase is complete by then and its 60 diamonds must
  // show.
  buyer.join();
  EXPECT_EQ(Diamonds(read()), before + 60);
}

TEST_F(GameServerTest, ATokenDroppedByLaterLoginsStopsWorkingOnReadsToo) {
  Account account = CreateAccount();
  auto read = [&](const std::string& token) {
    return server_->Handle("GetAccountInfo", PlayerBody(account.playerId), "Bearer " + token).status;
  };
  EXPECT_EQ(read(account.token), 200);  // known now to the connection that read it
  std::string latest;
  // With the token from the creation these make nine logins. After the eighth new one the first
  // token must be gone, so the server keeps a limited number of sessions for a player and drops
  // the oldest.
  for (int login = 0; login < 8; ++login) {
    auto reply = server_->Handle("GetPlayerID", R"({"DeviceID":"device-1"})");
    ASSERT_EQ(reply.status, 200) << reply.body;
    latest = Json::parse(reply.body)[GameNetwork::ProtocolHeaders::kSessionTokenMember];
  }
  // The same token was accepted by a read above, so what a connection remembers about a token must
  // not outlast its removal from the database.
  EXPECT_EQ(read(account.token), 401);
  EXPECT_EQ(read(latest), 200);
}

TEST_F(GameServerTest, AnswersFollowTheServerClockAndThePlayersCats) {
  Account account = CreateAccount();
  // Moves the server's clock from midnight to 13:05:09. The one-digit minutes and seconds show
  // that the answer pads them with zeros.
  now_ += std::chrono::hours(13) + std::chrono::minutes(5) + std::chrono::seconds(9);
  EXPECT_EQ(Json::parse(
                Post("GetServerTime", PlayerBody(account.playerId), account.token).body)["ServerCurrentTime"],
            "2024-10-04-13:05:09");
  // The cat's number travels as ChapterID. A new account is let in with cat 0 but not with cat 3,
  // and the refusal is an Allow of false in a normal answer.
  auto enter = [&](int cat) {
    return Json::parse(
        Post("EnterLevel", PlayerBody(account.playerId, {{"LevelID", 1}, {"ChapterID", cat}}), account.token)
            .body);
  };
  EXPECT_TRUE(enter(0)["Allow"].get<bool>());
  EXPECT_FALSE(enter(3)["Allow"].get<bool>());
  // Converted first, because a JSON number never equals a JSON string, and the account holds the
  // id as text.
  EXPECT_EQ(enter(0)["PlayerID"], std::stoi(account.playerId));  // an int in this answer
}

TEST_F(GameServerTest, StartsOnAFreePortAndStopsTwice) {
  // Port 0 asks the system for a free port, so the real number is known only from what Start
  // returned.
  EXPECT_GT(port_, 0);
  EXPECT_EQ(server_->Port(), port_);
  server_->Stop();
  // A second Stop must do nothing, and Port is 0 while the server does not listen.
  server_->Stop();
  EXPECT_EQ(server_->Port(), 0);
  int again = server_->Start(0);
  EXPECT_GT(again, 0);
  // The restarted server may have another port, so the old client can't be relied on. The request
  // after it names an unknown device, which is still answered with 200.
  client_ = std::make_unique<httplib::Client>("127.0.0.1", again);
  client_->set_tcp_nodelay(true);
  EXPECT_EQ(Post("GetPlayerID", R"({"DeviceID":"x"})").status, 200);
}

// A first start on a new file finds its tables made with the file, written by the one flush that makes
// it: loaded any way, the server writes no log before the first change, and the first change works. Loaded
// aside on threads made ahead and started only once loaded, it serves from the start.
TEST_F(GameServerTest, AFirstStartWritesNoLogBeforeTheFirstChange) {
  // The three ways to load: inside the constructor, aside with default threads, and aside on
  // threads handed in and waited for before Start.
  enum class Load { AtOnce, Aside, AsideOnThreadsMadeAheadThenStarted };
  for (const Load load : {Load::AtOnce, Load::Aside, Load::AsideOnThreadsMadeAheadThenStarted}) {
    SCOPED_TRACE(static_cast<int>(load));
    // Stopped before its files are removed, so that no open connection still uses them. Each round
    // then starts on a new file.
    StopServer();
    RemoveDatabase();
    if (load == Load::AtOnce) {
      server_ = std::make_unique<LocalServer::GameServer>(Options());
    } else if (load == Load::Aside) {
      server_ = std::make_unique<LocalServer::GameServer>(Options(), LocalServer::GameServer::LoadAside{});
    } else {
      // The threads are held by unique_ptr, so ahead is moved into the server, which takes them
      // over.
      LocalServer::GameServer::LoadAside ahead{std::make_unique<LocalServer::AsideThread>(),
                                               std::make_unique<LocalServer::AsideThread>()};
      server_ = std::make_unique<LocalServer::GameServer>(Options(), std::move(ahead));
      server_->WaitReady();
    }
    port_ = server_->Start(0);
    // For the third way this is the second call; waiting on a server that is already ready has to
    // return normally.
    server_->WaitReady();
    client_ = std::make_unique<httplib::Client>("127.0.0.1", port_);
    EXPECT_EQ(Post("GetPlayerID", R"({"DeviceID":"device-1"})").status, 200);
    std::error_code error;
    // SQLite keeps its write-ahead log beside the database under this suffix. If there is none,
    // file_size sets error and returns the largest value, so the check below counts that case as 0
    // bytes. The size is taken after a lookup, which changes nothing, and before CreateAccount,
    // which writes.
    const auto logBytes = std::filesystem::file_size(dbPath_ + "-wal", error);
    EXPECT_EQ(error ? 0 : logBytes, 0u);
    Account account = CreateAccount();
    EXPECT_GT(Credits(*this, account), 0);
  }
}

// Loaded aside, the server listens before its database is ready: a request that comes meanwhile waits for
// it and gets its answer. A start that breaks there is reported by WaitReady, and requests get 500.
TEST_F(GameServerTest, LoadedAsideItListensFirstAndAnswersOnceItsDatabaseIsReady) {
  Account account = CreateAccount();
  const int credits = Credits(*this, account);
  StopServer();
  // Declared outside the block because the answer is fetched after the holder has closed its
  // connection.
  std::future<LocalServer::ServerReply> early;
  {
    // Another writer holds the file, so the load waits for it.
    LocalServer::SqliteDatabase holder(dbPath_);
    // An exclusive transaction keeps other connections from writing, so the load is held up while
    // Start below must already return a port.
    holder.Execute("BEGIN EXCLUSIVE");
    server_ = std::make_unique<LocalServer::GameServer>(Options(), LocalServer::GameServer::LoadAside{});
    port_ = server_->Start(0);
    ASSERT_GT(port_, 0);
    // std::launch::async makes the request run on its own thread now; the default policy could put
    // it off until get. It may reach the server before or after the COMMIT, and both must end in
    // the right balance.
    early = std::async(std::launch::async, [this, account] {
      httplib::Client client("127.0.0.1", port_);
      return PostWith(client, "GetAccountInfo", PlayerBody(account.playerId), account.token, {});
    });
    holder.Execute("COMMIT");
  }
  const auto reply = early.get();
  ASSERT_EQ(reply.status, 200) << reply.body;
  EXPECT_EQ(GameNetwork::ParseRecord<GameNetwork::GetAccountInfoResultPackage>(reply.body).CurrentCredits,
            credits);
  server_->WaitReady();
  client_ = std::make_unique<httplib::Client>("127.0.0.1", port_);
  EXPECT_EQ(Credits(*this, account), credits);

  // Broken as the one-by-one start finds it: the data folder is reported before the database.
  StopServer();
  // The last pair breaks both folders, which shows the order of the reports: both ways of starting
  // must name the same fault.
  for (const auto& [noData, noDatabase] : {std::pair{true, false}, {false, true}, {true, true}}) {
    SCOPED_TRACE(std::string(noData ? "no data folder " : "") + (noDatabase ? "no database folder" : ""));
    // Fresh options in each round, so that one round's broken path is not carried into the next.
    auto broken = Options();
    if (noData) broken.dataFolder = dbPath_ + "-no-such-folder";
    if (noDatabase) broken.databasePath = dbPath_ + "-no-such-folder/server.db";
    std::string expected;
    try {
      // Loads inside the constructor and throws from there. Its message is the yardstick for the
      // start made aside.
      LocalServer::GameServer{broken};
    } catch (const std::runtime_error& error) {
      expected = error.what();
    }
    // An empty text would mean this start did not throw, and the comparison below would have
    // nothing to go by.
    ASSERT_FALSE(expected.empty());
    // With the same broken options this constructor returns, and Start still opens a port. The
    // error is held back until WaitReady throws it, and requests are answered with 500.
    server_ = std::make_unique<LocalServer::GameServer>(broken, LocalServer::GameServer::LoadAside{});
    port_ = server_->Start(0);
    client_ = std::make_unique<httplib::Client>("127.0.0.1", port_);
    EXPECT_EQ(Post("GetPlayerID", R"({"DeviceID":"x"})").status, 500);
    try {
      server_->WaitReady();
      // Reached only if WaitReady returns normally. Without it the test would pass when no error
      // is thrown.
      ADD_FAILURE() << "a broken start is ready";
    } catch (const std::runtime_error& error) {
      EXPECT_EQ(error.what(), expected);
    }
  }
}

}  // namespace
}  // namespace ServerTest
