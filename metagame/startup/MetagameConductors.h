#pragma once
// The metagame's two window conductors. The metagame conductor registers the hunt's windows (the
// base's) and then the metagame's 21 (20 in a release build, which has no server chooser); the critical conductor registers its 3 at construction and not
// the hunt's. Every address is the base name followed by the template extension. Both keep what they
// registered, in order.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/scene/Type.h"
#include "minigame/flow/BaseTarskConductor.h"

namespace Tarsk {

class RecordingTarskConductor : public BaseTarskConductor {
public:
    using BaseTarskConductor::BaseTarskConductor;

    struct Registration {
        Engine::Type view;
        std::string address;
        bool operator==(const Registration&) const = default;
    };
    // This conductor's own registrations, in order (the base's hunt windows are not listed).
    const std::vector<Registration>& Registrations() const { return registrations; }

protected:
    template <class TView> void Register(std::string_view baseName) {
        std::string address(baseName);
        address += Engine::Assets::templateExtension;
        RegisterWindow<TView>(address);
        registrations.push_back({Engine::Type::Of<TView>(), std::move(address)});
    }

private:
    std::vector<Registration> registrations;
};

class MetagameTarskConductor : public RecordingTarskConductor {
public:
    MetagameTarskConductor(std::shared_ptr<IContext> context, Engine::Ref<Engine::Transform> parent);

protected:
    void RegisterWindows() override;

private:
    // The context's game settings set isDev (none counts as a release build).
    bool IsDevelopmentBuild() const;
    // The windows' registrations, in order, in three sources: one source naming every window's class
    // took over 2 GB to compile.
    void RegisterStartWindows();
    void RegisterRewardAndWeaponWindows();
    void RegisterShopAndEventWindows();
};

class CriticalTarskConductor : public RecordingTarskConductor {
public:
    CriticalTarskConductor(std::shared_ptr<IContext> context, Engine::Ref<Engine::Transform> parent);

protected:
    // Nothing beyond the library's own: the windows are registered at construction.
    void RegisterWindows() override;
};

} // namespace Tarsk
