// Paths of the account, login, server information, the four currencies and the ad settings.
#include <fmt/format.h>

#include <ctime>
#include <optional>

#include "network/records/account_records.h"
#include "network/records/apparel_records.h"
#include "network/records/currency_records.h"
#include "network/records/server_paths.h"
#include "server/path_table.h"
#include "server/player_store.h"
#include "server/request_error.h"
#include "server/sessions.h"

namespace LocalServer {

namespace {

using namespace GameNetwork;
namespace Paths = GameNetwork::ServerPaths;

// Registers the handlers that create and look up accounts, bind a device's player to an outside
// identity, and answer versions, time, login days, balances and ad settings. Creating an account
// and looking up a player id need only a device id, and they issue the session token that later
// requests show to Authorize. Player state is read and written through the context's store, while
// fixed answers come from rules read at registration. Refusals expected in ordinary play are
// logged with Decline and answered normally; malformed or forbidden requests throw.
constexpr std::size_t kMaxDeviceIdLength = 128;
constexpr std::size_t kMaxDeviceInfoLength = 1024;

// The limit counts bytes, not characters: 128 pass and 129 throw. Handlers call this before they
// use the id in the store.
void CheckDeviceId(const std::string& deviceId) {
  if (deviceId.empty() || deviceId.size() > kMaxDeviceIdLength) throw BadRequest("bad device id");
}

// "yyyy-MM-dd-HH:mm:ss" in UTC, the server-time form the client reads as it is.
std::string ServerTimeText(std::chrono::system_clock::time_point now) {
  std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  std::tm utc{};
  // gmtime_r writes to the local struct, so calls on different threads share no buffer as they
  // would with gmtime.
  gmtime_r(&seconds, &utc);
  // tm_year counts from 1900 and tm_mon from 0: year 124, month 2, day 5 at 07:08:09 gives
  // "2024-03-05-07:08:09".
  return fmt::format("{:04}-{:02}-{:02}-{:02}:{:02}:{:02}", utc.tm_year + 1900, utc.tm_mon + 1, utc.tm_mday,
                     utc.tm_hour, utc.tm_min, utc.tm_sec);
}

int BalanceOf(const Balances& balances, Currency currency) {
  switch (currency) {
    case Currency::Credits:
      return balances.credits;
    case Currency::Diamonds:
      return balances.diamonds;
    case Currency::Yarns:
      return balances.yarns;
    case Currency::SilverVines:
      return balances.silverVines;
  }
  // Reached only by a value outside the cases above. With no default case, compiler warnings can
  // point out a currency added to the enum but not handled here.
  return 0;
}

enum class BalanceChange { Grant, Spend };

// A currency path: grants or spends the request's amount and answers the new balance. A spend the
// balance cannot cover answers the balance unchanged: the client's own check can be out of date.
template <class Request, class Answer>
void AddBalancePath(PathTable& table, std::string_view path, BalanceChange change, Currency currency,
                    int Request::*amount, int Answer::*balance) {
  // Captured by value: the handler stays in the table after this call has returned, so it needs
  // its own copies of the direction, the currency and the two member pointers.
  AddPath<Request, Answer>(table, path, Effect::Change, [=](RequestContext& c, const Request& r, Answer& a) {
    std::int64_t player = c.Authorize(r.PlayerID);
    a.PlayerID = r.PlayerID;
    if (change == BalanceChange::Grant) {
      a.*balance = c.store.Grant(player, currency, r.*amount);
      return;
    }
    int current = BalanceOf(c.store.GetBalances(player), currency);
    // Only a well-formed amount above the balance is declined: with 50 held, a spend of 80 answers
    // 50 and changes nothing. A negative amount, or one above kMaxAmount, skips this branch and
    // goes to Spend, so it is not mistaken for an out-of-date client.
    if (r.*amount >= 0 && r.*amount <= kMaxAmount && r.*amount > current) {
      c.Decline("spend beyond the balance");
      a.*balance = current;
      return;
    }
    a.*balance = c.store.Spend(player, currency, r.*amount);
  });
}

// The user id a binding's identity token names, checked with the login's key.
std::optional<std::string> VerifiedUser(RequestContext& c, const BindFBAccountPackage& r) {
  // With no verifier configured no user id can be confirmed, and the binding handler treats that
  // like a token that failed.
  if (!c.identityVerifier) return std::nullopt;
  return c.identityVerifier(r.AccountType, r.IdentityToken);
}

}  // namespace

void AddAccountPaths(PathTable& table, const ServerData& data, std::optional<int> availableClientVersion) {
  // Some handlers below keep this reference, so the ServerData must outlive the path table.
  const ServerRules& rules = data.Rules();
  // With 30 in the rules, an override of 35 answers 35 and no override answers 30. The value is
  // fixed at registration.
  const int oldestBuild = availableClientVersion.value_or(rules.availableClientVersion);
  const int dataVersion = data.DataVersion();

  AddPath<CreateAccountPackage, CreateAccountResultPackage>(
      table, Paths::CreateAccount, Effect::Change,
      [](RequestContext& c, const CreateAccountPackage& r, CreateAccountResultPackage& a) {
        // No Authorize call here: the device may not have a session token yet, and this answer is
        // what brings one.
        CheckDeviceId(r.DeviceID);
        if (r.DeviceInfo.size() > kMaxDeviceInfoLength) throw BadRequest("device info too long");
        // A device keeps its one account: a second creation answers the account it has.
        auto player = c.store.FindPlayerByDevice(r.DeviceID);
        std::int64_t id = player ? *player : c.store.CreatePlayer(r.DeviceID, r.DeviceInfo);
        a.DeviceID = r.DeviceID;
        a.PlayerID = PlayerIdText(id);
        a.VerifyResult = true;
        // Issued for a found account as well as a new one, so a repeated creation still leaves the
        // client with a usable session.
        c.sessionToken = c.sessions.Issue(id);
      });

  AddPath<GetPlayerIDPackage, GetPlayerIDResultPackage>(
      table, Paths::GetPlayerID, Effect::Read,
      [&rules, dataVersion](RequestContext& c, const GetPlayerIDPackage& r, GetPlayerIDResultPackage& a) {
        CheckDeviceId(r.DeviceID);
        a.DeviceID = r.DeviceID;
        // Filled before the lookup, so an unknown device also learns the data version and the ad
        // switch.
        a.CurrentDataVersion = dataVersion;
        a.EnableAD = rules.enableAd;
        auto player = c.store.FindPlayerByDevice(r.DeviceID);
        // An unknown device is an ordinary answer, not an error: id "-1", no session token, and no
        // account created by this read.
        if (!player) {
          a.PlayerID = "-1";
          a.AccountType = "None";
          return;
        }
        a.PlayerID = PlayerIdText(*player);
        a.AccountType = c.store.AccountType(*player);
        c.sessionToken = c.sessions.Issue(*player);
      });

  // `IdentityToken` carries the login's signed token, which names the user id; `UserID` must be that id.
  // An identity bound to another player recovers that player: the device moves to it and the answer
  // carries its id and a session token for it.
  AddPath<BindFBAccountPackage, BindFBAccountResultPackage>(
      table, Paths::BindThirdPartyAccount, Effect::Change,
      [](RequestContext& c, const BindFBAccountPackage& r, BindFBAccountResultPackage& a) {
        CheckDeviceId(r.DeviceID);
        std::int64_t player = c.Authorize(r.PlayerID);
        auto deviceOwner = c.store.FindPlayerByDevice(r.DeviceID);
        // The token proves the player, not the device. Without this check the recovery below could
        // move a device that belongs to someone else.
        if (!deviceOwner || *deviceOwner != player) throw Forbidden("device of another player");
        if (r.AccountType != "FB" && r.AccountType != "Apple") throw BadRequest("unknown account type");
        a.DeviceID = r.DeviceID;
        a.PlayerID = r.PlayerID;
        a.UserID = r.UserID;
        auto user = VerifiedUser(c, r);
        // One refusal covers a missing verifier, a failed token, an empty user id and a token that
        // names another user than the request. BindResult keeps its initial value.
        if (!user || user->empty() || *user != r.UserID) {
          c.Decline("identity token not issued by the login");
          return;
        }
        a.UserID = *user;
        auto owner = c.store.FindPlayerByThirdParty(*user, r.AccountType);
        // If the device plays as player 7 and the identity is bound to player 3, the device moves
        // to 3. The answer then replaces the echoed id with 3 and brings a token for 3, since the
        // caller's token was checked for 7.
        if (owner && *owner != player) {
          c.store.MoveDevice(r.DeviceID, *owner);
          a.PlayerID = PlayerIdText(*owner);
          a.BindResult = true;
          c.sessionToken = c.sessions.Issue(*owner);
          return;
        }
        // Reached when the identity has no owner or already belongs to this player; the store's
        // return value is the result.
        a.BindResult = c.store.BindThirdParty(player, *user, r.AccountType);
      });

  AddPath<GetAvailableClientVersionPackage, GetAvailableClientVersionResultPackage>(
      table, Paths::GetAvailableClientVersion, Effect::Read,
      [oldestBuild](RequestContext& c, const GetAvailableClientVersionPackage& r,
                    GetAvailableClientVersionResultPackage& a) {
        c.Authorize(r.PlayerID);
        a.PlayerID = r.PlayerID;
        a.AvailableClientVersion = oldestBuild;
      });

  AddPath<UpdatePlayerClientVersionPackage, UpdatePlayerClientVersionResultPackage>(
      table, Paths::UpdatePlayerClientVersion, Effect::Change,
      [](RequestContext& c, const UpdatePlayerClientVersionPackage& r,
         UpdatePlayerClientVersionResultPackage& a) {
        CheckDeviceId(r.DeviceID);
        // The request carries no player id, so the player comes from the device and the bearer
        // token together.
        std::int64_t player = c.AuthorizeDevice(r.DeviceID);
        c.store.SetClientVersion(player, r.ClientVersion);
        a.DeviceID = r.DeviceID;
        a.ClientVersion = r.ClientVersion;
      });

  AddPath<GetServerInfoPackage, GetServerInfoResultPackage>(
      table, Paths::GetServerInfo, Effect::Read,
      [&rules](RequestContext& c, const GetServerInfoPackage& r, GetServerInfoResultPackage& a) {
        c.Authorize(r.PlayerID);
        a.PlayerID = r.PlayerID;
        a.ServerVersion = rules.serverVersion;
      });

  AddPath<GetServerTimePackage, GetServerTimeResultPackage>(
      table, Paths::GetServerTime, Effect::Read,
      [](RequestContext& c, const GetServerTimePackage& r, GetServerTimeResultPackage& a) {
        c.Authorize(r.PlayerID);
        // Uses the request's own timestamp instead of reading the clock again, so the answer
        // agrees with other uses of c.now in the request.
        a.ServerCurrentTime = ServerTimeText(c.now);
      });

  AddPath<AddLoginDaysPackage, AddLoginDaysResultPackage>(
      table, Paths::AddLoginDays, Effect::Change,
      [](RequestContext& c, const AddLoginDaysPackage& r, AddLoginDaysResultPackage& a) {
        std::int64_t player = c.Authorize(r.PlayerID);
        a.PlayerID = r.PlayerID;
        a.CurrentLoginDays = c.store.AddLoginDay(player);
      });

  AddPath<GetAccountInfoPackage, GetAccountInfoResultPackage>(
      table, Paths::GetAccountInfo, Effect::Read,
      [](RequestContext& c, const GetAccountInfoPackage& r, GetAccountInfoResultPackage& a) {
        // Authorize is evaluated as the argument, so a refused caller throws before a balance is
        // read.
        Balances balances = c.store.GetBalances(c.Authorize(r.PlayerID));
        a.PlayerID = r.PlayerID;
        a.CurrentCredits = balances.credits;
        a.CurrentDiamonds = balances.diamonds;
        a.CurrentYarns = balances.yarns;
        a.CurrentSilverVines = balances.silverVines;
      });

  // The template takes its request and answer types from the two member pointers, so a mismatched
  // pair of int fields would still compile. Check both names when adding a currency path.
  AddBalancePath(table, Paths::AddPlayerCredit, BalanceChange::Grant, Currency::Credits,
                 &AddPlayerCreditPackage::AddCredit, &AddPlayerCreditResultPackage::CurrentCredits);
  AddBalancePath(table, Paths::AddPlayerDiamond, BalanceChange::Grant, Currency::Diamonds,
                 &AddPlayerDiamondPackage::AddDiamond, &AddPlayerDiamondResultPackage::CurrentDiamond);
  AddBalancePath(table, Paths::AddPlayerYarn, BalanceChange::Grant, Currency::Yarns,
                 &AddPlayerYarnPackage::AddYarn, &AddPlayerYarnResultPackage::CurrentYarns);
  AddBalancePath(table, Paths::AddPlayerSilverVine, BalanceChange::Grant, Currency::SilverVines,
                 &AddPlayerSilverVinePackage::AddSilverVine,
                 &AddPlayerSilverVineResultPackage::CurrentSilverVines);
  // The spend paths answer the balance left, also when the spend was declined. Yarns have a grant
  // path in this group but no spend path.
  AddBalancePath(table, Paths::PlayerUseCredit, BalanceChange::Spend, Currency::Credits,
                 &PlayerUseCreditPackage::Credits, &PlayerUseCreditResultPackage::CurrentCredits);
  AddBalancePath(table, Paths::PlayerUseDiamond, BalanceChange::Spend, Currency::Diamonds,
                 &PlayerUseDiamondPackage::Diamonds, &PlayerUseDiamondResultPackage::CurrentDiamonds);
  AddBalancePath(table, Paths::PlayerUseSilverVine, BalanceChange::Spend, Currency::SilverVines,
                 &PlayerUseSilverVinePackage::SilverVines,
                 &PlayerUseSilverVineResultPackage::CurrentSilverVines);

  AddPath<GetAdSettingPackage, GetAdSettingResultPackage>(
      table, Paths::GetAdSetting, Effect::Read,
      [&rules](RequestContext& c, const GetAdSettingPackage& r, GetAdSettingResultPackage& a) {
        c.Authorize(r.PlayerID);
        a.PlayerID = r.PlayerID;
        a.VungleAdCount = rules.vungleAdCount;
        a.GoogleAdCount = rules.googleAdCount;
      });
}

}  // namespace LocalServer
