#pragma once
#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/SerializableDictionary.h"

namespace ZEV::Base {

class ValueLibrary;
// The library's base when it is set and not destroyed, otherwise nullptr.
const ValueLibrary* LiveBaseLibrary(const ValueLibrary& library);

// The values of one kind of a value library, looked up by name through the library's base chain. It
// holds no copies, only the library's dictionary, so later changes of the dictionary are seen. A loop
// of base links (which authored data should not have) ends the search instead of running for ever.
template <class T>
class ValueRepository {
public:
    using Dictionary = SerializableDictionary<std::string, T>;
    // The repository of the same kind of another library.
    using GetRepository = const ValueRepository& (*)(const ValueLibrary&);

    ValueRepository(const ValueLibrary& library, const Dictionary& dict, GetRepository getRepository)
        : library(&library), dict(&dict), getRepository(getRepository) {}
    ValueRepository(const ValueRepository&) = delete;
    ValueRepository& operator=(const ValueRepository&) = delete;

    const ValueLibrary& Library() const { return *library; }
    // The function that gives any library's repository of this kind.
    GetRepository Getter() const { return getRepository; }

    // The base library's repository of this kind, or nullptr.
    const ValueRepository* BaseRepository() const {
        const ValueLibrary* base = LiveBaseLibrary(*library);
        return base ? &getRepository(*base) : nullptr;
    }

    // The first entry of that name here, else in the base chain, else the default of T.
    const T& GetValue(std::string_view id) const {
        static const T missing{};
        const T* found = nullptr;
        WalkChain([&](const ValueRepository& repository) { return (found = repository.Find(id)) != nullptr; });
        return found ? *found : missing;
    }

    // This library's names in stored order, duplicates included.
    std::vector<std::string> LocalValues() const {
        std::vector<std::string> names;
        for (const auto& entry : *dict) names.push_back(entry.key);
        return names;
    }
    // The base chain's names (AllValues of the base), or none.
    std::vector<std::string> BaseValues() const {
        const ValueRepository* base = BaseRepository();
        return base ? base->AllValues() : std::vector<std::string>{};
    }
    // The deepest base's names first, then each nearer library's new names; a name keeps the place of
    // its first occurrence.
    std::vector<std::string> AllValues() const {
        std::vector<const ValueRepository*> chain;
        WalkChain([&](const ValueRepository& repository) {
            chain.push_back(&repository);
            return false;
        });
        std::vector<std::string> names;
        for (auto repository = chain.rbegin(); repository != chain.rend(); ++repository)
            for (const auto& entry : *(*repository)->dict)
                if (std::find(names.begin(), names.end(), entry.key) == names.end()) names.push_back(entry.key);
        return names;
    }

private:
    const T* Find(std::string_view id) const {
        for (const auto& entry : *dict)
            if (entry.key == id) return &entry.value;
        return nullptr;
    }

    // Visits this repository and its bases in order until visit returns true, and stops at a
    // repository already visited (a loop of base links). Allocates nothing: chains are short, so each
    // step looks back along the chain walked so far.
    template <class Visit>
    void WalkChain(Visit&& visit) const {
        std::size_t steps = 0;
        for (const ValueRepository* repository = this; repository; repository = repository->BaseRepository(), ++steps) {
            if (WithinFirst(steps, repository)) return;
            if (visit(*repository)) return;
        }
    }
    // Whether `target` is among the first `steps` repositories of the chain from here.
    bool WithinFirst(std::size_t steps, const ValueRepository* target) const {
        const ValueRepository* repository = this;
        for (std::size_t i = 0; i < steps && repository; ++i, repository = repository->BaseRepository())
            if (repository == target) return true;
        return false;
    }

    const ValueLibrary* library;
    const Dictionary* dict;
    GetRepository getRepository;
};

} // namespace ZEV::Base
