#pragma once
// The game's entry to its texts: the lockit manager made from the packed settings, loaded with the
// packed texts at set-up and with the backend's texts once the sign-in names a different hash.
#include <memory>
#include <string>

#include "game/context/ILockitSystem.h"
#include "game/context/System.h"
#include "localisation/JsonWebRequestLockitSource.h"
#include "localisation/LockitManager.h"
#include "localisation/LockitProcessor.h"

namespace Tarsk::Systems {

class LockitSystem : public System, public virtual ILockitSystem {
public:
    // Makes the manager (the new process-wide instance) from "Lockits/settings". Throws as the
    // generator does, and KeyNotFoundException without a "remoteLockitsUrl" setting.
    LockitSystem();

    std::string Language() const override { return lockitManager->Language(); }
    std::string GetLockit(const std::optional<std::string>& id) const override {
        return lockitManager->GetLockit(id);
    }
    std::string ProcessText(const std::optional<std::string>& text) const override {
        return processor->Process(text);
    }
    Engine::Task<> Load(std::string currentHttpUrl, std::string loginReplyLockitHash) override;

    const std::shared_ptr<ZEV::LockitManager::LockitManager>& Manager() const { return lockitManager; }

protected:
    // Listens for content loads in Dev mode, reads the packed texts' hash, loads the packed texts.
    Engine::Task<> InitImpl() override;

private:
    void OnContentLoaded();
    template <class T> void RegisterEnumLockits();

    std::shared_ptr<ZEV::LockitManager::LockitManager> lockitManager;
    std::shared_ptr<ZEV::LockitManager::JsonWebRequestLockitSource> remoteSource;
    std::string localLockitHash;
    std::string remoteLockitsUrl;
    std::shared_ptr<ZEV::LockitManager::LockitProcessor> processor;
};

} // namespace Tarsk::Systems
