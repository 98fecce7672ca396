/*
 * Starts a load on each source, waits for them all, then folds the results into one map in list
 * order.
 */
#include "localisation/MultiLockitSource.h"

#include "engine/base/Exceptions.h"
#include "engine/tasks/TaskWhen.h"

namespace ZEV::LockitManager {

MultiLockitSource::MultiLockitSource(std::vector<std::shared_ptr<ILockitSource>> sources) : sources(std::move(sources)) {
    // The parameter has been moved from by now, so the check must read the member.
    for (const auto& source : this->sources)
        if (!source) throw Engine::ArgumentNullException("sources");
}

Engine::Task<LockitData> MultiLockitSource::Load(std::string language) { return LoadAll(sources, std::move(language)); }

// The frame holds its own copy of the list, so the sources live until every load has ended.
Engine::Task<LockitData> MultiLockitSource::LoadAll(std::vector<std::shared_ptr<ILockitSource>> sources, std::string language) {
    std::vector<Engine::Task<LockitData>> loads;
    loads.reserve(sources.size());
    for (const auto& source : sources) loads.push_back(source->Load(language));
    const std::vector<LockitData> results = co_await Engine::WhenAll(loads);
    LockitMap joined;
    for (const auto& result : results) {
        // One Error discards what was joined so far, even when other sources succeeded.
        if (result.Status() == LockitDataStatus::Error) co_return LockitData(LockitDataStatus::Error, std::nullopt);
        // A result without a map is skipped; if no source brings a text, the answer is Success
        // with an empty map.
        if (!result.Lockits()) continue;
        // Assignment overwrites: {a:1, b:1} followed by {b:2} gives a:1, b:2.
        for (const auto& [id, text] : *result.Lockits()) joined[id] = text;
    }
    co_return LockitData(LockitDataStatus::Success, std::move(joined));
}

} // namespace ZEV::LockitManager
