// Paths of the season pass, the daily login award, milestones and announcements.
#include <memory>

#include "network/records/login_award_records.h"
#include "network/records/season_pass_records.h"
#include "network/records/server_paths.h"
#include "server/game_server.h"
#include "server/path_table.h"
#include "server/player_store.h"
#include "server/request_error.h"

namespace LocalServer {

namespace {

using namespace GameNetwork;
namespace Paths = GameNetwork::ServerPaths;

// Shared by the read answer and the experience answer, so both report the pass in the same way.
// The two receive ids are the next row to claim on each track, not the last row claimed;
// ReceivePassAward compares a claim with them.
template <class Answer>
void FillPass(const PassState& state, Answer& a) {
  a.Level = state.level;
  a.CurrentEXP = state.exp;
  a.HasTicket = state.hasTicket;
  a.NormalAwardRecvID = state.normalRecvId;
  a.PaidAwardRecvID = state.paidRecvId;
  a.CurrentSeasonID = state.seasonId;
}

}  // namespace

// Definition paths are registered with the server data, while the player paths take everything
// they need from the request context. Their lambdas capture nothing, so no state is kept between
// two requests here.
void AddRewardPaths(PathTable& table, const ServerData& data) {
  AddDefinitionPath<GetSeasonPassDefinePackage, GetSeasonPassDefineResultPackage>(table, data,
                                                                                  Paths::GetSeasonPassDefine);

  AddPath<GetSeasonPassInfoPackage, GetSeasonPassInfoResultPackage>(
      table, Paths::GetSeasonPassInfo, Effect::Read,
      [](RequestContext& c, const GetSeasonPassInfoPackage& r, GetSeasonPassInfoResultPackage& a) {
        a.PlayerID = r.PlayerID;
        // Pass may do more than read: when the stored season is not the current one, it resets the
        // player's pass before returning it. The answer thus describes the current season.
        FillPass(c.store.Pass(c.Authorize(r.PlayerID)), a);
      });

  AddPath<AddPassEXPPackage, AddPassEXPResultPackage>(
      table, Paths::AddPassEXP, Effect::Change,
      [](RequestContext& c, const AddPassEXPPackage& r, AddPassEXPResultPackage& a) {
        a.PlayerID = r.PlayerID;
        FillPass(c.store.AddPassExp(c.Authorize(r.PlayerID), r.AddEXP), a);
      });

  AddPath<RecvPassAwardPackage, RecvPassAwardResultPackage>(
      table, Paths::RecvPassAward, Effect::Change,
      [](RequestContext& c, const RecvPassAwardPackage& r, RecvPassAwardResultPackage& a) {
        // A row that is out of turn, not reached yet or on the ticket track without a ticket comes
        // back as a default ClaimedPassAward and is copied like a success. A row number that the
        // season does not have throws instead.
        ClaimedPassAward claimed =
            c.store.ReceivePassAward(c.Authorize(r.PlayerID), r.IsPaidAward, r.RecvAwardID);
        a.PlayerID = r.PlayerID;
        a.Result = claimed.result;
        a.AwardType = claimed.awardType;
        a.AwardItemID = claimed.itemId;
        a.AwardItemNum = claimed.itemNum;
      });

  AddPath<PurchasePassTicketPackage, PurchasePassTicketResultPackage>(
      table, Paths::PurchasePassTicket, Effect::Change,
      [](RequestContext& c, const PurchasePassTicketPackage& r, PurchasePassTicketResultPackage& a) {
        std::int64_t player = c.Authorize(r.PlayerID);
        a.PlayerID = r.PlayerID;
        // The replay of a purchase already counted with this receipt: confirmed, nothing given again.
        if (c.IsCountedReceipt(player, PurchaseReceipt{PurchaseReceipt::Kind::PassTicket, 0, r.Payload})) {
          // This must come before the ownership check below. After a purchase that was counted,
          // the player owns the ticket, so a resend would otherwise end there without being
          // confirmed.
          a.Result = true;
          return;
        }
        // Checked before AcceptReceipt, so that a receipt is not used up for a ticket the player
        // already has.
        if (c.store.Pass(player).hasTicket) return;  // the season's ticket is owned already
        if (!c.AcceptReceipt(player, PurchaseReceipt{PurchaseReceipt::Kind::PassTicket, 0, r.Payload}))
          return;
        // Reached only after the receipt was accepted. GiveTicket brings the pass to the current
        // season first, so the ticket belongs to that season.
        c.store.GiveTicket(player);
        a.Result = true;
      });

  AddDefinitionPath<GetLoginAwardTablePackage, GetLoginAwardTableResultPackage>(table, data,
                                                                                Paths::GetLoginAwardTable);

  // Counting the day's login changes state, so a resend must not count twice.
  AddPath<GetPlayerLoginAwardStatePackage, GetPlayerLoginAwardStateResultPackage>(
      table, Paths::GetPlayerLoginAwardState, Effect::Change,
      [](RequestContext& c, const GetPlayerLoginAwardStatePackage& r,
         GetPlayerLoginAwardStateResultPackage& a) {
        a.PlayerID = r.PlayerID;
        // The day number comes from the request's own time. LoginAwardStates compares it with the
        // stored day and opens at most one further day of the cycle, so a second call on the same
        // day changes nothing.
        for (int state : c.store.LoginAwardStates(c.Authorize(r.PlayerID), ServerDayNumber(c.now))) {
          // The store returns 0 for a day not open yet, 1 for an open one and 2 for a received
          // one. The cast relies on AwardState using the same numbers.
          a.AwardStates.push_back(static_cast<AwardState>(state));
        }
      });

  AddPath<PlayerReceiveAwardPackage, PlayerReceiveAwardResultPackage>(
      table, Paths::PlayerReceiveAward, Effect::Change,
      [](RequestContext& c, const PlayerReceiveAwardPackage& r, PlayerReceiveAwardResultPackage& a) {
        a.PlayerID = r.PlayerID;
        a.DayID = r.DayID;
        // False covers both a day not open yet and one already received; a day outside the cycle
        // or the award table throws. On success the store has granted the award by the time this
        // returns.
        a.Result = c.store.ReceiveLoginAward(c.Authorize(r.PlayerID), r.DayID);
      });

  AddPath<GetMilestoneStatePackage, GetMilestoneStateResultPackage>(
      table, Paths::GetMilestoneState, Effect::Read,
      [](RequestContext& c, const GetMilestoneStatePackage& r, GetMilestoneStateResultPackage& a) {
        a.PlayerID = r.PlayerID;
        a.States = c.store.MilestoneStates(c.Authorize(r.PlayerID));
      });

  AddPath<SetMilestoneStatePackage, SetMilestoneStateResultPackage>(
      table, Paths::SetMilestoneState, Effect::Change,
      [](RequestContext& c, const SetMilestoneStatePackage& r, SetMilestoneStateResultPackage& a) {
        a.PlayerID = r.PlayerID;
        a.Result = c.store.SetMilestone(c.Authorize(r.PlayerID), r.AwardIndex);  // false when claimed
      });

  AddDefinitionPath<GetAnnouncementInfoPackage, GetAnnouncementInfoResultPackage>(table, data,
                                                                                  Paths::GetAnnouncementInfo);
}

}  // namespace LocalServer
