/*
 * Maps addresses to factories and keeps the books on what was loaded or instantiated from them. A
 * load or instantiation goes through AfterDelay, which runs its work at once or some frames later;
 * the work resolves the entry, builds its object if needed, checks it, then counts and tracks it.
 * The release calls look the object up in the tracking lists to find the address to count against.
 * Scenes have their own address table and are loaded by SceneManager, sharing only the delays.
 */
#include "engine/assets/Assets.h"

#include <algorithm>
#include <map>
#include <optional>
#include <vector>

#include "engine/app/Application.h"
#include "engine/base/Debug.h"
#include "engine/tasks/Waits.h"

namespace Engine {

namespace {

// What is known about one address. Registering sets one factory and clears the other, so at most
// one is present. Both are empty when only a delay or failure was set, or after Unregister, so an
// entry's existence doesn't mean that the address is registered.
struct Entry {
    std::function<Ref<SceneObject>()> templateFactory;
    std::function<Ref<Object>()> assetFactory;
    Ref<Object> built;
    std::optional<int> delayFrames;
    std::exception_ptr failure;
    AssetStats stats;
};

// The process-wide tables. loads has one pair per successful load, so an object loaded twice is
// listed twice and takes two releases; the string is the address to count the release for.
struct Registry {
    std::map<std::string, Entry, std::less<>> entries;
    int defaultDelay = 0;
    std::vector<std::pair<Ref<Object>, std::string>> loads;
    std::vector<std::pair<Ref<SceneObject>, std::string>> instances;
    std::map<std::string, int, std::less<>> scenes; // address -> build index

    Registry() {
        Application::AddResetHook([this] {
            entries.clear();
            scenes.clear();
            defaultDelay = 0;
            loads.clear();
            instances.clear();
        });
    }
};

Registry& Get() {
    static Registry* registry = new Registry(); // its reset hook points at it for the process
    return *registry;
}

int DelayOf(const std::string& address) {
    auto& r = Get();
    auto it = r.entries.find(address);
    // An override of 0 still wins over the default: with a default of 3, such an address loads at
    // once.
    if (it != r.entries.end() && it->second.delayFrames) return *it->second.delayFrames;
    return r.defaultDelay;
}

// The registered entry, or the failure the address carries.
Entry& Resolve(const std::string& address) {
    auto& r = Get();
    auto it = r.entries.find(address);
    // Checked before the factories, so a failure can be injected at an address that was never
    // registered.
    if (it != r.entries.end() && it->second.failure) std::rethrow_exception(it->second.failure);
    if (it == r.entries.end() || (!it->second.templateFactory && !it->second.assetFactory))
        throw KeyNotFoundException("No asset is registered at address '" + address + "'");
    return it->second;
}

Ref<Object> Build(Entry& entry) {
    // The factory runs once per registration, and later loads share its object. An empty result
    // isn't kept, so the next load calls the factory again.
    if (entry.built) return entry.built;
    if (entry.templateFactory) {
        // Must be alive while the factory runs, as it is what sends the new objects to the
        // template area; it also ends if the factory throws.
        TemplateScope scope;
        entry.built = entry.templateFactory();
    } else {
        entry.built = entry.assetFactory();
    }
    return entry.built;
}

} // namespace

void Assets::RegisterTemplate(std::string address, std::function<Ref<SceneObject>()> factory) {
    // Reuses an existing entry, so its delay, failure and counts outlive a new registration. Only
    // the built object must go, or Build would keep returning the old one.
    Entry& e = Get().entries[std::move(address)];
    e.templateFactory = std::move(factory);
    e.assetFactory = nullptr;
    e.built = nullptr;
}

void Assets::RegisterAsset(std::string address, std::function<Ref<Object>()> factory) {
    Entry& e = Get().entries[std::move(address)];
    e.assetFactory = std::move(factory);
    e.templateFactory = nullptr;
    e.built = nullptr;
}

void Assets::RegisterAsset(std::string address, const Ref<Object>& asset) {
    RegisterAsset(std::move(address), std::function<Ref<Object>()>([asset] { return asset; }));
}

bool Assets::IsRegistered(std::string_view address) {
    auto& r = Get();
    auto it = r.entries.find(address);
    return it != r.entries.end() && (it->second.templateFactory || it->second.assetFactory);
}

void Assets::Unregister(std::string_view address) {
    auto& r = Get();
    auto it = r.entries.find(address);
    if (it == r.entries.end()) return;
    // The entry is emptied, not erased: releases of objects still out are counted in it.
    it->second.templateFactory = nullptr;
    it->second.assetFactory = nullptr;
    it->second.built = nullptr;
}

void Assets::SetDelayFrames(std::string address, int frames) { Get().entries[std::move(address)].delayFrames = frames; }

void Assets::SetDefaultDelayFrames(int frames) { Get().defaultDelay = frames; }

void Assets::SetFailure(std::string address, std::exception_ptr failure) {
    Get().entries[std::move(address)].failure = std::move(failure);
}

namespace {
// Runs work after the address's delay; at once (synchronously) without one. A completion source, not a
// coroutine: see CastTask in Assets.h.
template <class T, class F>
Task<T> AfterDelay(const std::string& address, F work) {
    int frames = DelayOf(address);
    if (frames <= 0) {
        // Exceptions from the work end up in the task here as in the delayed case, so callers
        // handle errors one way whatever the delay.
        try {
            return Task<T>::FromResult(work());
        } catch (...) {
            return Task<T>::FromException(std::current_exception());
        }
    }
    TaskCompletionSource<T> source;
    // The callback's copy of the source completes the same task that is returned below.
    DelayFrame(frames).OnCompleted([source, work = std::move(work)]() mutable {
        try {
            source.TrySetResult(work());
        } catch (...) {
            source.TrySetException(std::current_exception());
        }
    });
    return source.Task();
}
} // namespace

Task<Ref<Object>> Assets::LoadObjectAsync(std::string address, Type type) {
    // The address is captured by value because the caller's string may be gone when the work runs.
    // The entry is looked up only then, so a registration, removal or failure set during the delay
    // counts; the delay itself is fixed at the call.
    return AfterDelay<Ref<Object>>(address, [address, type]() -> Ref<Object> {
        Entry& entry = Resolve(address);
        Ref<Object> object = Build(entry);
        if (!object) throw InvalidOperationException("The asset at address '" + address + "' is none");
        // An invalid type skips the check and accepts any object.
        if (type.IsValid() && !type.IsInstance(object.get()))
            throw InvalidCastException("The asset at address '" + address + "' is a " + object->GetType().Name() +
                                       ", not a " + type.Name());
        // Reached only after every check, so a failed load is neither counted nor left
        // outstanding.
        entry.stats.loads++;
        Get().loads.emplace_back(object, address);
        return object;
    });
}

Task<Ref<SceneObject>> Assets::InstantiateAsync(std::string address, Ref<Transform> parent,
                                                bool instantiateInWorldSpace) {
    // Taken at the call, since after the delay an empty parent could mean either none given or one
    // destroyed meanwhile. The first goes to the active scene, the second must fail.
    const bool hasParent = parent.identity() != nullptr;
    return AfterDelay<Ref<SceneObject>>(address, [address, parent, hasParent, instantiateInWorldSpace]() -> Ref<SceneObject> {
        // The reference survives factories that register further addresses, as std::map doesn't
        // move its elements.
        Entry& entry = Resolve(address);
        if (!entry.templateFactory)
            throw InvalidCastException("The asset at address '" + address + "' is not a template");
        auto original = Build(entry).Cast<SceneObject>();
        if (!original) throw InvalidOperationException("The template at address '" + address + "' is none");
        if (hasParent && !parent)
            throw InvalidOperationException("The parent for an instance of '" + address + "' was destroyed");
        auto copy = Object::Instantiate(original, parent, instantiateInWorldSpace);
        entry.stats.instances++;
        Get().instances.emplace_back(copy, address);
        return copy;
    });
}

bool Assets::ReleaseInstance(const Ref<SceneObject>& instance) {
    auto& r = Get();
    auto it = std::find_if(r.instances.begin(), r.instances.end(), [&](const auto& p) { return p.first == instance; });
    if (it == r.instances.end()) return false;
    // Count before erasing, because the address is read from the pair that erase removes.
    r.entries[it->second].stats.instanceReleases++;
    r.instances.erase(it);
    Object::Destroy(instance);
    return true;
}

bool Assets::Release(const Ref<Object>& asset) {
    auto& r = Get();
    // Takes the oldest matching load: for one object loaded from "a" and then from "b", the first
    // release counts for "a".
    auto it = std::find_if(r.loads.begin(), r.loads.end(), [&](const auto& p) { return p.first == asset; });
    if (it == r.loads.end()) {
        Debug::LogWarning("Assets.Release: the object was not loaded through the asset registry.");
        return false;
    }
    r.entries[it->second].stats.releases++;
    r.loads.erase(it);
    return true;
}

AssetStats Assets::Stats(std::string_view address) {
    auto& r = Get();
    auto it = r.entries.find(address);
    // Uses find, so asking about an unknown address gives zeros and adds no entry.
    return it == r.entries.end() ? AssetStats{} : it->second.stats;
}

int Assets::Outstanding() {
    auto& r = Get();
    return static_cast<int>(r.loads.size() + r.instances.size());
}

void Assets::RegisterScene(std::string address, std::function<void()> build) {
    auto& scenes = Get().scenes;
    if (scenes.count(address)) {
        Debug::LogWarning("A scene is already registered at address '" + address + "'");
        return;
    }
    // The address is copied here and moved only in the next statement; the other order would pass
    // on an emptied string.
    const int index = SceneManager::AddBuildScene(address, std::move(build));
    scenes.emplace(std::move(address), index);
}

namespace {
// Takes the address by value: the coroutine frame then owns it while suspended, where a reference
// could dangle.
Task<Scene> LoadSceneAfter(int frames, std::string address, LoadSceneMode mode) {
    if (frames > 0) co_await DelayFrame(frames);
    co_return co_await SceneManager::LoadSceneAsync(address, mode);
}
} // namespace

Task<Scene> Assets::LoadSceneAsync(std::string address, LoadSceneMode mode) {
    // Tested at the call, so an unknown scene fails at once without waiting out the delay.
    if (!Get().scenes.count(address))
        return Task<Scene>::FromException(
            std::make_exception_ptr(KeyNotFoundException("No scene is registered at address '" + address + "'")));
    // Must be read before the address is moved from.
    const int frames = DelayOf(address);
    return LoadSceneAfter(frames, std::move(address), mode);
}

} // namespace Engine
