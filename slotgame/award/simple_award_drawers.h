#pragma once
// The ordinary award of a round: the normal lamp drawn over the 24 ring positions, and the extra
// ("once more") lamps, drawn when their trigger fires or the normal lamp is a once-more lamp.
#include <memory>
#include <vector>

#include "engine/container/deps.h"
#include "engine/container/kernel.h"
#include "framework/lottery/lot_container.h"
#include "slotgame/award/probability_tables.h"

namespace GameFramework {
class SceneModule;
}  // namespace GameFramework

namespace GameLogic::LittlePirrinGame {

class AdditionalAwardContent;
class AdditionalAwardCreator;
class AdditionalCountsContent;
class AwardDataCreator;
class NormalAwardContent;

using GameFramework::Lottery::LotContainer;

// A new lottery (a single weight 0 until its weights are set) for every object that asks for one, so each
// lottery is private to its drawer.
class LotContainerProvider : public Engine::DI::IProvider<LotContainer> {
 public:
  std::shared_ptr<LotContainer> Create(Engine::DI::Context& context) override;
};

// Draws a lottery and counts the draw, so the lottery's fairness rule sees every round.
int DrawCounted(LotContainer& lottery);

class NormalAwardDrawer {
 public:
  using Inject = Engine::DI::Deps<LotContainer, AwardDataCreator, NormalAwardContent>;
  NormalAwardDrawer(std::shared_ptr<LotContainer> positions, std::shared_ptr<AwardDataCreator> creator,
                    std::shared_ptr<NormalAwardContent> content)
      : positions_(std::move(positions)), creator_(std::move(creator)), content_(std::move(content)) {}
  void Draw();
  void SetNormalSetting(const NormalProbabilities& setting) {
    SetAwardProbabilities(setting.awardProbabilities);
  }
  void SetAwardProbabilities(const std::vector<float>& weights) { positions_->SetPercentage(weights); }

 private:
  std::shared_ptr<LotContainer> positions_;
  std::shared_ptr<AwardDataCreator> creator_;
  std::shared_ptr<NormalAwardContent> content_;
};
ENGINE_DI_FACTORY_DECL(NormalAwardDrawer)

class AdditionalAwardDrawer {
 public:
  // The position, trigger and count lotteries, in this order.
  using Inject = Engine::DI::Deps<LotContainer, LotContainer, LotContainer, AdditionalAwardCreator,
                                  AdditionalCountsContent, AdditionalAwardContent>;
  AdditionalAwardDrawer(std::shared_ptr<LotContainer> positions, std::shared_ptr<LotContainer> trigger,
                        std::shared_ptr<LotContainer> counts, std::shared_ptr<AdditionalAwardCreator> creator,
                        std::shared_ptr<AdditionalCountsContent> countsContent,
                        std::shared_ptr<AdditionalAwardContent> content)
      : positions_(std::move(positions)),
        trigger_(std::move(trigger)),
        counts_(std::move(counts)),
        creator_(std::move(creator)),
        countsContent_(std::move(countsContent)),
        content_(std::move(content)) {}
  // The trigger decides whether this round has extra lamps; without them the content is emptied.
  void Draw();
  // Draws how many extra lamps, then each one's position; the content holds them in draw order.
  void CreateAdditionalAwards();
  // One counted draw of the position lottery.
  int DrawAdditionalPos();
  void SetAdditionalSetting(const AdditionalProbabilitiesSetting& setting);
  void SetTriggerProbabilities(const std::vector<float>& pair) { trigger_->SetPercentage(pair); }
  void SetAwardsProbabilities(const std::vector<float>& weights) { positions_->SetPercentage(weights); }
  void SetCountsProbabilities(const std::vector<float>& weights) { counts_->SetPercentage(weights); }

 private:
  std::shared_ptr<LotContainer> positions_;
  std::shared_ptr<LotContainer> trigger_;
  std::shared_ptr<LotContainer> counts_;
  std::shared_ptr<AdditionalAwardCreator> creator_;
  std::shared_ptr<AdditionalCountsContent> countsContent_;
  std::shared_ptr<AdditionalAwardContent> content_;
};
ENGINE_DI_FACTORY_DECL(AdditionalAwardDrawer)

class SimpleAwardDrawer {
 public:
  using Inject = Engine::DI::Deps<AdditionalAwardDrawer, NormalAwardDrawer, NormalAwardContent>;
  SimpleAwardDrawer(std::shared_ptr<AdditionalAwardDrawer> additional,
                    std::shared_ptr<NormalAwardDrawer> normal, std::shared_ptr<NormalAwardContent> content)
      : additional_(std::move(additional)), normal_(std::move(normal)), content_(std::move(content)) {}
  // The normal lamp, then the extra lamps; a once-more lamp always brings (a new set of) extra lamps.
  void Draw();
  bool IsOnceMore() const;

 private:
  std::shared_ptr<AdditionalAwardDrawer> additional_;
  std::shared_ptr<NormalAwardDrawer> normal_;
  std::shared_ptr<NormalAwardContent> content_;
};
ENGINE_DI_FACTORY_DECL(SimpleAwardDrawer)

class SimpleAwardModule : public GameFramework::SceneModule {
 public:
  void Load() override;
};

}  // namespace GameLogic::LittlePirrinGame
