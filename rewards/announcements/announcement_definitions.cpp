/*
 * Turns the server's posts into board entries and answers which awards are still unclaimed.
 * SetAnnouncementDefinitions builds the entries once per set of posts, and listing a tab then
 * filters them and refreshes their unclaimed flags. Those flags come from the claimed record,
 * which is read from its holder at each question and not cached here, so a new claim shows at the
 * next listing.
 */
#include "rewards/announcements/announcement_definitions.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>

#include "engine/container/factory.h"
#include "framework/localdata/regulate_date_time_parser.h"
#include "framework/localization/localization_text_handler.h"
#include "network/records/login_award_records.h"
#include "network/serverdata/persistent_data_steps.h"
#include "rewards/localdata/reward_records.h"

namespace GameLogic::RewardSystem {

namespace {

constexpr const char* kNoAward = "N";

// Gives a kind outside Activity and System the fixed text "NullType", which is not localized.
std::string KindText(const GameFramework::LocalizationTextHandler& texts, int kind) {
  if (kind == static_cast<int>(AnnouncementType::Activity)) return texts.GetTextByKey("Activity");
  if (kind == static_cast<int>(AnnouncementType::System)) return texts.GetTextByKey("System");
  return "NullType";
}

// Drops the time of day and pads with zeros: 5 March 2024 at 23:59 becomes "2024/03/05".
std::string DayText(GameFramework::DateTime time) {
  const std::chrono::year_month_day day{std::chrono::floor<std::chrono::days>(time)};
  return fmt::format("{:04}/{:02}/{:02}", static_cast<int>(day.year()), static_cast<unsigned>(day.month()),
                     static_cast<unsigned>(day.day()));
}

}  // namespace

AnnouncementSetting AnnouncementSettingTable::Find(int announcementId) const {
  for (const auto& setting : settings_) {
    if (setting.announcementId == announcementId) return setting;
  }
  return {announcementId, {}, {}};
}

bool AnnouncementAwardHandler::IsAlreadyGainAnnouncementAward(int announcementId) const {
  const auto claimed = announcementAwardLocalTxtHolder_->GetAlreadyGainAnnouncementAward();
  return std::find(claimed.begin(), claimed.end(), announcementId) != claimed.end();
}

// Reads the whole record, appends the id and writes the whole list back.
void AnnouncementAwardHandler::RecordGainAward(int announcementId) {
  auto claimed = announcementAwardLocalTxtHolder_->GetAlreadyGainAnnouncementAward();
  if (std::find(claimed.begin(), claimed.end(), announcementId) != claimed.end()) return;
  claimed.push_back(announcementId);
  announcementAwardLocalTxtHolder_->WriteGainAnnouncementAward(claimed);
}

// Works on the posts as received, not on the built entries. With posts 7 ("D") and 8 ("N"), a
// record holding 7 gives true and an empty record gives false; with no posts the answer is true.
bool AnnouncementAwardHandler::IsAllAnnouncementAwardReceived() const {
  const auto claimed = announcementAwardLocalTxtHolder_->GetAlreadyGainAnnouncementAward();
  for (const auto& post : getAnnouncementInfoProtocolHolder_->GetPostData()) {
    if (post.AwardType != kNoAward && std::find(claimed.begin(), claimed.end(), post.ID) == claimed.end())
      return false;
  }
  return true;
}

void AnnouncementDefinitionHandler::SetAnnouncementDefinitions(const std::vector<GameNetwork::Post>& posts) {
  // Filled apart from definitions_ and moved in at the end, so an exception on the way leaves the
  // old list whole.
  std::vector<std::shared_ptr<AnnouncementDefinition>> definitions;
  for (const auto& post : posts) {
    // Also drops a post of kind 2, the value of All, which is a tab and not a kind.
    if (post.AncType > static_cast<int>(AnnouncementType::System)) continue;
    auto definition = std::make_shared<AnnouncementDefinition>();
    // Looked up by the post's picture id, not its own id, so several posts can share one pair of
    // pictures.
    const AnnouncementSetting pictures = announcementSettingTable_->Find(post.ImgID);
    definition->AnnouncementId = post.ID;
    definition->Type = static_cast<AnnouncementType>(post.AncType);
    definition->TopImageSprite = pictures.outsiteIcon;
    definition->ContentImageSprite = pictures.contentIcon;
    definition->TypeLocalization = KindText(*localizationTextHandler_, post.AncType);
    definition->Title = post.Title;
    definition->Content = post.Content;
    definition->Date = DayText(regulateDateTimeParser_->ConvertTextToDateTime(post.PostTime));
    definition->AwardType = post.AwardType;
    definition->ItemId = post.ItemID;
    definition->AwardAmount = post.Number;
    definitions.push_back(std::move(definition));
  }
  definitions_ = std::move(definitions);
}

std::vector<std::shared_ptr<AnnouncementDefinition>>
AnnouncementDefinitionHandler::GetDefinitionsWithAnnouncementType(AnnouncementType type) {
  std::vector<std::shared_ptr<AnnouncementDefinition>> listed;
  for (const auto& definition : definitions_) {
    if (type != AnnouncementType::All && definition->Type != type) continue;
    // Written into the shared entry itself, so whoever holds it from an earlier listing sees the
    // new value too.
    definition->NotReceiveAward =
        definition->AwardType != kNoAward &&
        !announcementAwardHandler_->IsAlreadyGainAnnouncementAward(definition->AnnouncementId);
    listed.push_back(definition);
  }
  return listed;
}

ENGINE_DI_FACTORY(AnnouncementAwardHandler)
ENGINE_DI_FACTORY(AnnouncementDefinitionHandler)

}  // namespace GameLogic::RewardSystem
