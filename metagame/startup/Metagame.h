#pragma once
// The online game's root context: 15 signals, 41 systems in a fixed order (the debug command system
// after them in development builds), the default and critical window layers, and the first screen.
//
// Construction makes the process's locale the classic one, sets the target frame rate to 60, records
// the device's two-letter region, instantiates the settings' UI input event object and the support
// event source, registers the hunt input device layout and the authored audio assets, and has failures
// of tasks nobody awaits written to the log.
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "game/context/Context.h"
#include "game/context/GameSettings.h"
#include "game/debug/SupportDeskEventSource.h"
#include "metagame/simulators/IServerSimulator.h"
#include "minigame/flow/Minigame.h"
#include "minigame/flow/MinigameSettings.h"

namespace Tarsk::Systems {

class Metagame : public Context {
public:
    Metagame(Engine::Ref<Project::Settings::GameSettings> settings,
             Engine::Ref<Project::Settings::MinigameSettings> minigameSettings, Engine::Ref<Engine::Transform> uiRoot,
             Engine::Ref<SupportDeskEventSource> supportEventSourceTemplate,
             std::shared_ptr<IServerSimulator> serverSimulator);

    const Engine::Ref<Project::Settings::GameSettings> settings;
    const Engine::Ref<Project::Settings::MinigameSettings> minigameSettings;
    const Engine::Ref<Engine::Transform> uiRoot;
    const std::shared_ptr<IServerSimulator> serverSimulator;
    // The device's two-letter region code at construction.
    const std::string userCultureInfo;
    // The hunt's context (row 25), none before Create.
    std::shared_ptr<Minigame> minigame;
    // The instance made from the template (none without one).
    Engine::Ref<SupportDeskEventSource> supportEventSource;

    // What AddSystems handed a row's constructor: the identities (most derived object addresses) of its
    // inputs in the constructor's order, none for an input given as none.
    struct RowInputs {
        std::type_index key;
        std::vector<const void*> inputs;
    };
    // The rows that take inputs, in table order (the debug system's last, when added).
    const std::vector<RowInputs>& Inputs() const { return inputs; }
    // The classes AddSignals registered, in its order (the signal locator keeps none).
    const std::vector<std::type_index>& SignalOrder() const { return signalOrder; }

    // The scene the reload loads.
    static constexpr const char* ReloadScene = "Game";

protected:
    void AddSignals() override;
    void AddSystems() override;
    void AddDebugSystems() override;
    // Every member's set-up, one after the other, then StartFlow.
    Engine::Task<> InitImpl() override;
    // Every member's reload step, then one load of the scene "Game".
    void ReloadImpl() override;
    // The server choice (development builds) or the loading screen, awaited until the change completes.
    virtual Engine::Task<> StartFlow();

private:
    // What the table's first rows made that later rows are handed (MetagameRows.h).
    struct Rows;
    // Rows 20 to 41, from what the earlier rows made.
    void AddLaterSystems(const Rows& earlier);

    template <class T> void AddSignal() {
        Signals().Add<T>();
        signalOrder.emplace_back(typeid(T));
    }
    template <class T> static const void* Identity(const T* input) {
        if constexpr (std::is_polymorphic_v<T>) return dynamic_cast<const void*>(input);
        else return input;
    }
    // What a constructor input stands for: the object a handle or a reference leads to.
    template <class T> static const void* InputIdentity(const std::shared_ptr<T>& input) { return Identity(input.get()); }
    template <class T>
    requires requires(const T& input) { input.Lock(); }
    static const void* InputIdentity(const T& input) { return Identity(input.Lock().get()); }
    template <class T> static const void* InputIdentity(const T& input) { return Identity(&input); }

    template <class Key, class... T> void Given(const T*... given) {
        inputs.push_back({std::type_index(typeid(Key)), {Identity(given)...}});
    }
    // Records the row's inputs from the very arguments its constructor is handed, then adds the row.
    template <class Key, class T, class... Args> std::shared_ptr<T> AddGiven(Args&&... args) {
        inputs.push_back({std::type_index(typeid(Key)), {InputIdentity(args)...}});
        auto instance = std::make_shared<T>(std::forward<Args>(args)...);
        Add<Key>(std::shared_ptr<Key>(instance));
        return instance;
    }

    std::vector<std::type_index> signalOrder;
    std::vector<RowInputs> inputs;
};

} // namespace Tarsk::Systems
