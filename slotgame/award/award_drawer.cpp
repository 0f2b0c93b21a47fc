/*
 * Produces a round's award and gives the drawers the numbers they draw with. At set-up,
 * LittlePirrinDrawerSetter loads the probability tables, has LittlePirrinDrawerSettingSetter
 * spread them over the drawers, then fills the magnification contents. In play, AwardDrawer::Draw
 * lets each drawer store its own result, then asks the drawers in turn which creator should build
 * the award. Both paths need the container to hand out the same drawer instances, because settings
 * and results live inside the drawers.
 */
#include "slotgame/award/award_drawer.h"

#include "engine/container/factory.h"
#include "shop/additional_drawer_setter.h"
#include "slotgame/award/award_creators.h"
#include "slotgame/award/bar_round.h"
#include "slotgame/award/fruit_award.h"
#include "slotgame/award/gold_round.h"
#include "slotgame/award/magnification_tables.h"
#include "slotgame/award/simple_award_drawers.h"
#include "slotgame/award/train_round.h"

namespace GameLogic::LittlePirrinGame {

AwardDrawer::AwardDrawer(
    std::shared_ptr<BarAwardDrawer> barDrawer, std::shared_ptr<DrawAwardDataCreator> drawAwardDataCreator,
    std::shared_ptr<FruitAwardDrawer> fruitDrawer, std::shared_ptr<FruitAwardCreator> fruitCreator,
    std::shared_ptr<GoldAwardDrawer> goldDrawer, std::shared_ptr<GoldAwardCreator> goldCreator,
    std::shared_ptr<SimpleAwardCreator> simpleCreator, std::shared_ptr<TrainAwardDrawer> trainDrawer,
    std::shared_ptr<TrainAwardCreator> trainCreator, std::shared_ptr<SimpleAwardDrawer> simpleDrawer)
    : barDrawer_(std::move(barDrawer)),
      drawAwardDataCreator_(std::move(drawAwardDataCreator)),
      fruitDrawer_(std::move(fruitDrawer)),
      fruitCreator_(std::move(fruitCreator)),
      goldDrawer_(std::move(goldDrawer)),
      goldCreator_(std::move(goldCreator)),
      simpleCreator_(std::move(simpleCreator)),
      trainDrawer_(std::move(trainDrawer)),
      trainCreator_(std::move(trainCreator)),
      simpleDrawer_(std::move(simpleDrawer)) {}

std::shared_ptr<BaseAwardData> AwardDrawer::Draw() {
  fruitDrawer_->Draw();
  barDrawer_->Draw();
  goldDrawer_->Draw();
  simpleDrawer_->Draw();
  trainDrawer_->Draw();
  // A win lower in the list is dropped, not queued: when fruit and bar win together, only the
  // fruit award is created and the next round's draw replaces the bar result.
  if (fruitDrawer_->IsWon()) return fruitCreator_->Create();
  if (goldDrawer_->IsWon()) return goldCreator_->Create();
  if (barDrawer_->IsWon()) return drawAwardDataCreator_->CreateBarAward(barDrawer_->GetBarAward());
  if (trainDrawer_->IsWon()) return trainCreator_->Create();
  return simpleCreator_->Create();
}

void LittlePirrinDrawerSettingSetter::SetSettings(const ProbabilitiesSet& set) {
  const auto& extra = set.additionalProbabilitiesSetting;
  const auto& pair = extra.triggerProbabilities;
  // The sizes are tested so that a short list is not read past its end: {0.2} passes 0.2 and 0,
  // and an empty list passes 0 twice.
  itemSetter_->SetOriginalPercentage(pair.size() > 0 ? pair[0] : 0.0f, pair.size() > 1 ? pair[1] : 0.0f);
  additional_->SetAdditionalSetting(extra);
  normal_->SetNormalSetting(set.normalProbabilities);
  bar_->SetBarSetting(set.barProbabilities);
  fruit_->SetSetting(set.fruitTresholdSetting);
  gold_->SetDrawerSetting(set.goldSetting);
  train_->SetProbability(set.trainSetting.Probability);
}

void LittlePirrinDrawerSetter::SetUp() {
  bigMags_ = {ratios_->SevenMag, ratios_->StarMag, ratios_->WatermelonMag};
  smallMags_ = {ratios_->BellMag, ratios_->LemonMag, ratios_->OrangeMag};
  barMags_ = {ratios_->SmallBarMag, ratios_->BigBarMag};
  // Load has to come before the next line, which reads the set the loader holds.
  loader_->Load();
  settingSetter_->SetSettings(loader_->GetProbabilitySet());
  // The fruit magnification table reads the same two lists.
  magnifications_->SetBigMags(bigMags_);
  magnifications_->SetSmallMags(smallMags_);
  barMagnifications_->SetBarMags(barMags_);
}

ENGINE_DI_FACTORY(AwardDrawer)
ENGINE_DI_FACTORY(LittlePirrinDrawerSettingSetter)
ENGINE_DI_FACTORY(LittlePirrinDrawerSetter)

}  // namespace GameLogic::LittlePirrinGame

namespace GameLogic::DrawAwardSystem {

void DrawerSettingModule::Load() {
  using namespace GameLogic::LittlePirrinGame;
  auto& kernel = *kernel_;
  kernel.Bind<AwardDrawer>().ToSelf().InSingletonScope();
  kernel.Bind<LittlePirrinDrawerSetter>().ToSelf().InSingletonScope();
  kernel.Bind<LittlePirrinDrawerSettingSetter>().ToSelf().InSingletonScope();
  kernel.Bind<BarMagContents>().ToSelf().InSingletonScope();
  // Not a singleton like the rest: BarAwardDrawer takes two containers and needs them separate. If
  // both were one object, SetBarSetting would write the big-bar percentages and then overwrite
  // them with the small-bar ones.
  kernel.Bind<LotContainer>().ToProvider(std::make_shared<LotContainerProvider>());
}

}  // namespace GameLogic::DrawAwardSystem
