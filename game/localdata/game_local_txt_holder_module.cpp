#include "game/localdata/game_local_txt_holder_module.h"

#include <type_traits>

#include "ads/localdata/ads_records.h"
#include "engine/core/runtime.h"
#include "framework/definitions/stand_in_loaders.h"
#include "framework/localdata/local_data_loader.h"
#include "framework/localdata/local_data_saver.h"
#include "game/localdata/game_local_records.h"

namespace GameFramework {

template <class IHolder, class Holder, class IReader, class FileReader, class TempReader>
void GameLocalTxtHolderModule::BindRecord_() {
  if (leftOut_.count(typeid(IHolder)) != 0) return;
  if constexpr (std::is_same_v<IHolder, Holder>) {
    kernel_->Bind<Holder>().ToSelf().InSingletonScope();
  } else {
    kernel_->Bind<IHolder>().template To<Holder>().InSingletonScope();
  }
  kernel_->Bind<IReader>().template To<FileReader>().InSingletonScope();
  kernel_->Bind<TempReader>().ToSelf().InSingletonScope();
}

// Each tag gets its own holder, file reader and in-memory reader.
template <class IHolder, class Holder, class IReader, class FileReader, class TempReader, class Tag>
void GameLocalTxtHolderModule::BindTaggedRecord_() {
  if (leftOut_.count(typeid(IHolder)) != 0) return;
  kernel_->Bind<IHolder>()
      .ToMethod([](Engine::DI::Context& context) {
        Engine::DI::Request request;
        request.service = &typeid(IReader);
        request.tag = &typeid(Tag);
        request.parent = &context;
        return std::make_shared<Holder>(context.GetKernel().template Resolve<IReader>(request));
      })
      .template WhenTargetHas<Tag>()
      .InSingletonScope();
  kernel_->Bind<IReader>().template To<FileReader>().template WhenTargetHas<Tag>().InSingletonScope();
  kernel_->Bind<TempReader>().ToSelf().template WhenTargetHas<Tag>().InSingletonScope();
}

void GameLocalTxtHolderModule::Load() {
  BindAll_(GameLocalRecords{});
  // The feed-room counter's stand-in holder notes its calls (where the definition loader's module binds
  // the counter, it binds the note-taker too).
  if (leftOut_.count(typeid(GameLogic::AdsSystem::IFeedRoomWatchAdRemainCountsLocalTxtHolder)) == 0) {
    kernel_->Bind<StandInLoadRecorder>().ToSelf().InSingletonScope();
  }
}

template <class... Records>
void GameLocalTxtHolderModule::BindAll_(TypeList<Records...>) {
  (BindEntry_<Records>(), ...);
}

template <class Record>
void GameLocalTxtHolderModule::BindEntry_() {
  using R = Record;
  if constexpr (std::is_void_v<typename R::MarkerTag>) {
    BindRecord_<typename R::HolderInterface, typename R::HolderClass, typename R::ReaderInterface,
                typename R::FileReaderClass, typename R::TempReaderClass>();
  } else {
    BindTaggedRecord_<typename R::HolderInterface, typename R::HolderClass, typename R::ReaderInterface,
                      typename R::FileReaderClass, typename R::TempReaderClass, typename R::MarkerTag>();
  }
}

}  // namespace GameFramework
