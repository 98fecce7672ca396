#pragma once
// Content records inside engine data assets: the engine's JSON utility hands their members to the content
// reader, so one reading table per record serves both. Content is only ever read, never written.
#include <string_view>

#include "engine/base/Exceptions.h"
#include "engine/scene/Fields.h"
#include "game/content/ContentJson.h"
#include "game/content/ContentReader.h"

namespace Tarsk::Utils {

template <ContentRecord R> struct ContentRecordFieldTraits {
    static constexpr Engine::FieldKind kind = Engine::FieldKind::Record;
    static void Copy(R& dst, const R& src, const Engine::CloneMap*) { dst = src; }
    static Engine::Json ToJson(const R&) {
        throw Engine::NotImplementedException("Content records are read, never written.");
    }
    static void FromJson(R& value, const Engine::Json& json, std::string_view path) {
        value = ReadRecord<R>(ContentJson::FromJson(json), ReadPath(path));
    }
};

} // namespace Tarsk::Utils
