#pragma once
// Lookups between a ring position, its lamp symbol, its bet slot and its point in the feed-room scene.
#include <map>
#include <memory>
#include <vector>

#include "engine/container/deps.h"
#include "engine/container/kernel.h"
#include "engine/core/math.h"
#include "slotgame/lamps/lamp_enum.h"

namespace Engine {
class Random;
}

namespace GameLogic::LittlePirrinGame {

// One symbol and the ring positions that carry it.
class SpriteIdToAwardId {
 public:
  SpriteIdToAwardId(int spriteId, std::vector<int> awardId, std::shared_ptr<Engine::Random> random)
      : spriteId(spriteId), awardId(std::move(awardId)), random_(std::move(random)) {}
  // One of the positions, uniformly at random.
  int GetRandomAwardId() const;

  int spriteId;
  std::vector<int> awardId;

 private:
  std::shared_ptr<Engine::Random> random_;
};

class PositionIdAndLampEnumConverter {
 public:
  explicit PositionIdAndLampEnumConverter(std::shared_ptr<Engine::Random> random);

  // The symbol at a ring position; a position outside the ring raises IndexOutOfRangeException.
  LampEnum GetLampEnum(int positionId) const;
  int GetTotalAwardsLength() const { return static_cast<int>(awardIdToSpriteId_.size()); }
  // One ring position carrying the symbol (random among several); 0 for a symbol on no position.
  int GetPositionIdFromLampEnum(LampEnum lampEnum) const;
  int GetPositionIdFromLampEnum(int lampEnum) const;

 private:
  std::vector<LampEnum> awardIdToSpriteId_;
  std::vector<SpriteIdToAwardId> spriteIdToAwardId_;
};

class LampEnumAndBetIdConverter {
 public:
  LampEnumAndBetIdConverter();
  // The bet slot 0..8, or -1 for a lamp without one; a value outside the enumeration raises
  // ArgumentOutOfRangeException.
  int GetBetIdByLampEnum(LampEnum lampEnum) const;

 private:
  std::map<LampEnum, int> lampEnumToBetId_;
};

// World points of an ordered row of places (the ring clockwise from the top, or the magnification row).
class PositionConverter {
 public:
  explicit PositionConverter(std::vector<Engine::Vector3> positionsClockwise)
      : positionsClockwise_(std::move(positionsClockwise)) {}
  // Raises IndexOutOfRangeException "index out of range,index: <i>range:<count>" outside the row.
  Engine::Vector3 GetWorldPositionOf(int positionIndex) const;
  int GetTotal() const { return static_cast<int>(positionsClockwise_.size()); }

 private:
  std::vector<Engine::Vector3> positionsClockwise_;
};

// Takes the scene's random generator from the runtime.
class PositionIdAndLampEnumConverterProvider : public Engine::DI::IProvider<PositionIdAndLampEnumConverter> {
 public:
  std::shared_ptr<PositionIdAndLampEnumConverter> Create(Engine::DI::Context& context) override;
};

class LampEnumAndBetIdConverterProvider : public Engine::DI::IProvider<LampEnumAndBetIdConverter> {
 public:
  std::shared_ptr<LampEnumAndBetIdConverter> Create(Engine::DI::Context& context) override;
};

// The ring's 24 points.
class PositionConverterProvider : public Engine::DI::IProvider<PositionConverter> {
 public:
  PositionConverterProvider(float zAxis = 40.0f, float yOffSets = -0.3f)
      : zAxis_(zAxis), yOffSets_(yOffSets) {}
  std::shared_ptr<PositionConverter> Create(Engine::DI::Context& context) override;
  // The points themselves, without a container.
  std::shared_ptr<PositionConverter> Create() const;

 private:
  float zAxis_;
  float yOffSets_;
};

// The magnification row's nine points.
class MagPositionsProvider : public Engine::DI::IProvider<PositionConverter> {
 public:
  explicit MagPositionsProvider(float zAxis = 20.0f) : zAxis(zAxis) {}
  std::shared_ptr<PositionConverter> Create(Engine::DI::Context& context) override;
  std::shared_ptr<PositionConverter> Create() const;

  float zAxis;
};

}  // namespace GameLogic::LittlePirrinGame
