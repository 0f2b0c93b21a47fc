/*
 * Builds a dependency-injection kernel from the real award modules and replaces their lottery
 * binding, so tests run the actual drawing and scoring code with predictable lots. A request for a
 * lottery goes to the provider, which names it after the requesting drawer and hands it the script
 * queue stored under that name. Each draw takes from that queue first and falls back to the
 * weights once it is empty. The queues live in the rig and the lotteries hold plain pointers to
 * them, so the rig must outlive what it hands out.
 */
#pragma once
// The award drawing as the main scene binds it, on a seeded generator, with every lottery recording its
// draws (by owner and parameter) into the call log and optionally answering from a script.
#include <deque>
#include <map>
#include <memory>
#include <string>

#include "engine/container/kernel.h"
#include "engine/container/type_name.h"
#include "engine/core/random.h"
#include "shop/additional_drawer_setter.h"
#include "slotgame/award/award_drawer.h"
#include "slotgame/award/bar_round.h"
#include "slotgame/award/fruit_award.h"
#include "slotgame/award/gold_round.h"
#include "slotgame/award/magnification_tables.h"
#include "slotgame/award/probability_tables.h"
#include "slotgame/award/score_calculators.h"
#include "slotgame/award/simple_award_drawers.h"
#include "slotgame/award/train_round.h"
#include "slotgame/betting/bet_models.h"
#include "slotgame/betting/bet_presenters.h"
#include "slotgame/betting/bet_views.h"
#include "slotgame/lamps/lamp_converters.h"
#include "slotgame/lamps/lamp_views.h"
#include "support/call_recorder.h"
#include "support/shop_fakes.h"

namespace AwardTest {

using namespace GameLogic::LittlePirrinGame;

class RecordingLottery : public LotContainer {
 public:
  RecordingLottery(std::string name, std::shared_ptr<Engine::Random> random,
                   std::shared_ptr<TestSupport::CallRecorder> recorder, std::deque<int>* script)
      : LotContainer({0.0f}, std::move(random)),
        name_(std::move(name)),
        recorder_(std::move(recorder)),
        script_(script) {}
  // A scripted lot skips the base draw, so it uses up no random number and is not checked against
  // the weights: a scripted 5 comes back even from a two-entry list. Both paths are logged with
  // their result, as in "normal.Draw=5".
  int Draw() override {
    int lot = 0;
    if (!script_->empty()) {
      lot = script_->front();
      script_->pop_front();
    } else {
      lot = LotContainer::Draw();
    }
    recorder_->Record(name_ + ".Draw=" + std::to_string(lot));
    return lot;
  }
  // Logs the index but not the amount, so a test cannot tell amounts apart from the log.
  void AddCount(int index, int amount) override {
    recorder_->Record(name_ + ".AddCount(" + std::to_string(index) + ")");
    LotContainer::AddCount(index, amount);
  }

 private:
  std::string name_;
  std::shared_ptr<TestSupport::CallRecorder> recorder_;
  // Not owned, and never null, since Draw dereferences it without a check.
  std::deque<int>* script_;
};

// Names a lottery by the drawer that receives it and its role there.
inline std::string LotteryName(const Engine::DI::Request& request) {
  std::string owner = request.owner ? Engine::DI::TypeName(*request.owner) : "?";
  // Strips the namespaces. For a name without a colon, rfind gives npos, and npos + 1 wraps to 0,
  // so the whole name stays.
  owner = owner.substr(owner.rfind(':') + 1);
  // The position separates lotteries that go to the same drawer, such as small bar at 0 and big
  // bar at 1. If a drawer's positions change, scripts written for these names reach the wrong
  // lottery without a compile error.
  static const std::map<std::string, std::string> names = {
      {"NormalAwardDrawer#0", "normal"},
      {"AdditionalAwardDrawer#0", "extraPosition"},
      {"AdditionalAwardDrawer#1", "extraTrigger"},
      {"AdditionalAwardDrawer#2", "extraCount"},
      {"BarAwardDrawer#0", "smallBar"},
      {"BarAwardDrawer#1", "bigBar"},
      {"GoldAwardDrawer#0", "goldNumber"},
      {"GoldAwardDrawer#1", "goldTrigger"},
      {"FruitAwardDrawer#0", "fruit"},
  };
  const std::string key = owner + "#" + std::to_string(request.position);
  auto it = names.find(key);
  // An unlisted pair keeps its raw key, for example "?#0", so its draws can still be recognised in
  // the log.
  return it == names.end() ? key : it->second;
}

class RecordingLotteryProvider : public Engine::DI::IProvider<LotContainer> {
 public:
  RecordingLotteryProvider(std::shared_ptr<TestSupport::CallRecorder> recorder,
                           std::map<std::string, std::deque<int>>* scripts)
      : recorder_(std::move(recorder)), scripts_(scripts) {}
  std::shared_ptr<LotContainer> Create(Engine::DI::Context& context) override {
    const std::string name = LotteryName(context.GetRequest());
    // Indexing the map creates an empty queue for a name nobody has scripted. A std::map never
    // moves its elements on insertion, so the pointer stays valid as more names arrive. Two
    // lotteries with the same name share one queue.
    return std::make_shared<RecordingLottery>(name, context.GetKernel().Get<Engine::Random>(), recorder_,
                                              &(*scripts_)[name]);
  }

 private:
  std::shared_ptr<TestSupport::CallRecorder> recorder_;
  std::map<std::string, std::deque<int>>* scripts_;
};

// A log line without its time and level prefix.
inline std::string Message(const std::string& line) {
  // For "[t],[I],won" the first search finds index 2, the second starts at 5 and finds index 6,
  // and the text from index 8 is "won". Brackets later in the text do no harm because the first
  // match wins.
  const auto level = line.find("],[");
  if (level == std::string::npos) return line;
  return line.substr(line.find("],", level + 3) + 2);
}

// A one-hot weight list: lot `hot` of n always wins.
inline std::vector<float> OneHot(int n, int hot) {
  // The caller must keep hot within 0..n-1, as the index is not checked. OneHot(4, 2) gives {0, 0,
  // 1, 0}.
  std::vector<float> weights(static_cast<std::size_t>(n), 0.0f);
  weights[static_cast<std::size_t>(hot)] = 1.0f;
  return weights;
}

// Every kind loses, the normal lamp is at position 2 (Apple) and no extra lamp triggers.
inline ProbabilitiesSet QuietSet() {
  ProbabilitiesSet set;
  set.additionalProbabilitiesSetting.awardProbabilities = OneHot(24, 5);
  set.additionalProbabilitiesSetting.countsProbabilities = OneHot(9, 0);
  // Trigger lists hold the winning weight first and the losing weight second, so {0, 1} makes lot
  // 1 certain.
  set.additionalProbabilitiesSetting.triggerProbabilities = {0.0f, 1.0f};
  set.normalProbabilities.awardProbabilities = OneHot(24, 2);
  set.barProbabilities.smallBarTrigger = {0.0f, 1.0f};
  set.barProbabilities.bigBarTrigger = {0.0f, 1.0f};
  set.fruitTresholdSetting.triggerProbability = {0.0f, 1.0f};
  set.trainSetting.Probability = 0.0f;
  set.goldSetting.triggerProb = {0.0f, 1.0f};
  set.goldSetting.countsProb = OneHot(16, 2);
  return set;
}

class AwardRig {
 public:
  AwardRig() {
    kernel_->Bind<Engine::Random>().ToConstant(random_);
    kernel_->Bind<TestSupport::CallRecorder>().ToConstant(recorder_);
    kernel_->Bind<LampBaseRatioSetting>().ToConstant(ratios_);
    kernel_->Bind<PositionIdAndLampEnumConverter>().ToConstant(
        std::make_shared<PositionIdAndLampEnumConverter>(random_));
    kernel_->Bind<LampEnumAndBetIdConverter>().ToConstant(std::make_shared<LampEnumAndBetIdConverter>());
    // Singletons, because Bet and the calculators each fetch a presenter and have to see the same
    // bets and ratio.
    kernel_->Bind<BetNumberPresenter>().ToSelf().InSingletonScope();
    kernel_->Bind<BetRatioPresenter>().ToSelf().InSingletonScope();
    kernel_->Bind<BetNumbersModel>().ToSelf();
    kernel_->Bind<IBetNumbersView>().ToConstant(
        std::shared_ptr<IBetNumbersView>(std::make_shared<MockBetNumbersView>()));
    kernel_->Bind<BetRatioModel>().ToSelf().InSingletonScope();
    kernel_->Bind<IBetRatioView>().ToConstant(
        std::shared_ptr<IBetRatioView>(std::make_shared<MockBetRatioView>()));
    kernel_->Bind<FruitAwardDrawer>().ToSelf().InSingletonScope();
    kernel_->Bind<FruitAwardCreator>().ToSelf().InSingletonScope();
    TestSupport::BindFake<GameLogic::IAPSystem::AdditionalDrawerSetter,
                          TestSupport::FakeAdditionalDrawerSetter>(*kernel_, recorder_);
    GameLogic::DrawAwardSystem::DrawerSettingModule drawer;
    SimpleAwardModule simple;
    MagAwardModule mags;
    GoldenAwardModule gold;
    BarAwardDrawerModule bar;
    TrainAwardModule train;
    for (GameFramework::SceneModule* module :
         std::initializer_list<GameFramework::SceneModule*>{&drawer, &simple, &mags, &gold, &bar, &train}) {
      // The kernel has to be set before Load, which is where a module makes its bindings.
      module->SetKernel(kernel_);
      module->Load();
    }
    // Wins over the module's plain provider.
    kernel_->Bind<LotContainer>()
        .ToProvider(std::make_shared<RecordingLotteryProvider>(recorder_, &scripts_))
        .When([](const Engine::DI::Request&) { return true; });
  }
  template <class T>
  std::shared_ptr<T> Get() {
    return kernel_->Get<T>();
  }
  // Gives every drawer its setting and the magnifications their starting values, then clears the log.
  void SetUp(const ProbabilitiesSet& set) {
    Get<LittlePirrinDrawerSettingSetter>()->SetSettings(set);
    // The lists take the ratios' values at this moment, so changes made through Ratios() must come
    // before SetUp. The order is fixed by position: Seven, Star, Watermelon here, and Bell, Lemon,
    // Orange for the small list.
    Get<MagnificationContents>()->SetBigMags({ratios_->SevenMag, ratios_->StarMag, ratios_->WatermelonMag});
    Get<MagnificationContents>()->SetSmallMags({ratios_->BellMag, ratios_->LemonMag, ratios_->OrangeMag});
    // Small bar first, big bar second.
    Get<BarMagContents>()->SetBarMags({ratios_->SmallBarMag, ratios_->BigBarMag});
    // Clearing last keeps calls logged while the settings are applied out of the test's
    // expectations.
    recorder_->Clear();
  }
  // The lots the named lottery answers next, before its weights.
  void Script(const std::string& lottery, std::deque<int> lots) { scripts_[lottery] = std::move(lots); }
  void Bet(int slot, int times) {
    for (int i = 0; i < times; ++i) Get<BetNumberPresenter>()->IncreaseBet(slot);
  }
  const std::vector<std::string>& Calls() const { return recorder_->Calls(); }
  void ClearCalls() { recorder_->Clear(); }
  LampBaseRatioSetting& Ratios() { return *ratios_; }
  Engine::DI::Kernel& Kernel() { return *kernel_; }

 private:
  // The fixed seed makes unscripted draws repeat from run to run.
  std::shared_ptr<Engine::Random> random_ = std::make_shared<Engine::Random>(11);
  std::shared_ptr<TestSupport::CallRecorder> recorder_ = std::make_shared<TestSupport::CallRecorder>();
  std::shared_ptr<LampBaseRatioSetting> ratios_ = std::make_shared<LampBaseRatioSetting>();
  // Script assigns into the existing queue object, so lotteries created earlier see the new lots,
  // and any lots left over under that name are dropped.
  std::map<std::string, std::deque<int>> scripts_;
  // Declared last and so destroyed first: lotteries the kernel still holds point into scripts_,
  // which must outlast them.
  std::shared_ptr<Engine::DI::Kernel> kernel_ = std::make_shared<Engine::DI::Kernel>();
};

}  // namespace AwardTest
