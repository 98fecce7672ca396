#pragma once
// A lockit source that reads a text resource packed with the game; subclasses parse the file.
#include <functional>
#include <memory>
#include <string>

#include "core/base/IUnityWrapper.h"
#include "localisation/ILockitSource.h"

namespace ZEV::LockitManager {

class ResourceLockitSource : public ILockitSource {
public:
    using PathForLanguage = std::function<std::string(const std::string& language)>;

    ResourceLockitSource(std::shared_ptr<Base::IUnityWrapper> unityWrapper, PathForLanguage getPathForLanguage);

    // LanguageNoExist when there is no resource for the language, and also, without asking for one,
    // when the code cannot be part of a file name (empty, or other than ASCII letters, digits, '-' and
    // '_'), so a stored or downloaded code never reaches outside the lockit files. Error, with a
    // warning, when the file does not parse. Completes at once.
    Engine::Task<LockitData> Load(std::string language) override;
    virtual LockitMap ParseLockits(const std::string& text) = 0;

protected:
    std::shared_ptr<Base::IUnityWrapper> unityWrapper;
    PathForLanguage getPathForLanguage;
};

} // namespace ZEV::LockitManager
