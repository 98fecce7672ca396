#pragma once
// Reads a JSON snippet as any content value, and checks that a read fails naming what it should.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>

#include "engine/base/Exceptions.h"
#include "game/content/ContentModel.h"
#include "game/content/ContentReader.h"

namespace ContentTest {

template <class T> T Read(std::string_view json, std::string_view root = {}) {
    T value{};
    Tarsk::Utils::ReadContent(value, Tarsk::Utils::ContentJson::Parse(json), Tarsk::Utils::ReadPath(root));
    return value;
}

inline std::string FailureOf(const std::function<void()>& read) {
    try {
        read();
    } catch (const Engine::FormatException& e) {
        return e.what();
    }
    return "(no failure)";
}

} // namespace ContentTest
