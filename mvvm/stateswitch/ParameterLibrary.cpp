#include "mvvm/stateswitch/ParameterLibrary.h"

#include <memory>
#include <mutex>
#include <new>
#include <string_view>
#include <unordered_map>

#include "engine/base/SmallBlocks.h"

namespace ZEV::StateSwitch {

const std::string& SharedText(const char* text) {
    static std::mutex mutex;
    static std::unordered_map<std::string_view, std::unique_ptr<const std::string>> texts;
    std::lock_guard lock(mutex);
    auto found = texts.find(text);
    if (found != texts.end()) return *found->second;
    auto kept = std::make_unique<const std::string>(text);
    const std::string& result = *kept;
    texts.emplace(result, std::move(kept));
    return result;
}

// A summary's lines hold more lists at once than a small private list could keep, so the blocks go
// through the engine's small-block lists.
void* ParameterList<>::operator new(std::size_t size) { return Engine::detail::AllocateSmallBlock(size); }

void ParameterList<>::operator delete(void* block, std::size_t size) noexcept {
    Engine::detail::FreeSmallBlock(block, size);
}

ParameterLibrary::~ParameterLibrary() = default;
void ParameterLibrary::RegisterParameterTypes() {}

const std::vector<Parameter<>*>& ParameterLibrary::AllParameters() {
    allParameters.clear();
    for (const auto& list : allParameterTypes) {
        const auto& parameters = list->AllParameters();
        allParameters.insert(allParameters.end(), parameters.begin(), parameters.end());
    }
    return allParameters;
}

void ParameterLibrary::Initialize(TargetLibrary<>* targetLibrary, const Engine::Ref<Base::ValueLibrary>& valueLibrary,
                                  const Base::List<std::string>&) {
    allParameterTypes.clear();
    // More than the game's libraries register, so registering grows the list once at most.
    allParameterTypes.reserve(16);
    RegisterParameterTypes();
    for (const auto& list : allParameterTypes) list->SetupLibrary(targetLibrary);
    for (const auto& list : allParameterTypes) list->SetupLibrary(valueLibrary);
}

void ParameterLibrary::SetupValueLibrary(const Engine::Ref<Base::ValueLibrary>& library) {
    for (Parameter<>* parameter : AllParameters()) parameter->SetupValueLibrary(library);
}

void ParameterLibrary::RegisterParameterList(std::unique_ptr<ParameterList<>> parameterList) {
    allParameterTypes.push_back(std::move(parameterList));
}

} // namespace ZEV::StateSwitch

// The stored fields of ParameterLibrary's types.
ENGINE_DEFINE_FIELDS(::ZEV::StateSwitch::ParameterLibrary)
