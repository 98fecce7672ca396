// libFuzzer target on the lockit file reader. A file is read whole or refused with FormatException, as
// the JSON entry reads it; what is read, written as a lockit file, reads back equal.
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/base/Json.h"
#include "engine/base/Exceptions.h"
#include "engine/base/JsonReader.h"
#include "engine/fuzz/Fuzz.h"
#include "localisation/JsonLockits.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using ZEV::LockitManager::JsonLockits;
    using ZEV::LockitManager::LockitMap;
    const std::string text(reinterpret_cast<const char*>(data), size);
    const auto json = ZEV::Base::Json::Deserialize(text);
    LockitMap lockits;
    try {
        lockits = JsonLockits::Parse(text);
    } catch (const Engine::FormatException&) {
        bool hasNull = false;
        if (json.is_object())
            for (const auto& [id, value] : json.items())
                hasNull |= value.is_null();
        KTVR_FUZZ_REQUIRE(!json.is_object() || hasNull);
        return 0;
    }
    KTVR_FUZZ_REQUIRE(json.is_object());
    KTVR_FUZZ_REQUIRE(lockits.size() == json.size());

    Engine::Json file = Engine::Json::object();
    for (const auto& [id, value] : lockits)
        Engine::JsonReader::AppendMember(file, id, value);
    const LockitMap again = JsonLockits::Parse(file.dump(2, ' ', false, Engine::Json::error_handler_t::replace));
    KTVR_FUZZ_REQUIRE(again.size() == lockits.size());
    for (const auto& [id, value] : lockits)
        KTVR_FUZZ_REQUIRE(again.contains(id) && again.at(id) == value);
    return 0;
}
