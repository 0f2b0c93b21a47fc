#pragma once
// Marker tags of the three lamp-score tables: each tag gets its own holder and readers.

namespace GameLogic::AchievementSystem {

struct NormalAwardScoreDataTableHandlerTag {};
struct AdditionalAwardScoreRecordTableHandlerTag {};
struct OnceMoreAwardScoreRecordTableHandlerTag {};

}  // namespace GameLogic::AchievementSystem
