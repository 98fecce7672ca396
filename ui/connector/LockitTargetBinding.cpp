#include "ui/connector/LockitTargetBinding.h"

#include <utility>

#include "engine/base/Debug.h"
#include "localisation/LockitTarget.h"

namespace ZEV::LibraryConnector {

LockitTargetBinding::LockitTargetBinding(Engine::Ref<Engine::SceneObject> target,
                                         std::shared_ptr<MVVM::IObservableValue<std::string>> source)
    : Binding(std::move(target), std::move(source)) {}

void LockitTargetBinding::DoBind(const std::string& value) {
    auto lockitTarget = Target()->GetComponentInChildren<LockitManager::LockitTarget>();
    // A failure here would stop the source's dispatch to its other listeners; a view without a target
    // is an authoring fault, so it is reported and the value skipped.
    if (!lockitTarget) {
        Engine::Debug::LogWarning("LockitTargetBinding.DoBind: there is no active LockitTarget on " + Target()->name());
        return;
    }
    lockitTarget->SetText(value);
}

} // namespace ZEV::LibraryConnector
