#include "mvvm/stateswitch/ParameterLibrary.h"

#include <memory>
#include <mutex>
#include <new>
#include <string_view>
#include <unordered_map>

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

namespace {

// The blocks of one list size (every ParameterList<T> has the same layout), at most Capacity of them.
struct FreeBlocks {
    static constexpr std::size_t Capacity = 256;
    void* blocks[Capacity];
    std::size_t count = 0;
    std::size_t size = 0;
    ~FreeBlocks();
};
thread_local bool freeBlocksGone = false;
thread_local FreeBlocks freeBlocks;

FreeBlocks::~FreeBlocks() {
    freeBlocksGone = true;
    for (std::size_t i = 0; i < count; ++i) ::operator delete(blocks[i]);
    count = 0;
}

#if defined(__SANITIZE_ADDRESS__)
constexpr bool Reuse = false;
#else
constexpr bool Reuse = true;
#endif

} // namespace

void* ParameterList<>::operator new(std::size_t size) {
    if (Reuse && !freeBlocksGone && freeBlocks.count > 0 && freeBlocks.size == size)
        return freeBlocks.blocks[--freeBlocks.count];
    return ::operator new(size);
}

void ParameterList<>::operator delete(void* block, std::size_t size) noexcept {
    if (Reuse && !freeBlocksGone && freeBlocks.count < FreeBlocks::Capacity &&
        (freeBlocks.count == 0 || freeBlocks.size == size)) {
        freeBlocks.size = size;
        freeBlocks.blocks[freeBlocks.count++] = block;
        return;
    }
    ::operator delete(block);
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
