#include "game/localdata/io_module.h"

#include "engine/container/factory.h"
#include "engine/core/runtime.h"
#include "framework/files/columns_extractor.h"
#include "framework/files/csv_table.h"
#include "framework/files/csv_table_loader.h"
#include "framework/files/game_file_loader.h"
#include "framework/localdata/file_path_contents.h"
#include "framework/localdata/local_data_loader.h"
#include "framework/localdata/local_data_saver.h"
#include "framework/localdata/regulate_date_time_parser.h"
#include "framework/logging/content_builder.h"
#include "network/binding/record_login_change_account_tool.h"
#include "network/login/play_login_audio_tool.h"
#include "ui/canvases/game_canvas.h"
#include "ui/world/on_click_caller.h"

namespace GameFramework {

void IOModule::Load() { BindProtocolPackets_(); }

void IOModule::BindProtocolPackets_() {
  auto& kernel = *kernel_;
  kernel.Bind<LocalDataSaver>().ToSelf().WhenTargetHas<ProtocolLogFileWriterTag>().InSingletonScope();
  // Per request: every other reader and writer gets its own.
  kernel.Bind<LocalDataSaver>().ToSelf();
  kernel.Bind<LocalDataLoader>().ToSelf();
  kernel.Bind<FileScanner>().ToSelf();
  kernel.Bind<CsvTable>().ToSelf();
  kernel.Bind<RegulateDateTimeParser>().ToSelf();
  kernel.Bind<Logging::CsvContentBuilder>().ToSelf();
  kernel.Bind<FilePathContents>().ToSelf().InSingletonScope();
  kernel.Bind<CsvTableLoader>().ToSelf().InSingletonScope();
  kernel.Bind<CSVTransposeHandler>().ToSelf().InSingletonScope();
  kernel.Bind<ColumnsExtractor>().ToSelf();
  kernel.Bind<SegmentValueGetter<float>>().ToSelf().InSingletonScope();
  // The scene-persistent objects' tools; the server version's tool comes with the server-data module.
  kernel.Bind<GameNetwork::RecordLoginChangeAccountTool>().ToSelf().InSingletonScope();
  kernel.Bind<GameNetwork::PlayLoginAudioTool>().ToSelf().InSingletonScope();
  // World clicks by touch 0, cast from the scene's UI camera (the untagged GameCamera).
  kernel.Bind<GameUI::OnClickCaller>()
      .ToMethod([](Engine::DI::Context& context) -> std::shared_ptr<GameUI::OnClickCaller> {
        auto& kernel = context.GetKernel();
        auto runtime = kernel.Get<Engine::Runtime>();
        auto camera = kernel.Get<GameUI::GameCamera>();
        if (camera->GetCamera() == nullptr) camera->SetUp();
        // The engine camera lives with the camera's scene object, as long as the scene.
        return std::make_shared<GameUI::PanelTouchCaller>(*runtime, *camera->GetCamera());
      })
      .InSingletonScope();
}

ENGINE_DI_FACTORY(FilePathContents)

}  // namespace GameFramework
