/*
 * Turns a language code into a resource path, reads the text there and has the subclass parse it,
 * reporting the outcome as a status.
 */
#include "localisation/ResourceLockitSource.h"

#include <algorithm>

#include "engine/base/Debug.h"
#include "engine/base/Exceptions.h"

namespace ZEV::LockitManager {

namespace {
bool CanNameFile(const std::string& language) {
    // Unlike std::isalnum, the spelled-out ranges do not depend on the locale. "zh-s" passes;
    // "../x" stops at its first '.'.
    return !language.empty() && std::all_of(language.begin(), language.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
    });
}
} // namespace

ResourceLockitSource::ResourceLockitSource(std::shared_ptr<Base::IUnityWrapper> unityWrapper,
                                           PathForLanguage getPathForLanguage)
    : unityWrapper(std::move(unityWrapper)), getPathForLanguage(std::move(getPathForLanguage)) {
    if (!this->unityWrapper) throw Engine::ArgumentNullException("unityWrapper");
    if (!this->getPathForLanguage) throw Engine::ArgumentNullException("getPathForLanguage");
}

// Never suspends, so the source need not be kept alive by the frame.
Engine::Task<LockitData> ResourceLockitSource::Load(std::string language) {
    if (!CanNameFile(language)) co_return LockitData(LockitDataStatus::LanguageNoExist, LockitMap{});
    const auto text = unityWrapper->LoadTextFromResources(getPathForLanguage(language));
    if (!text) co_return LockitData(LockitDataStatus::LanguageNoExist, LockitMap{});
    // Only the parsing is covered: an exception from the path function or the resource read fails
    // the task instead of becoming Error. The operand of co_return is evaluated inside the try, so
    // a parser exception does land in the catch.
    try {
        co_return LockitData(LockitDataStatus::Success, ParseLockits(*text));
    } catch (...) {
        Engine::Debug::LogWarning("Error during parse file " + getPathForLanguage(language));
    }
    co_return LockitData(LockitDataStatus::Error, LockitMap{});
}

} // namespace ZEV::LockitManager
