/*
 * Creates one window source and shares it between the base conductor and the typed member.
 */
#include "ui/connector/AddressableConductor.h"

#include <utility>

namespace ZEV::LibraryConnector {

AddressableConductor::AddressableConductor(Engine::Ref<Engine::Transform> parent)
    : AddressableConductor(WithSource{}, std::make_shared<AddressableWindowSource>(std::move(parent))) {}

// The base is initialised before the member, so it copies the pointer and the member may then take
// it by move.
AddressableConductor::AddressableConductor(WithSource, std::shared_ptr<AddressableWindowSource> source)
    : BaseConductor(source), addressableWindowSource(std::move(source)) {}

} // namespace ZEV::LibraryConnector
