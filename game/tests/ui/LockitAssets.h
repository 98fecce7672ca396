#pragma once
// Lockit settings of a given mode and the English packed texts in a temporary assets folder, made
// the assets root while it lives; the lockit manager's process-wide instance is dropped at the end.
#include <string>

#include "engine/app/Resources.h"
#include "engine/tests/TemporaryFolder.h"
#include "localisation/LockitManager.h"

namespace Tarsk::Testing {

class LockitAssets {
public:
    LockitAssets(const std::string& mode, const std::string& englishTexts) {
        folder.Write(
            "Lockits/settings.json",
            R"({"mode":")" + mode +
                R"(","localLockitsPath":"Lockits/Local/{lang}","remoteLockitsUrl":"{baseUrl}lockits/{lang}.json?hash={hash}","devLockits":[]})");
        folder.Write("Lockits/Local/en.json", englishTexts);
        Engine::Resources::SetRoot(folder.path());
    }
    ~LockitAssets() {
        Engine::Resources::SetRoot("");
        ZEV::LockitManager::LockitManager::ClearInstance();
    }
    LockitAssets(const LockitAssets&) = delete;
    LockitAssets& operator=(const LockitAssets&) = delete;

private:
    Engine::Testing::TemporaryFolder folder;
};

} // namespace Tarsk::Testing
