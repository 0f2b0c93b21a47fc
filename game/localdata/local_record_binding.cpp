/*
 * Makes the provider that builds a tagged record's holder on the reader bound under the same tag.
 */
#include "game/localdata/local_record_binding_templates.h"

namespace GameFramework::LocalRecordDetail {

// The lambda outlives this call and keeps reader and tag by reference, which holds for typeid
// results because they last until the program ends.
Engine::DI::Binding::Factory TaggedHolderFactory(const std::type_info& reader, const std::type_info& tag,
                                                 MakeHolderOnReader make) {
  return [&reader, &tag, make](Engine::DI::Context& context) {
    // Built anew on every call, since parent points to the context of the current resolve.
    Engine::DI::Request request;
    request.service = &reader;
    // Tagged readers are bound with WhenTargetHas, so the request must carry the tag to match this
    // record's own reader.
    request.tag = &tag;
    request.parent = &context;
    return make(context, request);
  };
}

}  // namespace GameFramework::LocalRecordDetail
