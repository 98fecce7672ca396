/*
 * Parses a whole lockit file into a map or throws; a file with one bad member yields no partial
 * result.
 */
#include "localisation/JsonLockits.h"

#include "core/base/Json.h"
#include "engine/base/Exceptions.h"
#include "engine/base/Format.h"

namespace ZEV::LockitManager {

namespace {
// Strings need their own case because dump() would put them in quotes. Signed and unsigned
// integers are read apart so that values above the signed 64-bit range keep their digits.
std::string TextOf(const Base::JsonValue& value) {
    switch (value.type()) {
    case Base::JsonValue::value_t::string: return value.get_ref<const std::string&>();
    case Base::JsonValue::value_t::boolean: return Engine::ToString(value.get<bool>());
    case Base::JsonValue::value_t::number_integer: return Engine::ToString(value.get<std::int64_t>());
    case Base::JsonValue::value_t::number_unsigned: return Engine::ToString(value.get<std::uint64_t>());
    case Base::JsonValue::value_t::number_float: return Engine::ToString(value.get<double>());
    default: return value.dump();
    }
}
} // namespace

LockitMap JsonLockits::Parse(const std::string& text) {
    const Base::JsonValue root = Base::Json::Deserialize(text);
    // Deserialize answers null for text that is not JSON.
    if (!root.is_object()) throw Engine::FormatException("Lockit file is not a JSON object");
    LockitMap lockits;
    for (const auto& [id, value] : root.items()) {
        // Without this check a null member would reach TextOf's default case and show up as the
        // text "null".
        if (value.is_null()) throw Engine::FormatException("Lockit " + id + " is null");
        lockits[id] = TextOf(value);
    }
    return lockits;
}

} // namespace ZEV::LockitManager
