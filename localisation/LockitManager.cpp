/*
 * Loads texts into three maps and answers look-ups from them according to the mode. Initialize and
 * LoadRemote go through Load, which asks a source for the current language and handles its status;
 * each finished load replaces its whole map. Look-ups are synchronous and read what the maps hold
 * at that moment, so an id asked for before its load has finished gives the missing text.
 */
#include "localisation/LockitManager.h"

#include "core/base/UnityWrapper.h"
#include "engine/app/Application.h"
#include "engine/base/Exceptions.h"
#include "engine/base/Format.h"
#include "localisation/JsonLockitManagerGenerator.h"

namespace ZEV::LockitManager {

LockitManager::LockitManager(LockitManagerMode mode, std::shared_ptr<ILanguageSource> languageSource,
                             std::shared_ptr<ILockitSource> localSource, std::shared_ptr<ILockitSource> remoteSource,
                             std::shared_ptr<ILockitSource> devSource)
    : languageSource(std::move(languageSource)), localSource(std::move(localSource)),
      remoteSource(std::move(remoteSource)), devSource(std::move(devSource)), mode(mode) {}

std::shared_ptr<LockitManager> LockitManager::Create(LockitManagerMode mode, std::shared_ptr<ILanguageSource> languageSource,
                                                     std::shared_ptr<ILockitSource> localSource,
                                                     std::shared_ptr<ILockitSource> remoteSource,
                                                     std::shared_ptr<ILockitSource> devSource) {
    if (!languageSource) throw Engine::ArgumentNullException("languageSource");
    // Plain new because the constructor is private and std::make_shared could not reach it.
    // Ownership by shared_ptr is required: the loads call shared_from_this.
    std::shared_ptr<LockitManager> manager(new LockitManager(mode, std::move(languageSource), std::move(localSource),
                                                             std::move(remoteSource), std::move(devSource)));
    instance = manager;
    return manager;
}

std::shared_ptr<LockitManager> LockitManager::Instance() {
    // While the application plays, nothing is built here and the result is null until a manager
    // has been created or set.
    if (!instance && !Engine::Application::isPlaying()) {
        JsonLockitManagerGenerator generator(std::make_shared<Base::UnityWrapper>(), true);
        // Generate starts the loading without waiting, so the manager returned here may not have
        // its texts yet.
        generator.Generate();
        instance = generator.Manager();
    }
    return instance;
}

void LockitManager::SetInstance(std::shared_ptr<LockitManager> manager) { instance = std::move(manager); }

void LockitManager::ClearInstance() { instance.reset(); }

std::string LockitManager::Language() const { return languageSource->Language(); }

// Loads nothing itself. The new mode is stored before the event, so listeners that fetch their
// texts again already get those of the new mode.
void LockitManager::SetMode(LockitManagerMode value) {
    mode = value;
    reload.Invoke();
}

void LockitManager::RegisterDynamicLockit(const std::string& id) { dynamicLockits.insert(id); }

void LockitManager::RegisterDynamicLockits(const std::vector<std::string>& ids) {
    for (const auto& id : ids) RegisterDynamicLockit(id);
}

Engine::Task<> LockitManager::Initialize() { return InitializeWith(shared_from_this()); }

Engine::Task<> LockitManager::LoadRemote() { return LoadRemoteWith(shared_from_this()); }

// Static with self by value: the parameter is kept in the coroutine's frame, so the manager stays
// alive across each co_await. A member coroutine would keep just a bare this pointer.
Engine::Task<> LockitManager::InitializeWith(std::shared_ptr<LockitManager> self) {
    // The assignment runs after the load has succeeded; a throw leaves the old map and also skips
    // the development load.
    self->localLockits_ = co_await self->Load(self->localSource);
    // The mode is read after the local load, so a change made meanwhile counts.
    if (self->mode == LockitManagerMode::Dev) self->devLockits_ = co_await self->Load(self->devSource);
}

Engine::Task<> LockitManager::LoadRemoteWith(std::shared_ptr<LockitManager> self) {
    self->remoteLockits_ = co_await self->Load(self->remoteSource);
}

Engine::Task<LockitMap> LockitManager::Load(std::shared_ptr<ILockitSource> source) {
    return LoadFrom(shared_from_this(), std::move(source));
}

Engine::Task<LockitMap> LockitManager::LoadFrom(std::shared_ptr<LockitManager> self, std::shared_ptr<ILockitSource> source) {
    if (!source) co_return LockitMap{};
    LockitData data = co_await source->Load(self->Language());
    if (data.Status() == LockitDataStatus::LanguageNoExist) {
        // This changes and stores the language for the whole game, not for this load alone. With
        // "fo" set and no file for it, "en" is saved and later loads ask for "en" at once.
        self->languageSource->SetLanguage(DefaultLanguage);
        data = co_await source->Load(self->Language());
    }
    // Checked after the retry, so it covers both attempts. A second LanguageNoExist does not throw
    // and ends as an empty map.
    if (data.Status() == LockitDataStatus::Error) throw Engine::ArgumentException("Error during loading lockit");
    co_return data.Lockits().value_or(LockitMap{});
}

std::string LockitManager::GetLockit(const std::optional<std::string>& id) const {
    switch (mode) {
    case LockitManagerMode::Production: return GetProductionLockit(id);
    case LockitManagerMode::Dev: return GetDevLockit(id);
    // The form LockitProcessor reads as a reference: id "play" gives "{:play}", and no id gives
    // "{:}".
    case LockitManagerMode::Preview: return "{:" + id.value_or("") + "}";
    }
    // Reached by a number cast to the enumeration: 7 gives "Wrong mode: 7".
    throw Engine::ArgumentException(Engine::Format("Wrong mode: {0}", ToString(mode)));
}

// Presence decides, not content: an empty remote text still hides the local one.
std::string LockitManager::GetProductionLockit(const std::optional<std::string>& id) const {
    if (!id) return "";
    if (auto found = remoteLockits_.find(*id); found != remoteLockits_.end()) return found->second;
    if (auto found = localLockits_.find(*id); found != localLockits_.end()) return found->second;
    return GetMissingLockit(*id);
}

std::string LockitManager::GetDevLockit(const std::optional<std::string>& id) const {
    if (!id) return "";
    // The extra test is needed because GetProductionLockit answers an unknown id with the missing
    // text, which would hide a development text for that id.
    if (dynamicLockits.contains(*id) && HasProductionLockit(*id)) return GetProductionLockit(id);
    if (auto found = devLockits_.find(*id); found != devLockits_.end()) return found->second;
    return GetMissingLockit(*id);
}

bool LockitManager::HasProductionLockit(const std::string& id) const {
    return remoteLockits_.contains(id) || localLockits_.contains(id);
}

// The brace is not followed directly by a colon, so LockitProcessor does not take this marker
// itself for a reference.
std::string LockitManager::GetMissingLockit(const std::string& id) { return "{missing:" + id + "}"; }

} // namespace ZEV::LockitManager
