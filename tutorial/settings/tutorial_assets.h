#pragma once
// The tutorial's authored data from the asset folder's "/Tutorial/": one step list per section and the
// settings records. Each file is checked as it loads; a list that could not be played (missing or garbled
// file, no step, a name no step plays) is logged at Error and left empty, so its section never starts.
#include <memory>

#include "engine/container/deps.h"
#include "tutorial/tutorial_section.h"

namespace GameFramework {
struct ApplicationFolders;
}

namespace GameLogic::TutorialSystem {

class TeachingStepsContainer;
struct BubbleGameTutorialSequence;
struct ConversationTutorialSetting;
struct SequenceConversationContent;
struct SequenceLampsContent;
struct TreasureBoxSettingContents;
struct TutorialApparelSetting;
struct TutorialPinBallGameSetting;

class TutorialAssets {
 public:
  using Inject = Engine::DI::Deps<GameFramework::ApplicationFolders>;
  explicit TutorialAssets(std::shared_ptr<GameFramework::ApplicationFolders> folders);
  ~TutorialAssets();

  std::shared_ptr<TeachingStepsContainer> Container(TutorialSection section) const;
  std::shared_ptr<ConversationTutorialSetting> conversationTutorialSetting;
  std::shared_ptr<SequenceConversationContent> sequenceConversationContent;
  std::shared_ptr<BubbleGameTutorialSequence> bubbleGameTutorialSequence;
  std::shared_ptr<TreasureBoxSettingContents> treasureBoxSetting;
  std::shared_ptr<TutorialApparelSetting> tutorialApparelSetting;
  std::shared_ptr<TutorialPinBallGameSetting> tutorialPinBallGameSetting;
  std::shared_ptr<SequenceLampsContent> sequenceLampsContent;

 private:
  std::shared_ptr<TeachingStepsContainer> containers_[5];
};
ENGINE_DI_FACTORY_DECL(TutorialAssets)

// The file of a section's step list, under the asset folder.
const char* TutorialSectionFile(TutorialSection section);
// The settings file, under the asset folder.
inline constexpr const char* kTutorialSettingsFile = "/Tutorial/TutorialSettings.json";

}  // namespace GameLogic::TutorialSystem
