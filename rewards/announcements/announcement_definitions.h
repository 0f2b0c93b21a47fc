#pragma once
// The server's posts as the board lists them: the kinds, the board entries built from the posts, the
// picture table, and which posts' awards this device has claimed.
#include <memory>
#include <string>
#include <vector>

#include "engine/container/deps.h"
#include "engine/ui/sprite.h"

namespace GameFramework {
class LocalizationTextHandler;
class RegulateDateTimeParser;
}  // namespace GameFramework
namespace GameNetwork {
class IGetAnnouncementInfoProtocolHolder;
struct Post;
}  // namespace GameNetwork

namespace GameLogic::RewardSystem {

class IAnnouncementAwardLocalTxtHolder;

// A post's kind; All is only a tab of the board.
enum class AnnouncementType { Activity = 0, System = 1, All = 2 };

// One listed post.
struct AnnouncementDefinition {
  int AnnouncementId = 0;
  AnnouncementType Type = AnnouncementType::Activity;
  Engine::Sprite TopImageSprite;      // the row's picture
  Engine::Sprite ContentImageSprite;  // the detail page's top picture
  std::string TypeLocalization;
  std::string Title;
  std::string Content;
  std::string Date;  // "yyyy/MM/dd"
  std::string AwardType;
  int ItemId = 0;
  int AwardAmount = 0;
  bool NotReceiveAward = false;  // set each time a tab is listed
};

struct AnnouncementSetting {
  int announcementId = 0;
  Engine::Sprite outsiteIcon;
  Engine::Sprite contentIcon;
};

// The pictures of the posts by picture id, set in the editor.
struct AnnouncementSettingTable {
  std::vector<AnnouncementSetting> settings_;
  // The first entry of that id; an entry without pictures when none has it.
  AnnouncementSetting Find(int announcementId) const;
};

// The claimed record and the kept posts: which awards are still to take.
class AnnouncementAwardHandler {
 public:
  using Inject =
      Engine::DI::Deps<IAnnouncementAwardLocalTxtHolder, GameNetwork::IGetAnnouncementInfoProtocolHolder>;
  AnnouncementAwardHandler(std::shared_ptr<IAnnouncementAwardLocalTxtHolder> announcementAwardLocalTxtHolder,
                           std::shared_ptr<const GameNetwork::IGetAnnouncementInfoProtocolHolder>
                               getAnnouncementInfoProtocolHolder)
      : announcementAwardLocalTxtHolder_(std::move(announcementAwardLocalTxtHolder)),
        getAnnouncementInfoProtocolHolder_(std::move(getAnnouncementInfoProtocolHolder)) {}
  bool IsAlreadyGainAnnouncementAward(int announcementId) const;
  // Appends the id to the record; an id already there writes nothing.
  void RecordGainAward(int announcementId);
  // No post of the reply, shown or not, has an award ("N" has none) outside the record.
  bool IsAllAnnouncementAwardReceived() const;

 private:
  std::shared_ptr<IAnnouncementAwardLocalTxtHolder> announcementAwardLocalTxtHolder_;
  std::shared_ptr<const GameNetwork::IGetAnnouncementInfoProtocolHolder> getAnnouncementInfoProtocolHolder_;
};
ENGINE_DI_FACTORY_DECL(AnnouncementAwardHandler)

// Builds the board's entries from the posts and lists a tab's entries.
class AnnouncementDefinitionHandler {
 public:
  using Inject = Engine::DI::Deps<GameFramework::LocalizationTextHandler, AnnouncementSettingTable,
                                  GameFramework::RegulateDateTimeParser, AnnouncementAwardHandler>;
  AnnouncementDefinitionHandler(
      std::shared_ptr<const GameFramework::LocalizationTextHandler> localizationTextHandler,
      std::shared_ptr<const AnnouncementSettingTable> announcementSettingTable,
      std::shared_ptr<const GameFramework::RegulateDateTimeParser> regulateDateTimeParser,
      std::shared_ptr<const AnnouncementAwardHandler> announcementAwardHandler)
      : localizationTextHandler_(std::move(localizationTextHandler)),
        announcementSettingTable_(std::move(announcementSettingTable)),
        regulateDateTimeParser_(std::move(regulateDateTimeParser)),
        announcementAwardHandler_(std::move(announcementAwardHandler)) {}
  // Kinds above System are left out; a post time the parser cannot read raises its format error and the
  // earlier entries stay.
  void SetAnnouncementDefinitions(const std::vector<GameNetwork::Post>& posts);
  const std::vector<std::shared_ptr<AnnouncementDefinition>>& GetDefinitions() const { return definitions_; }
  // The tab's entries in list order, each with its unclaimed flag set anew.
  std::vector<std::shared_ptr<AnnouncementDefinition>> GetDefinitionsWithAnnouncementType(
      AnnouncementType type);

 private:
  std::shared_ptr<const GameFramework::LocalizationTextHandler> localizationTextHandler_;
  std::shared_ptr<const AnnouncementSettingTable> announcementSettingTable_;
  std::shared_ptr<const GameFramework::RegulateDateTimeParser> regulateDateTimeParser_;
  std::shared_ptr<const AnnouncementAwardHandler> announcementAwardHandler_;
  std::vector<std::shared_ptr<AnnouncementDefinition>> definitions_;
};
ENGINE_DI_FACTORY_DECL(AnnouncementDefinitionHandler)

}  // namespace GameLogic::RewardSystem
