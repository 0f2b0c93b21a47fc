#include "slotgame/award/magnification_board.h"

#include <string>

#include "engine/container/factory.h"
#include "framework/exceptions.h"

namespace GameLogic::LittlePirrinGame {

std::vector<int> GameMagnificationModel::GetLeftToRightMagnifications() const {
  const auto& big = contents_->GetBigMags();
  const auto& small = contents_->GetSmallMags();
  const auto& bar = bars_->GetBarMags();
  return {normal_->GetAppleMag(),
          big.at(2),
          big.at(1),
          big.at(0),
          bar.at(1),
          small.at(0),
          small.at(1),
          small.at(2),
          normal_->GetCherryMag(),
          bar.at(0)};
}

void GameMagnificationModel::SetLeftToRightMags(const std::vector<int>& mags) {
  if (mags.size() != 10)
    throw GameFramework::ArgumentException("magnifications: " + std::to_string(mags.size()) +
                                           " values, not 10");
  bars_->SetBarMags({mags[9], mags[4]});
  normal_->SetCherryMag(mags[8]);
  contents_->SetBigMags({mags[3], mags[2], mags[1]});
  contents_->SetSmallMags({mags[5], mags[6], mags[7]});
  normal_->SetAppleMag(mags[0]);
  onMagnificationChangedEvent_.Invoke();
}

ENGINE_DI_FACTORY(GameMagnificationModel)
ENGINE_DI_FACTORY(MockMagnificationPresenter)

}  // namespace GameLogic::LittlePirrinGame
