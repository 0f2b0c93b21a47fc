/*
 * Gives features one object for the two mute switches while the storage behind it can be swapped.
 * A holder call goes to the reader the holder currently has: one reader keeps the record in a file
 * and works through Read_ and WriteFlag_, the other keeps two plain bools. SetReader changes the
 * storage for the calls after it and moves no values across.
 */
#pragma once
// The music and sound-effect mute switches, kept in "/AccountData/AudioMute.txt" or in memory.
#include <memory>
#include <vector>

#include "engine/container/deps.h"
#include "framework/localdata/local_record_file.h"
#include "framework/records/record_json.h"

namespace GameFramework {

class LocalDataLoader;
class LocalDataSaver;

// One record as stored; default construction means nothing is muted, and the file reader uses that
// as its repair and first-time value.
struct AudioMuteStatusData {
  bool effectIsMute_ = false;
  bool bgmIsMute_ = false;
};
CATGAME_RECORD(AudioMuteStatusData)

class IAudioMuteLocalTxtReader {
 public:
  virtual ~IAudioMuteLocalTxtReader() = default;
  // Writes both switches off unless the record exists.
  virtual void WriteDefaultData() = 0;
  virtual bool GetEffectMuteStatus() = 0;
  virtual bool GetBgmMuteStatus() = 0;
  virtual void WriteBgmAudioIsMute() = 0;
  virtual void WriteBgmAudioIsUnMute() = 0;
  virtual void WriteEffectAudioIsMute() = 0;
  virtual void WriteEffectAudioUnMute() = 0;
};

class AudioMuteLocalTxtReader : public IAudioMuteLocalTxtReader {
 public:
  using Inject = Engine::DI::Deps<LocalDataLoader, LocalDataSaver, ApplicationFolders>;
  // folders is dereferenced while file_ is being built, so it must not be null.
  AudioMuteLocalTxtReader(std::shared_ptr<LocalDataLoader> dataLoader,
                          std::shared_ptr<LocalDataSaver> localDataSaver,
                          std::shared_ptr<const ApplicationFolders> folders);
  void WriteDefaultData() override;
  // Each read loads the file anew; an unreadable file is logged, rewritten with defaults and reads false.
  bool GetEffectMuteStatus() override;
  bool GetBgmMuteStatus() override;
  // A writer starts from the record as last read or written; before any read it reads the file first,
  // so changing one switch never resets the other.
  void WriteBgmAudioIsMute() override { WriteFlag_(&AudioMuteStatusData::bgmIsMute_, true); }
  void WriteBgmAudioIsUnMute() override { WriteFlag_(&AudioMuteStatusData::bgmIsMute_, false); }
  void WriteEffectAudioIsMute() override { WriteFlag_(&AudioMuteStatusData::effectIsMute_, true); }
  void WriteEffectAudioUnMute() override { WriteFlag_(&AudioMuteStatusData::effectIsMute_, false); }

 private:
  // Takes a pointer to member so that both getters share one load-and-repair path; it replaces the
  // kept record as well as returning the flag.
  bool Read_(bool AudioMuteStatusData::*flag);
  void WriteFlag_(bool AudioMuteStatusData::*flag, bool value);
  void Save_();
  LocalRecordFile file_;
  // Empty until something is read or written; element 0 is the record the flags are taken from.
  std::vector<AudioMuteStatusData> audioMuteStatusData_;
};
ENGINE_DI_FACTORY_DECL(AudioMuteLocalTxtReader)

class AudioMuteLocalTempReader : public IAudioMuteLocalTxtReader {
 public:
  // Resets both switches unconditionally, where the file reader leaves an existing record alone.
  void WriteDefaultData() override { effectIsMute_ = bgmIsMute_ = false; }
  bool GetEffectMuteStatus() override { return effectIsMute_; }
  bool GetBgmMuteStatus() override { return bgmIsMute_; }
  void WriteBgmAudioIsMute() override { bgmIsMute_ = true; }
  void WriteBgmAudioIsUnMute() override { bgmIsMute_ = false; }
  void WriteEffectAudioIsMute() override { effectIsMute_ = true; }
  void WriteEffectAudioUnMute() override { effectIsMute_ = false; }

 private:
  // Lives only as long as this object, so after a switch to a new reader of this kind both flags
  // read false until written.
  bool effectIsMute_ = false;
  bool bgmIsMute_ = false;
};
ENGINE_DI_FACTORY_DECL(AudioMuteLocalTempReader)

class IAudioMuteLocalTxtHolder {
 public:
  virtual ~IAudioMuteLocalTxtHolder() = default;
  virtual void SetReader(std::shared_ptr<IAudioMuteLocalTxtReader> reader) = 0;
  virtual void WriteBgmAudioIsMute() = 0;
  virtual void WriteBgmAudioIsUnMute() = 0;
  virtual void WriteEffectAudioIsMute() = 0;
  virtual void WriteEffectAudioUnMute() = 0;
  virtual bool GetEffectMuteStatus() = 0;
  virtual bool GetBgmMuteStatus() = 0;
  virtual void WriteDefaultData() = 0;
};

// What features use: forwards to the file reader or, after the reader switch, the in-memory one.
class AudioMuteLocalTxtHolder : public IAudioMuteLocalTxtHolder {
 public:
  using Inject = Engine::DI::Deps<IAudioMuteLocalTxtReader>;
  explicit AudioMuteLocalTxtHolder(std::shared_ptr<IAudioMuteLocalTxtReader> reader)
      : audioMuteLocalTxtReader_(std::move(reader)) {}
  // No value is copied: if the file has music muted and a fresh in-memory reader is set,
  // GetBgmMuteStatus turns from true to false, and later writes leave the file untouched.
  void SetReader(std::shared_ptr<IAudioMuteLocalTxtReader> reader) override {
    audioMuteLocalTxtReader_ = std::move(reader);
  }
  void WriteBgmAudioIsMute() override { audioMuteLocalTxtReader_->WriteBgmAudioIsMute(); }
  void WriteBgmAudioIsUnMute() override { audioMuteLocalTxtReader_->WriteBgmAudioIsUnMute(); }
  void WriteEffectAudioIsMute() override { audioMuteLocalTxtReader_->WriteEffectAudioIsMute(); }
  void WriteEffectAudioUnMute() override { audioMuteLocalTxtReader_->WriteEffectAudioUnMute(); }
  bool GetEffectMuteStatus() override { return audioMuteLocalTxtReader_->GetEffectMuteStatus(); }
  bool GetBgmMuteStatus() override { return audioMuteLocalTxtReader_->GetBgmMuteStatus(); }
  void WriteDefaultData() override { audioMuteLocalTxtReader_->WriteDefaultData(); }
  const std::shared_ptr<IAudioMuteLocalTxtReader>& Reader() const { return audioMuteLocalTxtReader_; }

 private:
  // Every forwarding call dereferences this unchecked, so neither the constructor nor SetReader
  // may be given null.
  std::shared_ptr<IAudioMuteLocalTxtReader> audioMuteLocalTxtReader_;
};
ENGINE_DI_FACTORY_DECL(AudioMuteLocalTxtHolder)

}  // namespace GameFramework
