/*
 * Holds two independent lists of name parts and registers both as content fields.
 */
#pragma once
// The parts from which a random player name is built.
#include <optional>
#include <string>
#include <vector>

#include "game/content/ContentRecordFields.h"

namespace Tarsk::Content::Model::PlayerGenerator {

struct PlayerGeneratorContentModel {
    // Either list may be absent or present but empty, so code that picks a random element must
    // rule out both cases before computing an index.
    std::optional<std::vector<std::string>> firstNames;
    std::optional<std::vector<std::string>> secondNames;
};

} // namespace Tarsk::Content::Model::PlayerGenerator

namespace Tarsk::Utils {
template <> struct ContentFields<Content::Model::PlayerGenerator::PlayerGeneratorContentModel> {
    static constexpr std::string_view name = "PlayerGeneratorContentModel";
    template <class R> static void Declare(RecordTable<R>& t) {
        using T = Content::Model::PlayerGenerator::PlayerGeneratorContentModel;
        // The strings are the data names; renaming a member must leave them unchanged.
        Member<&T::firstNames>(t, "firstNames");
        Member<&T::secondNames>(t, "secondNames");
    }
};
} // namespace Tarsk::Utils
