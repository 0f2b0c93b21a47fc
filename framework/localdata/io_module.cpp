/*
 * Binds file and table helpers in the container, as singletons except for ColumnsExtractor.
 */
#include "framework/localdata/io_module.h"

#include "framework/files/columns_extractor.h"
#include "framework/files/csv_table_loader.h"
#include "framework/localdata/local_data_saver.h"

namespace GameFramework {

void IOModule::Load() { BindProtocolPackets_(); }

void IOModule::BindProtocolPackets_() {
  auto& kernel = *kernel_;
  // Conditioned on the tag, so a LocalDataSaver parameter without it isn't served by this binding.
  kernel.Bind<LocalDataSaver>().ToSelf().WhenTargetHas<ProtocolLogFileWriterTag>().InSingletonScope();
  kernel.Bind<CsvTableLoader>().ToSelf().InSingletonScope();
  kernel.Bind<CSVTransposeHandler>().ToSelf().InSingletonScope();
  kernel.Bind<ColumnsExtractor>().ToSelf();
  kernel.Bind<SegmentValueGetter<float>>().ToSelf().InSingletonScope();
}

}  // namespace GameFramework
