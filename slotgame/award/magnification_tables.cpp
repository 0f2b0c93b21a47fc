/*
 * Looks up a lamp's odds for scoring, from the shared lists or the two single values, and binds
 * the tables.
 */
#include "slotgame/award/magnification_tables.h"

#include "engine/container/factory.h"

namespace GameLogic::LittlePirrinGame {

namespace {
// An entry missing from a short list counts as 0 instead of being read past its end.
int At(const std::vector<int>& mags, std::size_t index) { return index < mags.size() ? mags[index] : 0; }
}  // namespace

int NormalAwardMagnification::GetMagnification(LampEnum lamp) const {
  switch (lamp) {
    case LampEnum::Bell:
      return At(GetSmallMags(), 0);
    case LampEnum::Lemon:
      return At(GetSmallMags(), 1);
    case LampEnum::Orange:
      return At(GetSmallMags(), 2);
    case LampEnum::Seven:
      return At(GetBigMags(), 0);
    case LampEnum::Star:
      return At(GetBigMags(), 1);
    case LampEnum::Watermelon:
      return At(GetBigMags(), 2);
    case LampEnum::Apple:
      return appleMag_;
    case LampEnum::Cherry:
      return cherryMag_;
    default:
      return 0;
  }
}

void MagAwardModule::Load() {
  // Single instances matter: the board and scoring must hold the same tables, or new odds would
  // not reach the score.
  kernel_->Bind<NormalAwardMagnification>().ToSelf().InSingletonScope();
  kernel_->Bind<MagnificationContents>().ToSelf().InSingletonScope();
}

ENGINE_DI_FACTORY(MagnificationContents)
ENGINE_DI_FACTORY(NormalAwardMagnification)
ENGINE_DI_FACTORY(BarMagContents)

}  // namespace GameLogic::LittlePirrinGame
