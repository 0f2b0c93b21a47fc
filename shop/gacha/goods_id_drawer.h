#pragma once
// The gacha's client-side draw: a weighted pick over a machine form's apparel or cat weights, one draw or
// an apparel ten-draw whose first slot follows the form's promise weights.
#include <memory>
#include <vector>

#include "engine/container/deps.h"
#include "shop/draw_goods_setting_table.h"

namespace Engine {
class Random;
}
namespace GameLogic::ApparelSystem {
class ApparelDefinitionTable;
}
namespace GameLogic::PetRoomSystem {
class DrawPetProbabilityTable;
}

namespace GameLogic::IAPSystem {

enum class GaShaPonAwardType { Apparel = 0, Pet = 1 };

// One drawn good: an apparel id or a cat id.
struct DrawGaShaPonData {
  GaShaPonAwardType GaShaPonType = GaShaPonAwardType::Apparel;
  int GaShaID = 0;
};

// The first index whose running sum of the weights (added from index 0, in float) is at least r; the last
// index when none is. Throws ArgumentException for an empty list.
int WeightedPickIndex(const std::vector<float>& weights, float r);

class GoodsIDDrawer {
 public:
  using Inject = Engine::DI::Deps<ApparelSystem::ApparelDefinitionTable,
                                  PetRoomSystem::DrawPetProbabilityTable, Engine::Random>;
  GoodsIDDrawer(std::shared_ptr<ApparelSystem::ApparelDefinitionTable> apparelDefinitionTable,
                std::shared_ptr<PetRoomSystem::DrawPetProbabilityTable> drawPetProbabilityTable,
                std::shared_ptr<Engine::Random> random);
  virtual ~GoodsIDDrawer() = default;
  // 1: one draw of the machine's kind; 10: the apparel ten-draw whatever the kind; any other amount: none.
  // A form without weights, or apparel weights not one per definition, throws before anything is drawn.
  virtual std::vector<DrawGaShaPonData> DrawGoodsIds(int probabilityFormIndex, int drawAmount,
                                                     GaShaPonType gaShaPonType);
  // Whether that draw would draw: the form has the weights it uses, one per apparel definition or one per
  // cat of the form.
  virtual bool CanDraw(int probabilityFormIndex, int drawAmount, GaShaPonType gaShaPonType) const;

 private:
  DrawGaShaPonData DrawApparel_(const std::vector<float>& weights);
  DrawGaShaPonData DrawPet_(int probabilityFormIndex, GaShaPonType gaShaPonType);
  // r in [0, total], both ends included.
  int Pick_(const std::vector<float>& weights);

  std::shared_ptr<ApparelSystem::ApparelDefinitionTable> apparelDefinitionTable_;
  std::shared_ptr<PetRoomSystem::DrawPetProbabilityTable> drawPetProbabilityTable_;
  std::shared_ptr<Engine::Random> random_;
  const int drawOneTimes_ = 1;
  const int drawTenTimes_ = 10;
};
ENGINE_DI_FACTORY_DECL(GoodsIDDrawer)

}  // namespace GameLogic::IAPSystem
