// Paths of the quest progress, quest intimacy, lamp records, interaction counts, pin-ball records and
// the purchase totals.
#include <fmt/format.h>

#include <cstdint>
#include <set>

#include "network/records/quest_records.h"
#include "network/records/server_paths.h"
#include "server/path_table.h"
#include "server/player_store.h"
#include "server/request_error.h"
#include "server/server_data.h"

namespace LocalServer {

namespace {

using namespace GameNetwork;
namespace Paths = GameNetwork::ServerPaths;

// The fixed lamp array and the list in the message use the same order, so position n is lamp n in
// both. ToLamps is the way back, and the two must keep agreeing on that order.
AwardRecord ToRecord(const LampValues& values) {
  return AwardRecord(std::vector<int>(values.begin(), values.end()));
}

// Turns the lamp amounts of a request into the array that AddAwardRecord takes. Signs and sizes
// are not judged here: AddAwardRecord checks each value before it writes the first one.
LampValues ToLamps(const AwardRecord& record) {
  LampValues values{};
  std::vector<int> scores = record.GetScores();
  for (int lamp = 0; lamp < kLampCount; ++lamp) values[lamp] = scores[lamp];
  return values;
}

// The message has one named field per interaction type instead of a list, so a table of pointers
// maps index i to field Type i. With 4 counts, Type4 and Type5 keep their default; a seventh count
// would be dropped, because the loop stops at the shorter of the two. A new type therefore needs a
// new field and an entry in the table.
PetInteractiveRecord ToInteractive(const std::vector<int>& counts) {
  PetInteractiveRecord record;
  int* fields[] = {&record.Type0, &record.Type1, &record.Type2, &record.Type3, &record.Type4, &record.Type5};
  for (size_t i = 0; i < counts.size() && i < std::size(fields); ++i) *fields[i] = counts[i];
  return record;
}

// A template because the read answer and the add answer are separate types that happen to share
// these three field names.
template <class Answer>
void FillPinBall(const PinBallRecord& record, Answer& a) {
  a.CurrentBallCount = record.balls;
  a.CurrentFishCupCount = record.fishCups;
  a.CurrentGoldenCupCount = record.goldenCups;
}

}  // namespace

// The second parameter is unnamed because none of these paths serves a definition table. A handler
// that needs definitions, such as the quest update, reads them through the request context.
void AddRecordPaths(PathTable& table, const ServerData&) {
  AddPath<GetPlayerQuestProgressPackage, GetPlayerQuestProgressResultPackage>(
      table, Paths::GetPlayerQuestProgress, Effect::Read,
      [](RequestContext& c, const GetPlayerQuestProgressPackage& r, GetPlayerQuestProgressResultPackage& a) {
        a.PlayerID = r.PlayerID;
        // The store is asked with the id that Authorize returns, while the answer repeats the id
        // the client sent. The other handlers here keep the same split.
        for (const auto& quest : c.store.Quests(c.Authorize(r.PlayerID))) {
          a.Quests.push_back(QuestProgress{quest.questType, quest.questId, quest.progress});
        }
      });

  AddPath<UpdatePlayerQuestProgressPackage, UpdatePlayerQuestProgressResultPackage>(
      table, Paths::UpdatePlayerQuestProgress, Effect::Change,
      [](RequestContext& c, const UpdatePlayerQuestProgressPackage& r,
         UpdatePlayerQuestProgressResultPackage& a) {
        const std::int64_t player = c.Authorize(r.PlayerID);
        // A null pointer means that the definitions do not know the quest, which is an error. It
        // differs from a known quest that lacks the requested step, which is answered below with
        // the stored progress.
        const std::set<int>* steps = c.data.QuestSteps(r.QuestType, r.QuestID);
        if (steps == nullptr) {
          throw BadRequest(fmt::format("quest {}_{} is in no definition file", r.QuestType, r.QuestID));
        }
        if (r.Progress < 0) throw BadRequest(fmt::format("quest step {} is negative", r.Progress));
        // A quest moves only to its next defined step; a repeat, a skip or a step past the last is answered
        // with the stored step.
        Quest quest{r.QuestType, r.QuestID, 0};
        // A quest without a stored row keeps the progress 0 set above, so its first accepted step
        // is 1.
        for (const Quest& stored : c.store.Quests(player)) {
          if (stored.questType == r.QuestType && stored.questId == r.QuestID) quest = stored;
        }
        // Both conditions are needed. With defined steps 1, 2 and 3 and stored progress 2, a
        // request for 3 is written, while 2 and 4 are not the next step. At stored progress 3 a
        // request for 4 is the next number, but the set does not hold it.
        if (r.Progress == quest.progress + 1 && steps->count(r.Progress) > 0) {
          quest = c.store.UpdateQuest(player, Quest{r.QuestType, r.QuestID, r.Progress});
        } else {
          // A declined move does not end the handler: the answer is still filled in below, which
          // gives the client the stored step to go on from.
          c.Decline(fmt::format("quest {}_{} at step {} does not move to step {}", r.QuestType, r.QuestID,
                                quest.progress, r.Progress));
        }
        // The quest fields come from the local quest, not from the request, so one block serves
        // both outcomes: the new step after an update and the old one after a decline.
        a.PlayerID = r.PlayerID;
        a.QuestType = quest.questType;
        a.QuestID = quest.questId;
        a.Progress = quest.progress;
      });

  AddPath<GetQuestIntimacyPackage, GetQuestIntimacyResultPackage>(
      table, Paths::GetQuestIntimacy, Effect::Read,
      [](RequestContext& c, const GetQuestIntimacyPackage& r, GetQuestIntimacyResultPackage& a) {
        a.PlayerID = r.PlayerID;
        a.TotalIntimacy = c.store.QuestIntimacy(c.Authorize(r.PlayerID));
      });

  AddPath<AddQuestIntimacyPackage, AddQuestIntimacyResultPackage>(
      table, Paths::AddQuestIntimacy, Effect::Change,
      [](RequestContext& c, const AddQuestIntimacyPackage& r, AddQuestIntimacyResultPackage& a) {
        a.PlayerID = r.PlayerID;
        // The amount sent is an increment. The answer carries the new total, so the client need
        // not add anything itself.
        a.TotalIntimacy = c.store.AddQuestIntimacy(c.Authorize(r.PlayerID), r.Intimacy);
      });

  AddPath<GetAwardCountRecordPackage, GetAwardCountRecordResultPackage>(
      table, Paths::GetAwardCountRecord, Effect::Read,
      [](RequestContext& c, const GetAwardCountRecordPackage& r, GetAwardCountRecordResultPackage& a) {
        a.PlayerID = r.PlayerID;
        // Counts and scores live in the same store table and differ only in the record kind.
        // Passing the wrong kind here would return plausible numbers from the other record.
        a.CurrentCount = ToRecord(c.store.AwardRecord(c.Authorize(r.PlayerID), AwardRecordKind::Count));
      });

  AddPath<AddAwardCountRecordPackage, AddAwardCountRecordResultPackage>(
      table, Paths::AddAwardCountRecord, Effect::Change,
      [](RequestContext& c, const AddAwardCountRecordPackage& r, AddAwardCountRecordResultPackage& a) {
        a.PlayerID = r.PlayerID;
        // AppendCount holds what to add per lamp, not the new state; the store returns the totals
        // of all lamps after the addition.
        a.CurrentCount = ToRecord(
            c.store.AddAwardRecord(c.Authorize(r.PlayerID), AwardRecordKind::Count, ToLamps(r.AppendCount)));
      });

  AddPath<GetAwardScorePackage, GetAwardScoreResultPackage>(
      table, Paths::GetAwardScoreRecord, Effect::Read,
      [](RequestContext& c, const GetAwardScorePackage& r, GetAwardScoreResultPackage& a) {
        a.PlayerID = r.PlayerID;
        a.CurrentScore = ToRecord(c.store.AwardRecord(c.Authorize(r.PlayerID), AwardRecordKind::Score));
      });

  AddPath<AddAwardScoreRecordPackage, AddAwardScoreRecordResultPackage>(
      table, Paths::AddAwardScoreRecord, Effect::Change,
      [](RequestContext& c, const AddAwardScoreRecordPackage& r, AddAwardScoreRecordResultPackage& a) {
        a.PlayerID = r.PlayerID;
        a.CurrentScore = ToRecord(
            c.store.AddAwardRecord(c.Authorize(r.PlayerID), AwardRecordKind::Score, ToLamps(r.AppendScore)));
      });

  AddPath<GetPetInteractiveCountRecordPackage, GetPetInteractiveCountRecordResultPackage>(
      table, Paths::GetPetInteractiveCountRecord, Effect::Read,
      [](RequestContext& c, const GetPetInteractiveCountRecordPackage& r,
         GetPetInteractiveCountRecordResultPackage& a) {
        a.PlayerID = r.PlayerID;
        a.CurrentCount = ToInteractive(c.store.InteractiveCounts(c.Authorize(r.PlayerID)));
      });

  AddPath<AddPetInteractiveCountRecordPackage, AddPetInteractiveCountRecordResultPackage>(
      table, Paths::AddPetInteractiveCountRecord, Effect::Change,
      [](RequestContext& c, const AddPetInteractiveCountRecordPackage& r,
         AddPetInteractiveCountRecordResultPackage& a) {
        a.PlayerID = r.PlayerID;
        // One request raises one type by one, yet the answer holds the counts of all types, as the
        // read path gives them.
        a.CurrentCount = ToInteractive(c.store.AddInteractiveCount(c.Authorize(r.PlayerID), r.InteractiveID));
      });

  AddPath<GetPinBallGameRecordPackage, GetPinBallGameRecordResultPackage>(
      table, Paths::GetPinBallGameRecord, Effect::Read,
      [](RequestContext& c, const GetPinBallGameRecordPackage& r, GetPinBallGameRecordResultPackage& a) {
        a.PlayerID = r.PlayerID;
        FillPinBall(c.store.PinBall(c.Authorize(r.PlayerID)), a);
      });

  AddPath<AddPinBallGameRecordPackage, AddPinBallGameRecordResultPackage>(
      table, Paths::AddPinBallGameRecord, Effect::Change,
      [](RequestContext& c, const AddPinBallGameRecordPackage& r, AddPinBallGameRecordResultPackage& a) {
        a.PlayerID = r.PlayerID;
        // The three request counts are increments and are given by position, so they must stay in
        // the order balls, fish cups, golden cups. The answer is filled from the totals that the
        // store returns.
        FillPinBall(c.store.AddPinBall(c.Authorize(r.PlayerID),
                                       PinBallRecord{r.BallCount, r.FishCupCount, r.GoldenCupCount}),
                    a);
      });

  AddPath<GetPurchaseInfoPackage, GetPurchaseInfoResultPackage>(
      table, Paths::GetPurchaseInfo, Effect::Read,
      [](RequestContext& c, const GetPurchaseInfoPackage& r, GetPurchaseInfoResultPackage& a) {
        // The pair is ordered credits first, diamonds second. Both numbers are totals of what was
        // spent, not balances, and yarns and silver vines have no such total.
        auto [credits, diamonds] = c.store.AccumulatedSpending(c.Authorize(r.PlayerID));
        a.PlayerID = r.PlayerID;
        a.AccumulateCredits = credits;
        a.AccumulateDiamonds = diamonds;
      });
}

}  // namespace LocalServer
