#pragma once
// The framework's own per-player record and its place in the reader switch's client column.
#include "framework/lists/type_list.h"
#include "framework/localdata/record_list.h"

namespace GameFramework {

class AudioMuteLocalTempReader;
class AudioMuteLocalTxtHolder;
class AudioMuteLocalTxtReader;
class IAudioMuteLocalTxtHolder;
class IAudioMuteLocalTxtReader;

using FrameworkLocalRecords = GameFramework::TypeList<
    LocalRecord<ReaderColumn::ClientData, 17, IAudioMuteLocalTxtHolder, AudioMuteLocalTxtHolder,
                IAudioMuteLocalTxtReader, AudioMuteLocalTxtReader, AudioMuteLocalTempReader>>;

}  // namespace GameFramework
