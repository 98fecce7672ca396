#pragma once
// What a content record's header needs to declare its reading table and its enumerations' names,
// without the reader: the tables are built and walked only where ContentReader.h is included (the
// readers' sources), so sources that only use the records compile none of it and no JSON.
//
// Declaring a record, beside it:
//     template <> struct ContentFields<LureLevelRewardContentModel> {
//         static constexpr std::string_view name = "LureLevelRewardContentModel";
//         template <class R> static void Declare(RecordTable<R>& t) {
//         Member<&LureLevelRewardContentModel::xp>(t, "xp"); }
//     };
// A derived record's Declare calls its base's first.
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <span>
#include <string_view>

namespace Tarsk::Utils {

class ContentJson;
class ReadPath;

// ---- Enumerations ----

struct EnumName {
    std::string_view name;
    std::int64_t value;
};

// The number of a name in a table, matched exactly or ignoring ASCII case.
std::optional<std::int64_t> LookupEnumName(std::span<const EnumName> names, std::string_view name,
                                           bool ignoreCase);

// The general enumeration parser: a name, names joined by commas (combined bitwise) or a decimal number
// (also one outside the enumeration). lookup(name, ignoreCase) answers a name's number.
std::optional<std::int64_t> ParseEnumText(std::string_view text, bool ignoreCase,
                                          std::optional<std::int64_t> (*lookup)(std::string_view, bool));

// Specialised per enumeration: `name` and `Number(std::string_view, bool ignoreCase)`.
template <class E> struct ContentEnum;

// Content enumerations list their names; ContentEnum<E> derives from this with a `names` table.
template <class Self> struct NamedContentEnum {
    static std::optional<std::int64_t> Number(std::string_view name, bool ignoreCase) {
        return LookupEnumName(Self::names, name, ignoreCase);
    }
};

template <class E> std::optional<E> ParseEnum(std::string_view text, bool ignoreCase) {
    const auto value = ParseEnumText(text, ignoreCase, &ContentEnum<E>::Number);
    if (!value || *value < std::numeric_limits<int>::min() || *value > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<E>(static_cast<int>(*value));
}

// ---- Records ----

// Specialised per record: `name` and `template <class R> static void Declare(RecordTable<R>&)`.
template <class R> struct ContentFields;

// A record's reading table (ContentReader.h).
template <class R> class RecordTable;

// Declares one field in a table: Member<&Record::field>(table, "field").
template <auto Ptr, class R> void Member(RecordTable<R>& table, std::string_view name);

// A value reader, specialised by the readers and by a record type that reads its own way.
template <class T> struct ContentValue;

// Records of several kinds: ContentKinds<Base>::Read picks the kind and reads it (declared beside the
// base record, defined in its source).
template <class Base> struct ContentKinds;

} // namespace Tarsk::Utils
