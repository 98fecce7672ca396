/*
 * Feeds the command registry's rows to a debug console and implements four commands itself.
 * CreateImpl has to run before InitImpl, since it makes the console and finds the content system
 * that InitImpl uses. Commands are added in two passes, one at set-up and one on the content
 * event, both through AddCommands, which builds the value lists and looks up the owning system of
 * instance commands. The rows name their methods as text, which DeclareFields ties to the member
 * functions.
 */
#include "game/debug/DebugCommandSystem.h"

#include <chrono>
#include <cstdio>
#include <ctime>

#include "engine/app/Application.h"
#include "engine/app/WallClock.h"
#include "engine/base/Debug.h"
#include "engine/base/Exceptions.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneObject.h"
#include "game/context/IContext.h"

namespace Tarsk::Systems {

using Content::Model::ContentModel;

namespace {

template <class C> std::vector<std::string> IdsOf(const C& catalogue) { return catalogue.keys(); }
// For a catalogue the model holds as optional, this overload is the more specialised match, and an
// absent catalogue gives an empty list.
template <class C> std::vector<std::string> IdsOf(const std::optional<C>& catalogue) {
    return catalogue ? catalogue->keys() : std::vector<std::string>{};
}

// Null content gives an empty list, not an error, so a command can be registered even when there
// is no model to take ids from.
std::vector<std::string> CatalogueIds(DebugParameterType type, const ContentModel* content) {
    if (!content) return {};
    switch (type) {
    case DebugParameterType::PreyId: return IdsOf(content->prey);
    case DebugParameterType::PreyTokenId: return IdsOf(content->preyTokens);
    case DebugParameterType::LocationId: return IdsOf(content->locations);
    case DebugParameterType::WeaponTokenId: return IdsOf(content->weaponTokens);
    case DebugParameterType::EventId: return IdsOf(content->events);
    case DebugParameterType::None: break;
    }
    return {};
}

// The invariant culture's general date and time: "MM/dd/yyyy HH:mm:ss".
std::string InvariantGeneralDateTime(Engine::WallClock::Instant instant) {
    // Floors instead of truncating, so an instant before 1970 falls to the earlier second: -0.5 s
    // becomes -1, not 0.
    std::time_t seconds = std::chrono::system_clock::to_time_t(
        std::chrono::floor<std::chrono::seconds>(instant));
    std::tm parts{};
    // The caller passes an instant already shifted to local time, so it is split as UTC;
    // localtime_r would apply the zone offset a second time.
    gmtime_r(&seconds, &parts);
    char text[80];
    // tm_mon counts from 0 and tm_year from 1900: 11 and 126 print as 12 and 2026.
    std::snprintf(text, sizeof text, "%02d/%02d/%04d %02d:%02d:%02d", parts.tm_mon + 1, parts.tm_mday,
                  parts.tm_year + 1900, parts.tm_hour, parts.tm_min, parts.tm_sec);
    return text;
}

} // namespace

void DebugCommandSystem::DeclareFields(Engine::FieldList<DebugCommandSystem>& f) {
    // OwnCommands refers to these names as plain text, which the compiler does not check, so a
    // name changed here has to change there too.
    f.Method("SetStats", &DebugCommandSystem::SetStats)
        .Method("Reload", &DebugCommandSystem::ReloadGame)
        .Method("ClientError", &DebugCommandSystem::ClientError)
        .Method("Crash", &DebugCommandSystem::Crash);
}

std::vector<CommandAttribute> DebugCommandSystem::OwnCommands() {
    using R = DebugCommandRegistry;
    // The absent type makes this class the context key. The last flag picks the pass: stats and
    // reload are added at set-up, client_error and crash only after content has loaded.
    return {
        R::Instance<DebugCommandSystem>("stats", "set active stats overlay", "SetStats", std::nullopt, false),
        R::Instance<DebugCommandSystem>("reload", "reload the game", "Reload", std::nullopt, false),
        R::Instance<DebugCommandSystem>("client_error", "show client error", "ClientError", std::nullopt, true),
        R::Instance<DebugCommandSystem>("crash", "crash the game", "Crash", std::nullopt, true),
    };
}

DebugCommandSystem::DebugCommandSystem(Engine::Ref<Project::Settings::GameSettings> settings)
    : settings(std::move(settings)) {}

DebugCommandSystem::~DebugCommandSystem() {
    // The handle is 0 when InitImpl never subscribed or the first load already removed the
    // listener; there is then nothing to remove.
    if (contentSystem && contentLoadedHandle) contentSystem->ContentLoaded().Remove(contentLoadedHandle);
}

void DebugCommandSystem::CreateImpl(const std::shared_ptr<IContext>& context) {
    System::CreateImpl(context);
    contentSystem = context->Get<IContentSystem>();
    const Project::Settings::DebugSettings& debug = settings->debug;
    console = Engine::Object::Instantiate(debug.debugLogManager);
    // The monitor is static, so a second context finds it set and makes no other.
    // DontDestroyOnLoad keeps its object through scene changes, as the shared reference requires.
    if (!frameRateMonitor && debug.frameRateMonitor) {
        frameRateMonitor = Engine::Object::Instantiate(debug.frameRateMonitor);
        Engine::Object::DontDestroyOnLoad(frameRateMonitor->sceneObject());
    }
}

Engine::Task<> DebugCommandSystem::InitImpl() {
    if (contentSystem) {
        // A strong capture would let the event's listener keep this system alive. shared_from_this
        // works only once a shared_ptr owns the object, so this could not be done in the
        // constructor.
        std::weak_ptr<DebugCommandSystem> weak =
            std::static_pointer_cast<DebugCommandSystem>(shared_from_this());
        contentLoadedHandle = contentSystem->ContentLoaded().Add([weak] {
            if (auto self = weak.lock()) self->AddContentDependentCommands();
        });
    }
    AddIndependentCommands();
    co_return;
}

void DebugCommandSystem::ReloadImpl() {
    if (console) console->HideLogWindow();
}

void DebugCommandSystem::AddIndependentCommands() { AddCommands(false); }

void DebugCommandSystem::AddContentDependentCommands() {
    // Unsubscribing at the first load stops a later one from adding the same commands again. The
    // handle is zeroed so that the destructor does not remove it a second time.
    if (contentSystem && contentLoadedHandle) contentSystem->ContentLoaded().Remove(contentLoadedHandle);
    contentLoadedHandle = 0;
    AddCommands(true);
}

std::vector<std::vector<std::string>> DebugCommandSystem::GetValueListsForParameters(
    const CommandAttribute& attribute, const std::shared_ptr<const ContentModel>& content) {
    std::vector<std::vector<std::string>> lists;
    lists.reserve(attribute.Parameters.size());
    // Both vectors share the index, so an enumeration still uses up its catalogue position.
    // Parameters {enum, plain, plain} with types {None, PreyId} give the enum's names, the prey
    // ids and an empty list.
    for (std::size_t i = 0; i < attribute.Parameters.size(); ++i) {
        const DebugCommandParameter& parameter = attribute.Parameters[i];
        if (parameter.enumNames)
            lists.push_back(*parameter.enumNames);
        else if (i < attribute.DebugParameterTypes.size())
            lists.push_back(CatalogueIds(attribute.DebugParameterTypes[i], content.get()));
        else
            lists.emplace_back();
    }
    return lists;
}

void DebugCommandSystem::AddCommands(bool needsContent) {
    if (!console) return;
    std::shared_ptr<IContext> context = Context();
    std::shared_ptr<const ContentModel> content = contentSystem ? contentSystem->Content() : nullptr;
    for (const CommandAttribute& row : DebugCommandRegistry::Rows()) {
        // The flags have to be equal, so the content pass leaves out the rows that the set-up pass
        // already added.
        if (row.NeedsContent != needsContent) continue;
        auto lists = GetValueListsForParameters(row, content);
        if (row.IsStatic) {
            console->AddStaticCommand(row.Command, row.Description, row.MethodName, row.StaticTypeName, std::move(lists));
            continue;
        }
        std::shared_ptr<ISystem> instance = context ? context->Get(row.Key()) : nullptr;
        // The row's own function knows the owner's concrete type, which this loop does not, and
        // casts the instance to it.
        if (row.AddInstance) row.AddInstance(*console, row, instance, std::move(lists));
    }
}

void DebugCommandSystem::SetStats() {
    if (!frameRateMonitor) return;
    if (frameRateMonitor->isShown())
        frameRateMonitor->Hide();
    else
        frameRateMonitor->Show();
}

void DebugCommandSystem::ReloadGame() {
    if (std::shared_ptr<IContext> context = Context()) context->Reload();
}

void DebugCommandSystem::ClientError() {
    std::string line = "Simulated client error! Ignore. Date ";
    line += InvariantGeneralDateTime(Engine::WallClock::LocalNow());
    Engine::Debug::LogError(line);
}

void DebugCommandSystem::Crash() {
    // The exception is wrapped without being thrown here, so no catch block up the call stack can
    // take it before the handler does.
    Engine::Application::RaiseUncaughtException(
        std::make_exception_ptr(Engine::Exception("This is a test crash, ignore.")));
}

} // namespace Tarsk::Systems
