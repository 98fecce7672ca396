#pragma once

#include <google/protobuf/generated_enum_reflection.h>

#include <optional>
#include <string>
#include <string_view>

namespace google::protobuf {
class EnumDescriptor;
}

// Enumeration values by the names the game's code gives them: the schema name split at its underscores,
// each piece capitalised and the pieces joined (APP_STORE is AppStore, SIZE_1_X_2 is Size1X2).
namespace Tarsk::Messages {

// The name in code of a schema value name.
std::string NameInCode(std::string_view schemaName);

// The name in code of the value with this number; a number the enumeration does not declare has no
// name and reads as its decimal text.
std::string EnumName(const google::protobuf::EnumDescriptor& type, int number);

// The number of the value with this name in code, matched exactly or regardless of (ASCII) case.
std::optional<int> EnumNumber(const google::protobuf::EnumDescriptor& type, std::string_view name,
                              bool ignoreCase);

template <typename E> std::string EnumName(E value) {
    return EnumName(*google::protobuf::GetEnumDescriptor<E>(), static_cast<int>(value));
}

template <typename E> std::optional<E> EnumFromName(std::string_view name) {
    const auto number = EnumNumber(*google::protobuf::GetEnumDescriptor<E>(), name, false);
    return number ? std::optional<E>(static_cast<E>(*number)) : std::nullopt;
}

template <typename E> std::optional<E> EnumFromNameIgnoreCase(std::string_view name) {
    const auto number = EnumNumber(*google::protobuf::GetEnumDescriptor<E>(), name, true);
    return number ? std::optional<E>(static_cast<E>(*number)) : std::nullopt;
}

} // namespace Tarsk::Messages
