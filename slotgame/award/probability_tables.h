#pragma once
// The wheel-award tables: each round's lotteries take their weights from one row of the three
// "/WheelAward/" files, read once at the main scene's set-up and gathered into one ProbabilitiesSet.
#include <memory>
#include <string>
#include <vector>

#include "engine/container/deps.h"
#include "framework/kernel/scene_module.h"
#include "slotgame/award/fruit_award_setting.h"

namespace GameFramework {
class CsvTableLoader;
}

namespace GameLogic::LittlePirrinGame {

class FruitSettingLoader;

struct NormalProbabilities {
  int id = 0;
  std::vector<float> awardProbabilities;  // ring positions 0..23
};

// The extra lamps of an ordinary round.
struct AdditionalProbabilitiesSetting {
  int id = 0;
  std::vector<float> awardProbabilities;    // ring positions 0..23
  std::vector<float> countsProbabilities;   // 1, 2, ... extra lamps
  std::vector<float> triggerProbabilities;  // [p, 1 - p]
};

struct BarProbabilities {
  std::vector<float> bigBarTrigger;
  std::vector<float> smallBarTrigger;
};

struct GoldSetting {
  int id = 0;
  std::vector<float> countsProb;   // the 16 gold numbers
  std::vector<float> triggerProb;  // [p, 1 - p]
};

// Compared directly with a uniform number in [0, 1].
struct TrainProbabilitySetting {
  float Probability = 0.0f;
};

struct ProbabilitiesSet {
  AdditionalProbabilitiesSetting additionalProbabilitiesSetting;
  NormalProbabilities normalProbabilities;
  BarProbabilities barProbabilities;
  FruitAwardSetting fruitTresholdSetting;
  TrainProbabilitySetting trainSetting;
  GoldSetting goldSetting;
};

// [p, 1 - p] in single precision.
std::vector<float> TriggerPair(float p);

// A weight list must not hold a negative entry and must add up to 1 within the tolerance.
class ProbabilityToleranceChecker {
 public:
  static constexpr float tolerancePercentage = 0.002f;
  // Returns, or throws with the reason.
  void CheckProbabilities(const std::vector<float>& probabilities) const;
  float GetTotal(const std::vector<float>& probabilities) const;
};
ENGINE_DI_FACTORY_DECL(ProbabilityToleranceChecker)

// Shared by the loaders: the rows of one file, read from the shared table.
class WheelAwardRowsLoader {
 protected:
  explicit WheelAwardRowsLoader(std::shared_ptr<GameFramework::CsvTableLoader> csvTableLoader)
      : csvTableLoader_(std::move(csvTableLoader)) {}
  // Every data row (the header skipped), split at ','.
  std::vector<std::vector<std::string>> ReadRows_(const std::string& filePath);
  // The first row's record; a table without rows is an error naming the file.
  template <class T>
  const T& First_(const std::vector<T>& rows) const {
    if (rows.empty()) ThrowNoRow_();
    return rows.front();
  }
  [[noreturn]] void ThrowNoRow_() const;

 private:
  std::shared_ptr<GameFramework::CsvTableLoader> csvTableLoader_;
  std::string filePath_;
};

class NormalProbabilityLoader : public WheelAwardRowsLoader {
 public:
  using Inject = Engine::DI::Deps<GameFramework::CsvTableLoader, ProbabilityToleranceChecker>;
  NormalProbabilityLoader(std::shared_ptr<GameFramework::CsvTableLoader> csvTableLoader,
                          std::shared_ptr<ProbabilityToleranceChecker> checker)
      : WheelAwardRowsLoader(std::move(csvTableLoader)), checker_(std::move(checker)) {}
  void Load(const std::string& filePath);
  std::vector<float> LoadAwardProbabilities() const { return First_(settings_).awardProbabilities; }
  const std::vector<NormalProbabilities>& GetSettings() const { return settings_; }

 private:
  std::shared_ptr<ProbabilityToleranceChecker> checker_;
  std::vector<NormalProbabilities> settings_;
};
ENGINE_DI_FACTORY_DECL(NormalProbabilityLoader)

class AdditionalProbabilityLoader : public WheelAwardRowsLoader {
 public:
  using Inject = Engine::DI::Deps<GameFramework::CsvTableLoader, ProbabilityToleranceChecker>;
  AdditionalProbabilityLoader(std::shared_ptr<GameFramework::CsvTableLoader> csvTableLoader,
                              std::shared_ptr<ProbabilityToleranceChecker> checker)
      : WheelAwardRowsLoader(std::move(csvTableLoader)), checker_(std::move(checker)) {}
  void Load(const std::string& fileName);
  std::vector<float> LoadTriggerProbabilities() const { return First_(settings_).triggerProbabilities; }
  std::vector<float> LoadAwardProbabilities() const { return First_(settings_).awardProbabilities; }
  std::vector<float> LoadCountsProbabilities() const { return First_(settings_).countsProbabilities; }
  const std::vector<AdditionalProbabilitiesSetting>& GetSettings() const { return settings_; }

 private:
  std::shared_ptr<ProbabilityToleranceChecker> checker_;
  std::vector<AdditionalProbabilitiesSetting> settings_;
};
ENGINE_DI_FACTORY_DECL(AdditionalProbabilityLoader)

// Bar pairs are used as read, without a check.
class BarProbabilityLoader : public WheelAwardRowsLoader {
 public:
  using Inject = Engine::DI::Deps<GameFramework::CsvTableLoader>;
  explicit BarProbabilityLoader(std::shared_ptr<GameFramework::CsvTableLoader> csvTableLoader)
      : WheelAwardRowsLoader(std::move(csvTableLoader)) {}
  void Load(const std::string& filePath);
  BarProbabilities LoadBarProb() const { return First_(settings_); }
  const std::vector<BarProbabilities>& GetSettings() const { return settings_; }

 private:
  std::vector<BarProbabilities> settings_;
};
ENGINE_DI_FACTORY_DECL(BarProbabilityLoader)

class GoldSettingLoader : public WheelAwardRowsLoader {
 public:
  using Inject = Engine::DI::Deps<GameFramework::CsvTableLoader, ProbabilityToleranceChecker>;
  GoldSettingLoader(std::shared_ptr<GameFramework::CsvTableLoader> csvTableLoader,
                    std::shared_ptr<ProbabilityToleranceChecker> checker)
      : WheelAwardRowsLoader(std::move(csvTableLoader)), checker_(std::move(checker)) {}
  void Load(const std::string& filePath);
  GoldSetting GetSetting() const { return First_(settings_); }
  const std::vector<GoldSetting>& GetSettings() const { return settings_; }

 private:
  std::shared_ptr<ProbabilityToleranceChecker> checker_;
  std::vector<GoldSetting> settings_;
};
ENGINE_DI_FACTORY_DECL(GoldSettingLoader)

// The train's probability is used as read; the last row of the file is the one that counts.
class TrainSettingLoader : public WheelAwardRowsLoader {
 public:
  using Inject = Engine::DI::Deps<GameFramework::CsvTableLoader>;
  explicit TrainSettingLoader(std::shared_ptr<GameFramework::CsvTableLoader> csvTableLoader)
      : WheelAwardRowsLoader(std::move(csvTableLoader)) {}
  void Load(const std::string& filePath);
  TrainProbabilitySetting GetProbabilitySetting() const;
  const std::vector<TrainProbabilitySetting>& GetSettings() const { return settings_; }

 private:
  std::vector<TrainProbabilitySetting> settings_;
};
ENGINE_DI_FACTORY_DECL(TrainSettingLoader)

class IProbabilityLoader {
 public:
  virtual ~IProbabilityLoader() = default;
  // Gathers the loaded tables' effective rows; a table without rows throws.
  virtual void Load() = 0;
  virtual const ProbabilitiesSet& GetProbabilitySet() const = 0;
};

class ProbabilityLoader : public IProbabilityLoader {
 public:
  using Inject = Engine::DI::Deps<AdditionalProbabilityLoader, NormalProbabilityLoader, BarProbabilityLoader,
                                  FruitSettingLoader, GoldSettingLoader, TrainSettingLoader>;
  ProbabilityLoader(std::shared_ptr<AdditionalProbabilityLoader> additional,
                    std::shared_ptr<NormalProbabilityLoader> normal,
                    std::shared_ptr<BarProbabilityLoader> bar, std::shared_ptr<FruitSettingLoader> fruit,
                    std::shared_ptr<GoldSettingLoader> gold, std::shared_ptr<TrainSettingLoader> train)
      : additional_(std::move(additional)),
        normal_(std::move(normal)),
        bar_(std::move(bar)),
        fruit_(std::move(fruit)),
        gold_(std::move(gold)),
        train_(std::move(train)) {}
  void Load() override;
  const ProbabilitiesSet& GetProbabilitySet() const override { return set_; }

 private:
  std::shared_ptr<AdditionalProbabilityLoader> additional_;
  std::shared_ptr<NormalProbabilityLoader> normal_;
  std::shared_ptr<BarProbabilityLoader> bar_;
  std::shared_ptr<FruitSettingLoader> fruit_;
  std::shared_ptr<GoldSettingLoader> gold_;
  std::shared_ptr<TrainSettingLoader> train_;
  ProbabilitiesSet set_;
};
ENGINE_DI_FACTORY_DECL(ProbabilityLoader)

// The loaders themselves are bound with the definition tables (one instance each, so what the table load
// filled is what the drawer set-up reads).
class LittlePirrinGameProbabilityLoaderModule : public GameFramework::SceneModule {
 public:
  void Load() override;
};

}  // namespace GameLogic::LittlePirrinGame
