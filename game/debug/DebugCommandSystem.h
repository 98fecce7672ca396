#pragma once
// The in-game command line of development builds. Created, it makes the debug console from the
// settings' template and, once per process, the frame-rate monitor. At set-up it registers the
// commands of the registry that need no content; at the first content load the others (later loads
// add nothing). A reload hides the console's log window. An instance command whose key the context
// lacks is registered without an instance.
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Event.h"
#include "engine/scene/Ref.h"
#include "engine/sdk/DebugConsole.h"
#include "engine/sdk/FrameRateMonitor.h"
#include "game/content/IContentSystem.h"
#include "game/context/GameSettings.h"
#include "game/context/System.h"
#include "game/debug/DebugCommands.h"

namespace Tarsk::Systems {

class DebugCommandSystem : public System {
public:
    explicit DebugCommandSystem(Engine::Ref<Project::Settings::GameSettings> settings);
    ~DebugCommandSystem() override;

    // "stats": shows or hides the frame-rate monitor.
    void SetStats();
    // "reload": asks the context to reload. Declared to Fields (and so to the console) as "Reload"; the
    // C++ name differs because Reload is already the life cycle's reload step.
    void ReloadGame();
    // "client_error": logs "Simulated client error! Ignore. Date {0}" as an error, local date and time
    // in the invariant general form ("12/30/2026 11:24:05").
    void ClientError();
    // "crash": hands "This is a test crash, ignore." to the main thread's uncaught-exception handler.
    void Crash();

    const Engine::Ref<Engine::DebugConsole>& Console() const { return console; }
    // Shared by every context of the process; none without a template.
    static const Engine::Ref<Engine::FrameRateMonitor>& FrameRateMonitor() { return frameRateMonitor; }

    // The rows of this system's own commands.
    static std::vector<CommandAttribute> OwnCommands();
    // One list per method parameter: an enumeration's names; else the catalogue of its position (the
    // content's ids in map order, empty for None); else empty.
    static std::vector<std::vector<std::string>> GetValueListsForParameters(
        const CommandAttribute& attribute, const std::shared_ptr<const Content::Model::ContentModel>& content);

    ENGINE_DECLARE_FIELDS(DebugCommandSystem)

protected:
    void CreateImpl(const std::shared_ptr<IContext>& context) override;
    Engine::Task<> InitImpl() override;
    void ReloadImpl() override;

private:
    void AddIndependentCommands();
    void AddContentDependentCommands();
    void AddCommands(bool needsContent);

    static inline Engine::Ref<Engine::FrameRateMonitor> frameRateMonitor;
    Engine::Ref<Engine::DebugConsole> console;
    std::shared_ptr<IContentSystem> contentSystem;
    Engine::Ref<Project::Settings::GameSettings> settings;
    Engine::EventHandle contentLoadedHandle = 0;
};

} // namespace Tarsk::Systems
