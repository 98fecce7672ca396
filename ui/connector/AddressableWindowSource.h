#pragma once
#include <string>
#include <unordered_map>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Transform.h"
#include "ui/windows/BaseWindowSource.h"

namespace ZEV::LibraryConnector {

// Instantiates each window from the template the asset registry holds under the address registered
// for its exact class, under `parent` with the template's local placement; destroys windows at once
// (the instances are not handed back to the registry).
class AddressableWindowSource : public WindowManager::BaseWindowSource {
public:
    explicit AddressableWindowSource(Engine::Ref<Engine::Transform> parent);

    // A second registration of a class replaces its address.
    template <class TWindow>
    void Register(const std::string& path) {
        static_assert(std::is_base_of_v<Engine::Behaviour, TWindow> &&
                          std::is_convertible_v<TWindow*, WindowManager::IWindow<>*>,
                      "a window is a script component that is an IWindow");
        paths[Engine::Type::Of<TWindow>()] = path;
    }

    using BaseWindowSource::Create;
    // "Unknown window " and the class's simple name, before anything is loaded, for a class without
    // an address. A template without the window component gets one added.
    Engine::Task<WindowManager::WindowRef> Create(Engine::Type windowType) override;
    Engine::Task<> Destroy(WindowManager::WindowRef window) override;

private:
    Engine::Ref<Engine::Transform> parent;
    std::unordered_map<Engine::Type, std::string> paths;
};

} // namespace ZEV::LibraryConnector
