#pragma once
// The framework's own per-player record and its place in the reader switch's client column.
#include "framework/localdata/audio_mute_records.h"
#include "framework/localdata/record_list.h"

namespace GameFramework {

using FrameworkLocalRecords = GameFramework::TypeList<
    LocalRecord<ReaderColumn::ClientData, 17, IAudioMuteLocalTxtHolder, AudioMuteLocalTxtHolder,
                IAudioMuteLocalTxtReader, AudioMuteLocalTxtReader, AudioMuteLocalTempReader>>;

}  // namespace GameFramework
