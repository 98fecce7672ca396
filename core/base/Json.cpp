#include "core/base/Json.h"

namespace ZEV::Base {

JsonValue Json::Deserialize(const std::optional<std::string>& json) {
    if (!json) return nullptr;
    bool tooDeep = false;
    // The parser is iterative; the callback is told how many containers enclose each one that opens,
    // and drops everything once that passes the limit.
    auto limit = [&tooDeep](int depth, JsonValue::parse_event_t event, JsonValue&) {
        using Event = JsonValue::parse_event_t;
        if ((event == Event::object_start || event == Event::array_start) && depth >= MaxDepth) tooDeep = true;
        return !tooDeep;
    };
    JsonValue value = JsonValue::parse(*json, limit, /*allow_exceptions=*/false);
    if (tooDeep || value.is_discarded()) return nullptr;
    return value;
}

} // namespace ZEV::Base
