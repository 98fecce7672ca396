/*
 * Fills the object pool with the prey of one location and later serves rentals from it by asset
 * name. InitImpl fetches the content, template and pool systems that pre-warming needs.
 * Pre-warming records one pooled instance per asset name in preyAssetPathToTemplate, and
 * RentPreyObject passes that instance back to the pool as the thing to rent.
 */
#include "game/hunt/MinigamePreySystem.h"

#include <vector>

#include "engine/base/Exceptions.h"
#include "engine/log/LogManager.h"
#include "game/context/IContext.h"

namespace Tarsk::Systems {

Engine::Task<> MinigamePreySystem::InitImpl() {
    std::shared_ptr<IContext> context = Context();
    // Without a context the three pointers stay null: pre-warming then throws, and Clear skips the
    // pool.
    if (context) {
        contentSystem = context->Get<IContentSystem>();
        templateSystem = context->Get<TemplateSystem>();
        poolSystem = context->Get<Utils::Pool>();
    }
    return Engine::Task<>::CompletedTask();
}

Engine::Task<> MinigamePreySystem::PrewarmAllCurrentLocationPreys(std::string locationId) {
    // The coroutine uses members after each suspension, so it holds the system until it finishes.
    auto keepAlive = shared_from_this();
    if (!contentSystem || !templateSystem || !poolSystem)
        throw Engine::NullReferenceException("MinigamePreySystem: the system is not set up");
    poolSystem->Clear();

    // A snapshot: the content system may replace its model while the loads run.
    std::shared_ptr<const ContentRecords::ContentModel> content = contentSystem->Content();
    // These pointers lead into the snapshot and stay valid across the awaits only because content
    // holds it.
    std::vector<const ContentRecords::Animals::PreyContentModel*> prey;
    if (content)
        for (const auto& [id, model] : content->prey) prey.push_back(&model);

    for (const ContentRecords::Animals::PreyContentModel* model : prey) {
        // A prey without a location id belongs to no location and is skipped.
        if (!model->locationId || *model->locationId != locationId) continue;
        std::string assetName = model->assetBundle ? model->assetBundle->assetName : std::string();
        Engine::Task<Engine::Ref<Engine::SceneObject>> loading = templateSystem->Get(assetName);
        Engine::Ref<Engine::SceneObject> loaded = co_await loading;
        Engine::Ref<Engine::SceneObject> instance = poolSystem->Rent(loaded);
        if (instance) {
            // Keyed by asset name: if two prey share one, the later instance replaces the earlier
            // as template.
            preyAssetPathToTemplate[assetName] = instance;
            poolSystem->ReleaseItem(instance);
        }
        // The loaded object is given back only after Rent has used it as its source.
        templateSystem->Release(loaded);
    }
}

Engine::Ref<Engine::SceneObject> MinigamePreySystem::RentPreyObject(const std::string& assetName) {
    auto found = preyAssetPathToTemplate.find(assetName);
    if (found == preyAssetPathToTemplate.end()) {
        std::string message = "This prey ";
        message += assetName;
        message += " was not added to the pooling system via prewarm()!";
        Engine::LogManager::GetLogger("MinigamePreySystem")->Error(message);
        throw Engine::KeyNotFoundException("The given key '" + assetName + "' was not present in the dictionary.");
    }
    return poolSystem->Rent(found->second);
}

void MinigamePreySystem::Clear() {
    // The names go with the pool, so a later rental fails with the key error instead of using a
    // cleared template.
    preyAssetPathToTemplate = {};
    if (poolSystem) poolSystem->Clear();
}

} // namespace Tarsk::Systems
