#pragma once
// What is packed with the game: the local model's hash, the local texts' hash and the languages whose
// texts are packed ("Content/manifest").
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Fields.h"

namespace Tarsk::Content {

struct Manifest {
    static constexpr const char* Path = "Content/manifest";
    static constexpr const char* ModelPath = "Content/model";

    std::optional<std::string> modelHash;
    std::optional<std::string> lockitHash;
    std::vector<std::string> lockits;
    ENGINE_DECLARE_FIELDS(Manifest)

    // The packed model's text; none, with "Missing local model" in the log, when there is none.
    static std::optional<std::string> GetLocalModel();
    // The packed texts of a listed language; none, with the reason in the log, otherwise.
    std::optional<std::string> LocalLockits(const std::string& lang) const;
};

} // namespace Tarsk::Content
