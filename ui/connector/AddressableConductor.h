#pragma once
#include <memory>
#include <string>

#include "engine/scene/Transform.h"
#include "ui/connector/AddressableWindowSource.h"
#include "ui/windows/BaseConductor.h"

namespace ZEV::LibraryConnector {

// A conductor whose windows come from the asset registry; derived conductors register their windows'
// addresses in RegisterWindows.
class AddressableConductor : public BaseConductor {
protected:
    explicit AddressableConductor(Engine::Ref<Engine::Transform> parent);

    template <class TWindow>
    void RegisterWindow(const std::string& path) {
        addressableWindowSource->Register<TWindow>(path);
    }

    // The same object as the base's windowSource.
    const std::shared_ptr<AddressableWindowSource> addressableWindowSource;

private:
    struct WithSource {};
    AddressableConductor(WithSource, std::shared_ptr<AddressableWindowSource> source);
};

} // namespace ZEV::LibraryConnector
