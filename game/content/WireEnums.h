#pragma once
// The wire enumerations the content names (Buff, Currency, VanityItemType), read by the game's value
// names with ASCII case ignored ("SC", "Radar"); the schema's names ("PREY_TOKEN") are not content names.
#include "game/content/ContentRecordFields.h"
#include "messages/messages.pb.h"

namespace Tarsk::Utils {

std::optional<std::int64_t> WireEnumNumber(const google::protobuf::EnumDescriptor& type,
                                           std::string_view name, bool ignoreCase);

template <class E> struct WireContentEnum {
    static std::optional<std::int64_t> Number(std::string_view name, bool ignoreCase) {
        return WireEnumNumber(*google::protobuf::GetEnumDescriptor<E>(), name, ignoreCase);
    }
};

template <> struct ContentEnum<::Buff> : WireContentEnum<::Buff> {
    static constexpr std::string_view name = "Buff";
};
template <> struct ContentEnum<::Currency> : WireContentEnum<::Currency> {
    static constexpr std::string_view name = "Currency";
};
template <> struct ContentEnum<::VanityItemType> : WireContentEnum<::VanityItemType> {
    static constexpr std::string_view name = "VanityItemType";
};

} // namespace Tarsk::Utils
