/*
 * Builds the tutorial's data in the constructor from JSON files under the asset folder. Each
 * section's file becomes a step container in the slot of the section's number, and the settings
 * file is then read into records the constructor has already created. Parse errors, missing
 * members and range failures travel as exceptions to the loader of that file, which logs them with
 * the path, so construction goes on past a bad file. A failed section ends as an empty container,
 * while a failed settings file keeps the values stored before the error.
 */
#include "tutorial/settings/tutorial_assets.h"

#include <fmt/format.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/container/factory.h"
#include "framework/application_folders.h"
#include "framework/logging/game_logger.h"
#include "slotgame/lamps/lamp_enum.h"
#include "tutorial/bubble_tutorial_settings.h"
#include "tutorial/settings/sequence_lamps_content.h"
#include "tutorial/steps/step_data.h"
#include "tutorial/steps/step_parser.h"
#include "tutorial/tutorial_pin_ball_game_setting.h"

namespace GameLogic::TutorialSystem {

namespace {

using Json = nlohmann::json;

// Throws for a file that cannot be opened and for malformed JSON. The message leaves out the path,
// since both callers add it when they log.
Json ReadJson(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot be read");
  std::ostringstream text;
  text << in.rdbuf();
  return Json::parse(text.str());
}

// An enum member: an integer among the enum's values.
template <class E>
E EnumOf(const Json& object, const char* member, E fallback, int count) {
  // A left-out member takes the fallback, but a present one must fit: with count 3, values 0 to 2
  // pass and 3 throws. The check precedes the cast because the cast itself would accept a number
  // with no enumerator.
  if (!object.contains(member)) return fallback;
  const int value = object.at(member).get<int>();
  if (value < 0 || value >= count)
    throw std::runtime_error(fmt::format("{} {} is out of range", member, value));
  return static_cast<E>(value);
}

Engine::Vector2 Vector2Of(const Json& object, const char* member) {
  // A left-out member gives a default vector; a present one needs at least two numbers, as at()
  // throws on a shorter array.
  if (!object.contains(member)) return {};
  const auto& v = object.at(member);
  return {v.at(0).get<float>(), v.at(1).get<float>()};
}

Engine::Vector3 Vector3Of(const Json& object, const char* member) {
  if (!object.contains(member)) return {};
  const auto& v = object.at(member);
  // The third number is optional: [4, 7] becomes 4, 7, 0, while [4] throws at the second element.
  return {v.at(0).get<float>(), v.at(1).get<float>(), v.size() > 2 ? v.at(2).get<float>() : 0.0f};
}

// A fixed box as the editor sets it; left-out fields keep the record's defaults.
std::shared_ptr<const RewardSystem::TreasureBoxDefinition> TreasureBoxOf(const Json& j) {
  auto box = std::make_shared<RewardSystem::TreasureBoxDefinition>();
  box->id = j.value("id", 0);
  // The name and consumedIntimacy are required; a box without either throws, which ends the
  // loading of the settings file at that point.
  box->name = j.at("name").get<std::string>();
  box->description = j.value("description", std::string());
  box->consumedType = static_cast<GameUI::CurrencyType>(j.value("consumedType", 2));
  box->consumedAmounts = j.value("consumedAmounts", 0);
  box->consumedIntimacy = j.at("consumedIntimacy").get<int>();
  if (j.contains("awardSetting_")) {
    const Json& settings = j.at("awardSetting_");
    // Checked before the loop, which writes slot i for setting i and would run past the record's
    // slots with a longer list. A shorter list is fine: the remaining slots stay as constructed.
    if (settings.size() > box->awardSetting_.size())
      throw std::runtime_error(
          fmt::format("box {} has more than {} award settings", box->name, box->awardSetting_.size()));
    for (std::size_t i = 0; i < settings.size(); ++i) {
      auto& setting = box->awardSetting_[i];
      setting.type = settings[i].value("type", 0);
      setting.awardIndex = settings[i].value("awardIndex", 0);
      setting.probability = settings[i].value("probability", 0.0f);
    }
  }
  return box;
}

StepData StepOf(const Json& j) {
  StepData step;
  step.stepName = j.at("stepName").get<std::string>();
  // Absent groups are read through this empty object, so their members take the fallbacks. It has
  // to be an object, since value() throws on null, and it has to outlive the references bound to
  // it below.
  const Json none = Json::object();
  const Json& cat = j.contains("catUIData_") ? j.at("catUIData_") : none;
  step.catUIData_.isShow = cat.value("isShow", false);
  step.catUIData_.isCatConversation = cat.value("isCatConversation", false);
  step.catUIData_.position = EnumOf(cat, "position", VerticalBlockPosition::Top, 3);
  step.catUIData_.verticalOffset = cat.value("verticalOffset", 0.0f);
  step.catUIData_.conversation = cat.value("conversation", std::string());
  const Json& label = j.contains("introducedUiData") ? j.at("introducedUiData") : none;
  step.introducedUiData.isShow = label.value("isShow", false);
  step.introducedUiData.position = Vector3Of(label, "position");
  step.introducedUiData.direction = EnumOf(label, "direction", Direction::Up, 4);
  step.introducedUiData.infoName = label.value("infoName", std::string());
  const Json& spot = j.contains("spotLightUiData") ? j.at("spotLightUiData") : none;
  step.spotLightUiData.isShow = spot.value("isShow", false);
  step.spotLightUiData.transparent = spot.value("transparent", 0.703f);
  step.spotLightUiData.position = Vector2Of(spot, "position");
  step.spotLightUiData.size = Vector2Of(spot, "size");
  step.spotLightUiData.spotLightSpriteType =
      EnumOf(spot, "spotLightSpriteType", SpotLightSpriteType::Circle_blur, 3);
  step.spotLightUiData.AlignScreenType = EnumOf(spot, "AlignScreenType", AlignScreenType::Center, 3);
  const Json& touch = j.contains("touchUiData") ? j.at("touchUiData") : none;
  step.touchUiData.isShow = touch.value("isShow", false);
  step.touchUiData.position = Vector3Of(touch, "position");
  step.touchUiData.uiName = touch.value("uiName", std::string());
  step.touchUiData.touchType = EnumOf(touch, "touchType", TouchType::TouchUp, 2);
  step.touchUiData.horizontalPosition = EnumOf(touch, "horizontalPosition", HorizontalPosition::Left, 3);
  step.touchUiData.AlignScreenType = EnumOf(touch, "AlignScreenType", AlignScreenType::Center, 3);
  return step;
}

// The section's list, or an empty one (logged) when it could not be played.
std::shared_ptr<TeachingStepsContainer> LoadContainer(const std::string& path) {
  // One try spans reading, building and checking, so a single bad step discards the whole section
  // rather than leaving a gap in its order.
  try {
    const Json file = ReadJson(path);
    std::vector<TeachingStepPackage> packages;
    for (const auto& package : file.at("teachingStepPackages_")) {
      std::vector<StepData> steps;
      for (const auto& step : package.at("stepData_")) steps.push_back(StepOf(step));
      packages.emplace_back(std::move(steps));
    }
    auto container = std::make_shared<TeachingStepsContainer>(std::move(packages));
    // What running the list would raise, said now: the section would otherwise stop behind its panel.
    if (container->GetTotalLength() == 0) throw std::runtime_error("out of range, index: 0 length: 0");
    for (int i = 0; i < container->GetTotalLength(); ++i) {
      const std::string& name = container->Get(i).stepName;
      if (!StepParser::IsStepName(name)) throw std::runtime_error("cant find step of :" + name);
    }
    return container;
  } catch (const std::exception& e) {
    Logging::GameLogger::Log(Logging::LogLevelEnum::Error,
                             fmt::format("Tutorial file {}: {}; its section never starts", path, e.what()));
    // An empty container rather than a null pointer, so Container() hands out a valid object for a
    // failed section too.
    return std::make_shared<TeachingStepsContainer>();
  }
}

// Fills the records in the order below and stops at the first error. If TutorialPinBallGameSetting
// is absent, for example, the conversation, bubble-game, box and apparel values are already
// stored, while the pin-ball record and the lamp lists stay as constructed.
void LoadSettings(const std::string& path, TutorialAssets& assets) {
  try {
    const Json file = ReadJson(path);
    const Json& conversation = file.at("ConversationTutorialSetting");
    auto& c = *assets.conversationTutorialSetting;
    c.IncreaseIntimacyAmount = conversation.value("IncreaseIntimacyAmount", 0);
    c.ConversationMessage = conversation.value("ConversationMessage", std::string());
    c.TutorialPetPivot = Vector3Of(conversation, "TutorialPetPivot");
    c.TutorialBubbleSize = conversation.value("TutorialBubbleSize", 1.0f);
    const Json& sequence = file.at("SequenceConversationContent");
    assets.sequenceConversationContent->ConversationAppearDuration =
        sequence.at("ConversationAppearDuration");
    assets.sequenceConversationContent->IncreaseIntimacyAmount = sequence.at("IncreaseIntimacyAmount");
    // Collected apart and moved in after the loop, so a bad number leaves the record's Sequence as
    // it was instead of half filled.
    std::vector<GameNetwork::PetBubbleGameType> games;
    for (const auto& game : file.at("BubbleGameTutorialSequence").at("Sequence")) {
      const int value = game.get<int>();
      if (value < 0 || value > 3)
        throw std::runtime_error(fmt::format("bubble game {} is out of range", value));
      games.push_back(static_cast<GameNetwork::PetBubbleGameType>(value));
    }
    assets.bubbleGameTutorialSequence->Sequence = std::move(games);
    // Unlike the game sequence, boxes go straight into the record: if the third one throws, the
    // first two stay.
    assets.treasureBoxSetting->treasureBoxSetting_.clear();
    for (const auto& box : file.at("TreasureBoxSettingContents").at("treasureBoxSetting_")) {
      assets.treasureBoxSetting->treasureBoxSetting_.push_back(TreasureBoxOf(box));
    }
    assets.tutorialApparelSetting->ApparelId = file.at("TutorialApparelSetting").at("ApparelId");
    const Json& pinBall = file.at("TutorialPinBallGameSetting");
    auto& p = *assets.tutorialPinBallGameSetting;
    p.GameRound = pinBall.at("GameRound");
    p.SendGameCreditAmount = pinBall.at("SendGameCreditAmount");
    p.SendPlayerCreditAmount = pinBall.at("SendPlayerCreditAmount");
    assets.sequenceLampsContent->sequenceLamps.clear();
    for (const auto& list : file.at("SequenceLampsContent").at("sequenceLamps")) {
      // A list is completed before it is added, so a bad lamp drops its own list and those after
      // it, while earlier lists keep their indices.
      LittlePirrinGame::SequenceLamps lamps;
      for (const auto& lamp : list.at("lamps")) {
        const int value = lamp.get<int>();
        if (value < 0 || value >= LittlePirrinGame::kLampEnumCount)
          throw std::runtime_error(fmt::format("lamp {} is out of range", value));
        lamps.lamps.push_back(static_cast<LittlePirrinGame::LampEnum>(value));
      }
      assets.sequenceLampsContent->sequenceLamps.push_back(std::move(lamps));
    }
  } catch (const std::exception& e) {
    Logging::GameLogger::Log(Logging::LogLevelEnum::Error,
                             fmt::format("Tutorial file {}: {}", path, e.what()));
  }
  // The pin-ball tutorial's game would never end without a ball.
  if (assets.tutorialPinBallGameSetting->GameRound < 1) {
    // The check stands after the try, so it also covers a file that failed before GameRound was
    // read; the record then still has its constructed value. It only logs and corrects nothing.
    Logging::GameLogger::Log(
        Logging::LogLevelEnum::Error,
        fmt::format("Tutorial file {}: GameRound {} is below 1; the pin-ball section never "
                    "starts",
                    path, assets.tutorialPinBallGameSetting->GameRound));
  }
}

}  // namespace

// The names begin with a slash because the constructor appends them directly to assetPath. A new
// section needs a case here, a larger containers_ array and a higher loop bound in the
// constructor.
const char* TutorialSectionFile(TutorialSection section) {
  switch (section) {
    case TutorialSection::Milestone:
      return "/Tutorial/MilestoneSection.json";
    case TutorialSection::LittlePirrinGame:
      return "/Tutorial/LittlePirrinGameSection.json";
    case TutorialSection::InstallFacility:
      return "/Tutorial/InstallFacilitySection.json";
    case TutorialSection::BubbleGame:
      return "/Tutorial/BubbleGameSection.json";
    case TutorialSection::PinBallGame:
      return "/Tutorial/PinBallGameSection.json";
  }
  return "";
}

TutorialAssets::TutorialAssets(std::shared_ptr<GameFramework::ApplicationFolders> folders)
    : conversationTutorialSetting(std::make_shared<ConversationTutorialSetting>()),
      sequenceConversationContent(std::make_shared<SequenceConversationContent>()),
      bubbleGameTutorialSequence(std::make_shared<BubbleGameTutorialSequence>()),
      treasureBoxSetting(std::make_shared<TreasureBoxSettingContents>()),
      tutorialApparelSetting(std::make_shared<TutorialApparelSetting>()),
      tutorialPinBallGameSetting(std::make_shared<TutorialPinBallGameSetting>()),
      sequenceLampsContent(std::make_shared<SequenceLampsContent>()) {
  const std::string root = folders->assetPath;
  // Relies on the sections being numbered 0 to 4, matching the five slots; Container() finds a
  // list by the same number.
  for (int section = 0; section < 5; ++section)
    containers_[section] = LoadContainer(root + TutorialSectionFile(static_cast<TutorialSection>(section)));
  // LoadSettings dereferences the records, so it can run only after the initializer list has
  // created them.
  LoadSettings(root + kTutorialSettingsFile, *this);
}

TutorialAssets::~TutorialAssets() = default;

// Returns shared ownership of the loaded container, not a copy, so callers work on the same one.
// The section must be one of the five loaded.
std::shared_ptr<TeachingStepsContainer> TutorialAssets::Container(TutorialSection section) const {
  return containers_[static_cast<int>(section)];
}

ENGINE_DI_FACTORY(TutorialAssets)

}  // namespace GameLogic::TutorialSystem
