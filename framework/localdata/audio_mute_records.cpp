/*
 * Reads and writes the two mute switches as a single JSON record in AudioMute.txt. Both getters go
 * through Read_, which reloads the file, and the four writers go through WriteFlag_, which changes
 * one field of the kept record. Each change ends in Save_, which writes the entire list, so
 * audioMuteStatusData_ must hold the current record before a save.
 */
#include "framework/localdata/audio_mute_records.h"

#include "engine/container/factory.h"
#include "framework/application_folders.h"
#include "framework/exceptions.h"
#include "framework/localdata/json_helper.h"
#include "framework/localdata/local_data_loader.h"
#include "framework/localdata/local_data_saver.h"
#include "framework/records/record_json_define.h"

namespace GameFramework {

CATGAME_RECORD_FIELDS(AudioMuteStatusData, effectIsMute_, bgmIsMute_)

AudioMuteLocalTxtReader::AudioMuteLocalTxtReader(std::shared_ptr<LocalDataLoader> dataLoader,
                                                 std::shared_ptr<LocalDataSaver> localDataSaver,
                                                 std::shared_ptr<const ApplicationFolders> folders)
    : file_(std::move(dataLoader), std::move(localDataSaver), *folders, "/AccountData/AudioMute.txt",
            "AudioMute.txt") {}

void AudioMuteLocalTxtReader::WriteDefaultData() {
  // An existing file is left as it is and not loaded here; a WriteFlag_ on a still empty list
  // reads it first.
  if (file_.Exists()) return;
  audioMuteStatusData_ = {AudioMuteStatusData{}};
  Save_();
}

bool AudioMuteLocalTxtReader::GetEffectMuteStatus() { return Read_(&AudioMuteStatusData::effectIsMute_); }
bool AudioMuteLocalTxtReader::GetBgmMuteStatus() { return Read_(&AudioMuteStatusData::bgmIsMute_); }

bool AudioMuteLocalTxtReader::Read_(bool AudioMuteStatusData::*flag) {
  bool value = false;
  file_.ReadOrRepair(
      [&](const std::string& line) {
        auto items = JsonHelper::FromJson<AudioMuteStatusData>(line);
        // An empty list must not reach the index below.
        if (items.empty()) throw GameFramework::IndexOutOfRangeException("AudioMute.txt holds no record");
        audioMuteStatusData_ = std::move(items);
        value = audioMuteStatusData_[0].*flag;
      },
      [&] {
        audioMuteStatusData_ = {AudioMuteStatusData{}};
        Save_();
      });
  // Stays false after a repair, matching the default record that was just written.
  return value;
}

void AudioMuteLocalTxtReader::WriteFlag_(bool AudioMuteStatusData::*flag, bool value) {
  // Read_ is called for its side effect of filling the list; its result is dropped.
  if (audioMuteStatusData_.empty()) Read_(flag);
  if (audioMuteStatusData_.size() != 1) audioMuteStatusData_.push_back(AudioMuteStatusData{});
  audioMuteStatusData_[0].*flag = value;
  Save_();
}

void AudioMuteLocalTxtReader::Save_() { file_.Write(JsonHelper::ToJson(audioMuteStatusData_)); }

ENGINE_DI_FACTORY(AudioMuteLocalTempReader)
ENGINE_DI_FACTORY(AudioMuteLocalTxtHolder)
ENGINE_DI_FACTORY(AudioMuteLocalTxtReader)

}  // namespace GameFramework
