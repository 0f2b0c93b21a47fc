#pragma once
// The bindings of one record list, for the file that binds that list (it includes the list's headers).
#include <memory>
#include <type_traits>
#include <typeinfo>

#include "engine/container/factory.h"
#include "engine/container/kernel.h"
#include "framework/lists/type_list.h"
#include "game/localdata/local_record_binding.h"

namespace GameFramework::LocalRecordDetail {

// A tag's holder made on the reader resolved by `readerRequest` (the reader bound for the same tag).
using MakeHolderOnReader = std::shared_ptr<void> (*)(Engine::DI::Context& context,
                                                     const Engine::DI::Request& readerRequest);
// The provider of a tag's holder: one function type for every record, so none compiles a provider of
// its own.
Engine::DI::Binding::Factory TaggedHolderFactory(const std::type_info& reader, const std::type_info& tag,
                                                 MakeHolderOnReader make);

template <class IHolder, class Holder, class IReader>
std::shared_ptr<void> MakeHolderOn(Engine::DI::Context& context, const Engine::DI::Request& readerRequest) {
  auto* holder = new Holder(context.GetKernel().template Resolve<IReader>(readerRequest));
  // Owned through a pointer to void with a plain deleter, like the container's factories: one control
  // block type for every holder.
  std::shared_ptr<void> owner(static_cast<void*>(holder), &Engine::DI::Detail::DeleteErased<Holder>);
  IHolder& served = *holder;
  Engine::DI::Detail::InjectDeclaredProperties(context, served);
  return std::shared_ptr<void>(owner, static_cast<void*>(&served));
}

template <class Record>
void BindRecord(const LocalRecordBinding& binding) {
  using IHolder = typename Record::HolderInterface;
  using Holder = typename Record::HolderClass;
  using IReader = typename Record::ReaderInterface;
  using FileReader = typename Record::FileReaderClass;
  using TempReader = typename Record::TempReaderClass;
  using Tag = typename Record::MarkerTag;
  if (binding.leftOut.count(typeid(IHolder)) != 0) return;
  Engine::DI::Kernel& kernel = binding.kernel;
  if constexpr (std::is_void_v<Tag>) {
    if constexpr (std::is_same_v<IHolder, Holder>) {
      kernel.Bind<Holder>().ToSelf().InSingletonScope();
    } else {
      kernel.Bind<IHolder>().template To<Holder>().InSingletonScope();
    }
    kernel.Bind<IReader>().template To<FileReader>().InSingletonScope();
    kernel.Bind<TempReader>().ToSelf().InSingletonScope();
  } else {
    // Each tag gets its own holder, file reader and in-memory reader.
    kernel.Bind<IHolder>()
        .ToFactory(TaggedHolderFactory(typeid(IReader), typeid(Tag), &MakeHolderOn<IHolder, Holder, IReader>))
        .template WhenTargetHas<Tag>()
        .InSingletonScope();
    kernel.Bind<IReader>().template To<FileReader>().template WhenTargetHas<Tag>().InSingletonScope();
    kernel.Bind<TempReader>().ToSelf().template WhenTargetHas<Tag>().InSingletonScope();
  }
}

// In list order: the order the container verifies the bindings in and makes their single instances.
template <class... Records>
void BindRecords(const LocalRecordBinding& binding, TypeList<Records...>) {
  (BindRecord<Records>(binding), ...);
}

}  // namespace GameFramework::LocalRecordDetail
