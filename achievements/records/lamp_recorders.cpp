/*
 * Turns a spin's award into lamp counts and lamp scores, sums them over the current game and sends
 * the sums to the server. A recorder's Record clears its persistent table, fills it with this
 * spin's values and passes the result on to an accumulator, which it shares with the sending step.
 * The accumulators add, so recording one award twice counts it twice, and a new game has to start
 * with their Refresh methods. Sending reads the sums at the moment of the call, so it belongs
 * after the last spin and before the next refresh.
 */
#include "achievements/records/lamp_recorders.h"

#include <typeinfo>

#include "achievements/localdata/lamp_records.h"
#include "engine/container/factory.h"
#include "network/commands/quest_commands.h"
#include "slotgame/award/award_records.h"
#include "slotgame/award/draw_award_handling.h"
#include "slotgame/game/feeding_intimacy.h"
#include "slotgame/lamps/lamp_converters.h"

namespace GameLogic::AchievementSystem {

using LittlePirrinGame::BaseAwardData;
using LittlePirrinGame::DrawAwardData;
using LittlePirrinGame::GoldAward;

namespace {

// The first vector fixes the length. Later ones are added index by index up to the shorter of the
// two, so {1,2} then {3,4,5} gives {4,6}.
void AddInto(std::optional<std::vector<int>>& accumulated, const std::vector<int>& values) {
  if (!accumulated) accumulated = std::vector<int>(values.size(), 0);
  for (std::size_t i = 0; i < values.size() && i < accumulated->size(); ++i)
    (*accumulated)[i] = SaturatingAdd((*accumulated)[i], values[i]);
}

// Keeps the array and its length, so a later AddInto still adds within the size set by the first
// one.
void Zero(std::optional<std::vector<int>>& accumulated) {
  if (accumulated) std::fill(accumulated->begin(), accumulated->end(), 0);
}

// The award's class exactly, not a subclass of it.
template <class Award>
const Award* Exactly(const std::shared_ptr<BaseAwardData>& award) {
  // The null test has to come first, since typeid of a dereferenced null pointer throws
  // std::bad_typeid. Equal types also make the static_cast below valid without a dynamic check.
  if (award == nullptr || typeid(*award) != typeid(Award)) return nullptr;
  return static_cast<const Award*>(award.get());
}

// The lamps whose spin is scored as one sum under the lamp itself, instead of being spread over
// the lamps of its additional awards.
bool IsSpecialLamp(LampEnum lamp) {
  return lamp == LampEnum::RedOnceMore || lamp == LampEnum::BlackOnceMore || lamp == LampEnum::Bonus ||
         lamp == LampEnum::GoldenCoin;
}

}  // namespace

void FeedAwardCountRecorder::RefreshAwardAmount() { Zero(amounts_); }

void FeedAwardCountRecorder::IncreaseAwardAmount(const std::vector<int>& amounts) {
  AddInto(amounts_, amounts);
}

std::vector<int> FeedAwardCountRecorder::GetAwardAmounts() const {
  return amounts_ ? *amounts_ : std::vector<int>(static_cast<std::size_t>(lampAmount_), 0);
}

void FeedAwardScoreRecorder::RefreshAwardScores() { Zero(scores_); }

void FeedAwardScoreRecorder::IncreaseAwardScore(const std::vector<int>& scores) { AddInto(scores_, scores); }

std::vector<int> FeedAwardScoreRecorder::GetAwardScores() const {
  return scores_ ? *scores_ : std::vector<int>(static_cast<std::size_t>(lampAmount_), 0);
}

// The candy's extra is already in these scores, because LampScoreRecorder adds it before passing
// them on; it must not be added again here.
int FeedAwardScoreRecorder::GetTotalAwardScore() const {
  int total = 0;
  if (scores_)
    for (int score : *scores_) total = SaturatingAdd(total, score);
  return total;
}

// The award is not handed to the action, which therefore works on whatever its owner has stored.
// For LampScoreRecorder that is the award of its last Record call.
void AwardTypeParser::Parse(const BaseAwardData&) const { onNormalAward_.Invoke(); }

LampCountRecorder::LampCountRecorder(
    std::shared_ptr<IPersistentLampCountLocalCSVHolder> persistentLampCountLocalCsvHolder,
    std::shared_ptr<LittlePirrinGame::PositionIdAndLampEnumConverter> positionIdAndLampEnumConverter,
    std::shared_ptr<LittlePirrinGame::AwardDataSetter> awardDataSetter,
    std::shared_ptr<FeedAwardCountRecorder> feedAwardCountRecorder)
    : persistentLampCountLocalCsvHolder_(std::move(persistentLampCountLocalCsvHolder)),
      positionIdAndLampEnumConverter_(std::move(positionIdAndLampEnumConverter)),
      awardDataSetter_(std::move(awardDataSetter)),
      feedAwardCountRecorder_(std::move(feedAwardCountRecorder)) {}

void LampCountRecorder::Record() { Record(awardDataSetter_->GetAfterModifiedDrawAwardData()); }

void LampCountRecorder::Add_(int positionId) {
  persistentLampCountLocalCsvHolder_->IncreaseCountsOfLamp(
      positionIdAndLampEnumConverter_->GetLampEnum(positionId), 1);
}

void LampCountRecorder::Record(std::shared_ptr<BaseAwardData> awardData) {
  awardData_ = std::move(awardData);
  auto& holder = *persistentLampCountLocalCsvHolder_;
  // The total read at the end must hold this spin alone; without clearing, earlier spins would
  // enter the game's accumulator again.
  holder.ClearRecords();
  if (const auto* award = Exactly<DrawAwardData>(awardData_)) {
    // Example: a RedOnceMore award with CurrentScore 50 and additional scores 10 and 0 adds 2 to
    // RedOnceMore and 1 to the lamp of the award that scored 10. An ordinary lamp with
    // CurrentScore 0 adds nothing for itself.
    const LampEnum lamp = positionIdAndLampEnumConverter_->GetLampEnum(award->AwardID);
    // A once-more or bonus lamp counts once for its kind, and once more when it scored.
    if (lamp == LampEnum::BlackOnceMore || lamp == LampEnum::RedOnceMore || lamp == LampEnum::Bonus)
      holder.IncreaseCountsOfLamp(lamp, 1);
    if (award->CurrentScore > 0) holder.IncreaseCountsOfLamp(lamp, 1);
    // A bonus is counted under its own lamp; its additional awards are left out of the counts even
    // when they scored.
    if (lamp != LampEnum::Bonus) {
      for (const auto& additional : award->AdditionalAwards)
        if (additional.Score > 0) Add_(additional.AwardID);
    }
    holder.Save();
  } else if (Exactly<GoldAward>(awardData_) != nullptr) {
    // Counts one coin per award, whatever its bets scored.
    holder.IncreaseCountsOfLamp(LampEnum::GoldenCoin, 1);
    holder.Save();
  }
  // Runs for a null award or another class too. The table has just been cleared and nothing was
  // counted, so such a spin has no hits to add.
  feedAwardCountRecorder_->IncreaseAwardAmount(holder.GetTotalCounts());
}

LampScoreRecorder::LampScoreRecorder(
    std::shared_ptr<IPersistentLampScoreLocalCSVHolder> persistentLampScoreLocalCsvHolder,
    std::shared_ptr<IDailyLampScoreLocalCSVHolder> dailyLampScoreLocalCsvHolder,
    std::shared_ptr<LittlePirrinGame::PositionIdAndLampEnumConverter> positionIdAndLampEnumConverter,
    std::shared_ptr<GameNetwork::AddAwardScoreRecordCommand> addAwardScoreRecordCommand,
    std::shared_ptr<AwardTypeParser> awardTypeParser,
    std::shared_ptr<LittlePirrinGame::AwardDataSetter> awardDataSetter,
    std::shared_ptr<FeedAwardScoreRecorder> feedAwardScoreRecorder,
    std::shared_ptr<LittlePirrinGame::CandyExtraIntimacyCalculator> candyExtraIntimacyCalculator)
    : persistentLampScoreLocalCsvHolder_(std::move(persistentLampScoreLocalCsvHolder)),
      dailyLampScoreLocalCsvHolder_(std::move(dailyLampScoreLocalCsvHolder)),
      positionIdAndLampEnumConverter_(std::move(positionIdAndLampEnumConverter)),
      addAwardScoreRecordCommand_(std::move(addAwardScoreRecordCommand)),
      awardTypeParser_(std::move(awardTypeParser)),
      awardDataSetter_(std::move(awardDataSetter)),
      feedAwardScoreRecorder_(std::move(feedAwardScoreRecorder)),
      candyExtraIntimacyCalculator_(std::move(candyExtraIntimacyCalculator)) {}

// The action captures this recorder by bare pointer, so it is valid only while the recorder lives.
// Each run of it records the stored award once more, into today's table and the accumulator as
// well.
void LampScoreRecorder::SetUp() {
  normalAwardSubscription_ =
      awardTypeParser_->RegisterOnNormalAward([this] { RecordAdditionalAwardScores_(); });
}

void LampScoreRecorder::Record() { Record(awardDataSetter_->GetAfterModifiedDrawAwardData()); }

void LampScoreRecorder::Record(std::shared_ptr<BaseAwardData> awardData) {
  awardData_ = std::move(awardData);
  RecordAdditionalAwardScores_();
}

// Both tables get the plain score; the candy's extra is applied later, on the way to the
// accumulator.
void LampScoreRecorder::IncreaseBoth_(int positionId, int score) {
  const LampEnum lamp = positionIdAndLampEnumConverter_->GetLampEnum(positionId);
  persistentLampScoreLocalCsvHolder_->IncreaseScoreOfLamp(lamp, score);
  dailyLampScoreLocalCsvHolder_->IncreaseScoreOfLamp(lamp, score);
}

// If the calculator gives 20 extra for a score of 100, the result is 120, held at the int range.
// Without an active candy the score comes back unchanged.
int LampScoreRecorder::WithCandy_(int score) const {
  if (!candyExtraIntimacyCalculator_->IsCandyEffectActivation()) return score;
  return SaturatingAdd(score, candyExtraIntimacyCalculator_->GetCandyIntimacy(score));
}

void LampScoreRecorder::RecordAdditionalAwardScores_() {
  auto& persistent = *persistentLampScoreLocalCsvHolder_;
  persistent.ClearRecords();
  // Starts as zeros for every lamp, so a null award adds nothing to the game's scores while the
  // cleared persistent table is still saved.
  std::vector<int> scores(kAwardRecordOrder.size(), 0);
  if (awardData_ != nullptr) {
    const LampEnum lamp = positionIdAndLampEnumConverter_->GetLampEnum(awardData_->AwardID);
    const auto* drawAward = Exactly<DrawAwardData>(awardData_);
    if (IsSpecialLamp(lamp)) {
      // The spin's sum goes to the special lamp alone: a Bonus with additional scores 10, 20 and
      // 30 records 60 under Bonus and nothing under the lamps of those awards. CurrentScore is not
      // used in this branch.
      int special = 0;
      if (drawAward != nullptr) {
        for (const auto& additional : drawAward->AdditionalAwards)
          special = SaturatingAdd(special, additional.Score);
      } else if (const auto* gold = Exactly<GoldAward>(awardData_)) {
        for (const auto& bet : gold->scoreWithBets) special = SaturatingAdd(special, bet.score);
      }
      // An award that is neither class exactly leaves both tables as they are.
      if (drawAward != nullptr || Exactly<GoldAward>(awardData_) != nullptr)
        IncreaseBoth_(awardData_->AwardID, special);
      // Read back from the persistent table, which was cleared above and so holds this spin's
      // score only. The other entries stay 0.
      scores[static_cast<std::size_t>(AwardRecordIndexOf(lamp))] = WithCandy_(persistent.GetLampScore(lamp));
    } else {
      IncreaseBoth_(awardData_->AwardID, awardData_->CurrentScore);
      // Unlike the exact match above, this accepts subclasses of DrawAwardData too. An award of
      // another class records its CurrentScore alone.
      if (const auto* asDraw = dynamic_cast<const DrawAwardData*>(awardData_.get())) {
        for (const auto& additional : asDraw->AdditionalAwards)
          IncreaseBoth_(additional.AwardID, additional.Score);
      }
      scores = persistent.GetLampScores();
      // The extra is worked out on a lamp's sum for the spin, not per award: hits of 10 and 20 on
      // one lamp ask for the extra on 30.
      for (int& score : scores) score = WithCandy_(score);
    }
  }
  feedAwardScoreRecorder_->IncreaseAwardScore(scores);
  dailyLampScoreLocalCsvHolder_->Save();
  persistent.Save();
}

void LampScoreRecorder::RecordToServer() {
  // The subscription is kept in a member so that it outlasts this call; a second send replaces the
  // first one's.
  answerSubscription_ = addAwardScoreRecordCommand_->SendPackage(
      feedAwardScoreRecorder_->GetAwardScores(),
      [this](std::shared_ptr<GameNetwork::AddAwardScoreRecordResultPackage>) { Save_(); });
}

void LampScoreRecorder::Save_() {
  persistentLampScoreLocalCsvHolder_->Save();
  dailyLampScoreLocalCsvHolder_->Save();
  // Comes after both saves, so the listener runs once the tables have been handed to their files.
  onRecordEnd_.Invoke();
}

void RecordFeedAwardCountHandler::Request() {
  // Unlike the scores, nothing is saved on the answer: LampCountRecorder already saves its table
  // when it records a spin.
  answerSubscription_ = addAwardCountRecordCommand_->SendPackage(
      feedAwardCountRecorder_->GetAwardAmounts(),
      [this](std::shared_ptr<GameNetwork::AddAwardCountRecordResultPackage>) { recordEndEvent_.Invoke(); });
}

// Each line pairs with the class's ENGINE_DI_FACTORY_DECL in the header, so a new recorder needs
// both.
ENGINE_DI_FACTORY(FeedAwardCountRecorder)
ENGINE_DI_FACTORY(FeedAwardScoreRecorder)
ENGINE_DI_FACTORY(AwardTypeParser)
ENGINE_DI_FACTORY(LampCountRecorder)
ENGINE_DI_FACTORY(LampScoreRecorder)
ENGINE_DI_FACTORY(RecordFeedAwardCountHandler)

}  // namespace GameLogic::AchievementSystem
