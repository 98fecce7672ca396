#pragma once
// One source over several: their loads run together and their maps are joined in list order, the last
// source holding an id giving its text.
#include <memory>
#include <vector>

#include "localisation/ILockitSource.h"

namespace ZEV::LockitManager {

class MultiLockitSource : public ILockitSource {
public:
    // Throws ArgumentNullException for a null entry.
    explicit MultiLockitSource(std::vector<std::shared_ptr<ILockitSource>> sources);

    // Error (without texts) when any source reports Error; a source without a file for the language
    // adds nothing. A failure of any source fails the task.
    Engine::Task<LockitData> Load(std::string language) override;

    const std::vector<std::shared_ptr<ILockitSource>>& Sources() const { return sources; }

private:
    static Engine::Task<LockitData> LoadAll(std::vector<std::shared_ptr<ILockitSource>> sources, std::string language);

    const std::vector<std::shared_ptr<ILockitSource>> sources;
};

} // namespace ZEV::LockitManager
