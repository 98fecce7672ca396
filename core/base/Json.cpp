/*
 * Absent text, unparsable text and the JSON text null all yield a null value.
 */
#include "core/base/Json.h"

namespace ZEV::Base {

JsonValue Json::Deserialize(const std::optional<std::string>& json) {
    if (!json) return nullptr;
    std::optional<JsonValue> value = Engine::JsonReader::TryParse(*json);
    return value ? std::move(*value) : JsonValue(nullptr);
}

} // namespace ZEV::Base
