#pragma once
#include <any>
#include <memory>
#include <string>
#include <utility>

#include "core/base/ISwitchable.h"
#include "core/base/ReflectionValue.h"
#include "mvvm/mvvm/Watch.h"

namespace ZEV::MVVM {

// One watched member of a view-model type: access to the member, its mark and the resolved name of
// the model member it follows.
class SingleWatch {
public:
    // Sets the watcher (held in `watcher`) up with the model member's value and returns it as a
    // switchable; none when the value is missing. Fails when the value is not what the watcher takes.
    using SetupWatcher = std::shared_ptr<Base::ISwitchable> (*)(const std::any& watcher, const std::any& value);

    SingleWatch(Base::ReflectionValue target, Watch model, std::string targetName, SetupWatcher setupWatcher)
        : target(std::move(target)), model(std::move(model)), targetName(std::move(targetName)),
          setupWatcher(setupWatcher) {}

    const Base::ReflectionValue& Target() const { return target; }
    const Watch& Model() const { return model; }
    const std::string& TargetName() const { return targetName; }
    std::shared_ptr<Base::ISwitchable> SetupWatcherWith(const std::any& watcher, const std::any& value) const {
        return setupWatcher(watcher, value);
    }

private:
    Base::ReflectionValue target;
    Watch model;
    std::string targetName;
    SetupWatcher setupWatcher;
};

} // namespace ZEV::MVVM
