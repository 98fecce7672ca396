#pragma once
// The wire enumerations the content names (Buff, Currency, VanityItemType), read by the game's value
// names with ASCII case ignored ("SC", "Radar"); the schema's names ("PREY_TOKEN") are not content names.
// The names come from the schema's descriptors, looked up in the source, so the records that hold these
// enumerations need no generated header.
#include "game/content/ContentRecordFields.h"
#include "messages/MessagesFwd.h"

namespace google::protobuf {
class EnumDescriptor;
}

namespace Tarsk::Utils {

std::optional<std::int64_t> WireEnumNumber(const google::protobuf::EnumDescriptor& type,
                                           std::string_view name, bool ignoreCase);

template <> struct ContentEnum<::Buff> {
    static constexpr std::string_view name = "Buff";
    static std::optional<std::int64_t> Number(std::string_view name, bool ignoreCase);
};
template <> struct ContentEnum<::Currency> {
    static constexpr std::string_view name = "Currency";
    static std::optional<std::int64_t> Number(std::string_view name, bool ignoreCase);
};
template <> struct ContentEnum<::VanityItemType> {
    static constexpr std::string_view name = "VanityItemType";
    static std::optional<std::int64_t> Number(std::string_view name, bool ignoreCase);
};

} // namespace Tarsk::Utils
