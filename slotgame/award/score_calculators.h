#pragma once
// A lit lamp's score from the current bets, the bet ratio and the magnifications, in 32-bit integers
// that wrap like the game's.
#include <memory>

#include "engine/container/deps.h"
#include "slotgame/award/award_records.h"

namespace GameLogic::LittlePirrinGame {

class BarMagContents;
class BetNumberPresenter;
class BetRatioPresenter;
class GoldMagnificationSetting;
class LampEnumAndBetIdConverter;
class NormalAwardMagnification;

// a × b × c with 32-bit wrap-around.
int Int32Product(int a, int b, int c);

// The fruit lamps.
class BonusScoreCalculator {
 public:
  using Inject = Engine::DI::Deps<NormalAwardMagnification, BetNumberPresenter, LampEnumAndBetIdConverter,
                                  BetRatioPresenter>;
  BonusScoreCalculator(std::shared_ptr<NormalAwardMagnification> magnification,
                       std::shared_ptr<BetNumberPresenter> bets,
                       std::shared_ptr<LampEnumAndBetIdConverter> slots,
                       std::shared_ptr<BetRatioPresenter> ratio)
      : magnification_(std::move(magnification)),
        bets_(std::move(bets)),
        slots_(std::move(slots)),
        ratio_(std::move(ratio)) {}
  int CalculateScoreByLampEnum(LampEnum lamp) const;
  // Bet ratio × bets on the lamp's slot; 0 for a lamp without one.
  int GetBetOf(LampEnum lamp) const;

 private:
  std::shared_ptr<NormalAwardMagnification> magnification_;
  std::shared_ptr<BetNumberPresenter> bets_;
  std::shared_ptr<LampEnumAndBetIdConverter> slots_;
  std::shared_ptr<BetRatioPresenter> ratio_;
};
ENGINE_DI_FACTORY_DECL(BonusScoreCalculator)

// The two bar lamps, paid by the bets on slot 0.
class BarCalculator {
 public:
  using Inject = Engine::DI::Deps<BetNumberPresenter, BarMagContents, BetRatioPresenter>;
  BarCalculator(std::shared_ptr<BetNumberPresenter> bets, std::shared_ptr<BarMagContents> mags,
                std::shared_ptr<BetRatioPresenter> ratio)
      : bets_(std::move(bets)), mags_(std::move(mags)), ratio_(std::move(ratio)) {}
  // 0 for any lamp but the bars.
  int Calculate(LampEnum bar) const;

 private:
  std::shared_ptr<BetNumberPresenter> bets_;
  std::shared_ptr<BarMagContents> mags_;
  std::shared_ptr<BetRatioPresenter> ratio_;
};
ENGINE_DI_FACTORY_DECL(BarCalculator)

// One bet slot in the gold-number round.
class GoldAwardCalculator {
 public:
  using Inject = Engine::DI::Deps<GoldMagnificationSetting, BetNumberPresenter, BetRatioPresenter>;
  GoldAwardCalculator(std::shared_ptr<GoldMagnificationSetting> gold,
                      std::shared_ptr<BetNumberPresenter> bets, std::shared_ptr<BetRatioPresenter> ratio)
      : gold_(std::move(gold)), bets_(std::move(bets)), ratio_(std::move(ratio)) {}
  int Calculate(int betIndex) const;

 private:
  std::shared_ptr<GoldMagnificationSetting> gold_;
  std::shared_ptr<BetNumberPresenter> bets_;
  std::shared_ptr<BetRatioPresenter> ratio_;
};
ENGINE_DI_FACTORY_DECL(GoldAwardCalculator)

}  // namespace GameLogic::LittlePirrinGame
