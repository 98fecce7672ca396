/*
 * Builds the lockit manager from the packed settings in the constructor, then brings in texts in
 * two stages. InitImpl stores the packed manifest's hash and initialises the manager; Load
 * installs the remote address generator and downloads only when the backend's hash differs from
 * the stored one. InitImpl has to come first, because Load compares against the hash it stores.
 */
#include "game/context/LockitSystem.h"

#include "core/base/UnityWrapper.h"
#include "engine/base/Exceptions.h"
#include "game/content/IContentSystem.h"
#include "game/content/Manifest.h"
#include "game/content/PreyTags.h"
#include "game/context/IContext.h"
#include "game/context/IResourceSystem.h"
#include "localisation/JsonLockitManagerGenerator.h"

namespace Tarsk::Systems {

using ZEV::LockitManager::JsonLockitManagerGenerator;

LockitSystem::LockitSystem() {
    JsonLockitManagerGenerator generator(std::make_shared<ZEV::Base::UnityWrapper>(), false);
    generator.Generate();
    lockitManager = generator.Manager();
    remoteSource = generator.RemoteSource();
    const auto& settings = *generator.Settings();
    auto url = settings.find("remoteLockitsUrl");
    if (url == settings.end())
        throw Engine::KeyNotFoundException(
            "The given key 'remoteLockitsUrl' was not present in the dictionary.");
    if (!url->is_string())
        throw Engine::InvalidCastException("Lockit setting \"remoteLockitsUrl\" is not a text");
    remoteLockitsUrl = url->get<std::string>();
    // Made last, since it expands references through the manager taken from the generator above.
    processor = std::make_shared<ZEV::LockitManager::LockitProcessor>(lockitManager);
}

Engine::Task<> LockitSystem::InitImpl() {
    // Keeps the system alive across the awaits below, even if its other owners let go meanwhile.
    auto self = shared_from_this();
    co_await System::InitImpl();
    auto context = Context();
    std::shared_ptr<IContentSystem> content = context ? context->Get<IContentSystem>() : nullptr;
    if (lockitManager->Mode() == ZEV::LockitManager::LockitManagerMode::Dev && content) {
        // Weak, so that the subscription does not keep this system alive; a content load after its
        // destruction does nothing.
        std::weak_ptr<System> weak = shared_from_this();
        content->ContentLoaded().Add([weak]() {
            if (auto system = std::static_pointer_cast<LockitSystem>(weak.lock())) system->OnContentLoaded();
        });
    }
    std::shared_ptr<IResourceSystem> resources = context ? context->Get<IResourceSystem>() : nullptr;
    std::optional<Content::Manifest> manifest =
        resources ? resources->LoadJsonObject<Content::Manifest>(Content::Manifest::Path) : std::nullopt;
    localLockitHash = manifest ? manifest->lockitHash.value_or("") : "";
    co_await lockitManager->Initialize();
}

// Runs on each content load in Dev mode, so the same names can be registered more than once.
void LockitSystem::OnContentLoaded() {
    RegisterEnumLockits<Content::Model::Animals::Rarity>();
}

// T needs a ContentEnum whose names table supplies the ids to register.
template <class T> void LockitSystem::RegisterEnumLockits() {
    for (const auto& name : Utils::ContentEnum<T>::names)
        lockitManager->RegisterDynamicLockit(std::string(name.name));
}

Engine::Task<> LockitSystem::Load(std::string currentHttpUrl, std::string loginReplyLockitHash) {
    auto self = shared_from_this();
    // Set before the comparison, so a later LoadRemote finds it even when nothing is downloaded now.
    remoteSource->UpdateUrlGenerator([urlTemplate = remoteLockitsUrl, currentHttpUrl, loginReplyLockitHash](
                                         const std::string& lang) -> std::optional<std::string> {
        // The lambda owns copies of the template, address and hash, so it stays usable after this
        // coroutine has ended.
        return JsonLockitManagerGenerator::FillRemoteLockitsUrl(urlTemplate, currentHttpUrl, lang,
                                                                loginReplyLockitHash);
    });
    if (localLockitHash == loginReplyLockitHash) co_return;
    co_await lockitManager->LoadRemote();
}

} // namespace Tarsk::Systems
