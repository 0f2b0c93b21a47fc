#include "slotgame/lamps/lamp_converters.h"

#include <fmt/format.h>

#include "engine/core/random.h"
#include "engine/core/runtime.h"
#include "framework/exceptions.h"

namespace GameLogic::LittlePirrinGame {
namespace {

using L = LampEnum;

// Clockwise from the top.
const std::vector<LampEnum> kRingLayout = {
    L::BigBar,        L::GoldenCoin, L::Apple,  L::Lemon,  L::Watermelon, L::Cherry,
    L::BlackOnceMore, L::Apple,      L::Cherry, L::Orange, L::Bell,       L::Cherry,
    L::Bonus,         L::Seven,      L::Cherry, L::Lemon,  L::Star,       L::Cherry,
    L::RedOnceMore,   L::Apple,      L::Cherry, L::Orange, L::Bell,       L::SmallBar};

// x and the height above the ring's offset, per position.
struct RingPoint {
  float x;
  float dy;
};
const RingPoint kRingPoints[] = {
    {0, 3.64f},      {0.77f, 3.54f},   {1.38f, 3.24f},   {1.96f, 2.81f},   {2.41f, 2.23f},   {2.68f, 1.56f},
    {2.8f, 0.86f},   {2.67f, 0.13f},   {2.4f, -0.53f},   {1.98f, -1.08f},  {1.41f, -1.5f},   {0.73f, -1.83f},
    {0.01f, -1.9f},  {-0.69f, -1.83f}, {-1.39f, -1.54f}, {-1.92f, -1.11f}, {-2.41f, -0.48f}, {-2.77f, 0.25f},
    {-2.76f, 0.87f}, {-2.68f, 1.56f},  {-2.4f, 2.28f},   {-1.94f, 2.85f},  {-1.37f, 3.32f},  {-0.69f, 3.55f}};

const float kMagX[] = {-3.19f, -2.40f, -1.61f, -0.82f, -0.03f, 0.76f, 1.55f, 2.34f, 3.13f};
constexpr float kMagY = -4.31f;

std::shared_ptr<Engine::Random> SceneRandom(Engine::DI::Context& context) {
  auto runtime = context.GetKernel().Get<Engine::Runtime>();
  return std::shared_ptr<Engine::Random>(runtime, &runtime->GetRandom());
}

}  // namespace

int SpriteIdToAwardId::GetRandomAwardId() const {
  return awardId.at(static_cast<std::size_t>(random_->Range(0, static_cast<int>(awardId.size()))));
}

PositionIdAndLampEnumConverter::PositionIdAndLampEnumConverter(std::shared_ptr<Engine::Random> random)
    : awardIdToSpriteId_(kRingLayout) {
  // The inverse layout, in symbol order, each symbol's positions clockwise.
  for (int sprite = 0; sprite < kLampEnumCount; ++sprite) {
    std::vector<int> positions;
    for (int position = 0; position < static_cast<int>(kRingLayout.size()); ++position) {
      if (static_cast<int>(kRingLayout[static_cast<std::size_t>(position)]) == sprite)
        positions.push_back(position);
    }
    spriteIdToAwardId_.emplace_back(sprite, std::move(positions), random);
  }
}

LampEnum PositionIdAndLampEnumConverter::GetLampEnum(int positionId) const {
  if (positionId < 0 || positionId >= GetTotalAwardsLength()) {
    throw GameFramework::IndexOutOfRangeException(
        fmt::format("position out of range: {}, positions: {}", positionId, GetTotalAwardsLength()));
  }
  return awardIdToSpriteId_[static_cast<std::size_t>(positionId)];
}

int PositionIdAndLampEnumConverter::GetPositionIdFromLampEnum(LampEnum lampEnum) const {
  return GetPositionIdFromLampEnum(static_cast<int>(lampEnum));
}

int PositionIdAndLampEnumConverter::GetPositionIdFromLampEnum(int lampEnum) const {
  for (const auto& entry : spriteIdToAwardId_) {
    if (entry.spriteId == lampEnum && !entry.awardId.empty()) return entry.GetRandomAwardId();
  }
  return 0;
}

LampEnumAndBetIdConverter::LampEnumAndBetIdConverter()
    : lampEnumToBetId_{{L::GoldenCoin, -1},  {L::Bonus, -1},   {L::Bell, 4},       {L::Orange, 6},
                       {L::Lemon, 5},        {L::Apple, 7},    {L::Watermelon, 3}, {L::Star, 2},
                       {L::Seven, 1},        {L::SmallBar, 0}, {L::BigBar, 0},     {L::BlackOnceMore, -1},
                       {L::RedOnceMore, -1}, {L::Cherry, 8}} {}

int LampEnumAndBetIdConverter::GetBetIdByLampEnum(LampEnum lampEnum) const {
  auto found = lampEnumToBetId_.find(lampEnum);
  if (found == lampEnumToBetId_.end()) {
    throw GameFramework::ArgumentOutOfRangeException(
        fmt::format("no bet slot for lamp: {}", static_cast<int>(lampEnum)));
  }
  return found->second;
}

Engine::Vector3 PositionConverter::GetWorldPositionOf(int positionIndex) const {
  if (positionIndex < 0 || positionIndex >= GetTotal()) {
    throw GameFramework::IndexOutOfRangeException(
        fmt::format("index out of range,index: {}range:{}", positionIndex, GetTotal()));
  }
  return positionsClockwise_[static_cast<std::size_t>(positionIndex)];
}

std::shared_ptr<PositionIdAndLampEnumConverter> PositionIdAndLampEnumConverterProvider::Create(
    Engine::DI::Context& context) {
  return std::make_shared<PositionIdAndLampEnumConverter>(SceneRandom(context));
}

std::shared_ptr<LampEnumAndBetIdConverter> LampEnumAndBetIdConverterProvider::Create(Engine::DI::Context&) {
  return std::make_shared<LampEnumAndBetIdConverter>();
}

std::shared_ptr<PositionConverter> PositionConverterProvider::Create(Engine::DI::Context&) {
  return Create();
}

std::shared_ptr<PositionConverter> PositionConverterProvider::Create() const {
  std::vector<Engine::Vector3> points;
  for (const RingPoint& point : kRingPoints) points.push_back({point.x, yOffSets_ + point.dy, zAxis_});
  return std::make_shared<PositionConverter>(std::move(points));
}

std::shared_ptr<PositionConverter> MagPositionsProvider::Create(Engine::DI::Context&) { return Create(); }

std::shared_ptr<PositionConverter> MagPositionsProvider::Create() const {
  std::vector<Engine::Vector3> points;
  for (float x : kMagX) points.push_back({x, kMagY, zAxis});
  return std::make_shared<PositionConverter>(std::move(points));
}

}  // namespace GameLogic::LittlePirrinGame
