#pragma once
// One outfit: a name key and an apparel id per slot (-1 for none).
#include <string>

namespace GameLogic::ApparelSystem {

struct OutfitDefinition {
  int outfitId = 0;
  std::string outfitName;
  int outfitHeadId = -1;
  int outfitEyesId = -1;
  int outfitMouthId = -1;
  int outfitBodyId = -1;
  int outfitCoatId = -1;
  int outfitPantsId = -1;
};

}  // namespace GameLogic::ApparelSystem
