#pragma once
// The lamps' magnifications (odds) that scoring reads. The big and small lists live once, in
// MagnificationContents, so whatever the odds board writes there is what scoring reads.
#include <memory>
#include <vector>

#include "engine/container/deps.h"
#include "framework/kernel/scene_module.h"
#include "slotgame/award/award_records.h"
#include "slotgame/lamps/lamp_settings.h"

namespace GameLogic::LittlePirrinGame {

class MagnificationContents {
 public:
  // Seven, Star, Watermelon.
  const std::vector<int>& GetBigMags() const { return bigMags_; }
  void SetBigMags(const std::vector<int>& mags) { bigMags_ = mags; }
  // Bell, Lemon, Orange.
  const std::vector<int>& GetSmallMags() const { return smallMags_; }
  void SetSmallMags(const std::vector<int>& mags) { smallMags_ = mags; }

 private:
  std::vector<int> bigMags_ = std::vector<int>(3, 0);
  std::vector<int> smallMags_ = std::vector<int>(3, 0);
};
ENGINE_DI_FACTORY_DECL(MagnificationContents)

// The fruit lamps' magnifications.
class NormalAwardMagnification {
 public:
  using Inject = Engine::DI::Deps<MagnificationContents, LampBaseRatioSetting>;
  NormalAwardMagnification(std::shared_ptr<MagnificationContents> contents,
                           std::shared_ptr<LampBaseRatioSetting> setting)
      : contents_(std::move(contents)), cherryMag_(setting->CherryMag), appleMag_(setting->AppleMag) {}
  // 0 for a lamp without a fruit magnification.
  int GetMagnification(LampEnum lamp) const;
  const std::vector<int>& GetSmallMags() const { return contents_->GetSmallMags(); }
  void SetSmallMags(const std::vector<int>& mags) { contents_->SetSmallMags(mags); }
  const std::vector<int>& GetBigMags() const { return contents_->GetBigMags(); }
  void SetBigMags(const std::vector<int>& mags) { contents_->SetBigMags(mags); }
  int GetCherryMag() const { return cherryMag_; }
  void SetCherryMag(int mag) { cherryMag_ = mag; }
  int GetAppleMag() const { return appleMag_; }
  void SetAppleMag(int mag) { appleMag_ = mag; }

 private:
  std::shared_ptr<MagnificationContents> contents_;
  int cherryMag_;
  int appleMag_;
};
ENGINE_DI_FACTORY_DECL(NormalAwardMagnification)

// [small bar, big bar].
class BarMagContents {
 public:
  const std::vector<int>& GetBarMags() const { return barMags; }
  void SetBarMags(const std::vector<int>& mags) { barMags = mags; }

  std::vector<int> barMags = std::vector<int>(2, 0);
};
ENGINE_DI_FACTORY_DECL(BarMagContents)

class MagAwardModule : public GameFramework::SceneModule {
 public:
  void Load() override;
};

}  // namespace GameLogic::LittlePirrinGame
