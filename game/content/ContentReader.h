#pragma once
// The content reader: one declarative table per record (JSON member names to members, base record
// first), pre-hashed by exact and by ASCII-lower-cased name, and the value readers the tables use.
// Records declare their tables beside them (ContentRecordFields.h); only the sources that read records
// include this header.
//
// Reading rules: a member is matched by exact name first, otherwise ignoring ASCII case, and a later
// member that reaches the same field wins; unknown members are ignored. Integer fields take whole numbers
// in range, float and double fields any number. Optional fields and records read null as none. A
// collection holding values at creation is added to, others are built from the JSON. Dictionaries keep
// document order; a repeated key keeps its first place and takes the last value. Enumerations take a
// name (ASCII case ignored), names joined by commas (combined bitwise), or a number (as a number or as
// decimal text). Every failure is an Engine::FormatException naming the member path.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/base/OrderedMap.h"
#include "game/content/ContentJson.h"
#include "game/content/ContentRecordFields.h"

namespace Tarsk::Utils {

// Where a value stands in the document; frames live on the reader's stack and become text only for a
// failure or a warning.
class ReadPath {
public:
    ReadPath() = default;
    explicit ReadPath(std::string_view root) : key_(root) {}

    ReadPath Member(std::string_view key) const { return ReadPath(this, key, 0, false); }
    ReadPath Index(std::size_t index) const { return ReadPath(this, {}, index, true); }
    // "prey.p1.lureLevels[0].nextLevel"
    std::string Text() const;

private:
    ReadPath(const ReadPath* parent, std::string_view key, std::size_t index, bool isIndex)
        : parent_(parent), key_(key), index_(index), isIndex_(isIndex) {}

    const ReadPath* parent_ = nullptr;
    std::string_view key_;
    std::size_t index_ = 0;
    bool isIndex_ = false;
};

[[noreturn]] void ThrowRead(const ReadPath& path, std::string_view message);
[[noreturn]] void ThrowExpected(const ReadPath& path, std::string_view expected, const ContentJson& found);

// ---- Records ----

std::string AsciiLower(std::string_view text);

// Looks names up without copying them.
struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
};

template <class R> class RecordTable {
public:
    using ReadFn = void (*)(R&, const ContentJson&, const ReadPath&);
    struct Field {
        std::string name;
        ReadFn read;
    };

    template <auto Ptr> RecordTable& Add(std::string_view name);

    // The field a member name reaches: the exact name first, otherwise ignoring ASCII case.
    const Field* Find(std::string_view name) const;
    // Whether a field of exactly this name is declared.
    bool Declares(std::string_view name) const { return exact_.find(name) != exact_.end(); }
    const std::vector<Field>& fields() const { return fields_; }

    void Read(R& record, const ContentJson& json, const ReadPath& path) const;

    static const RecordTable& Get();

private:
    void Index();

    std::vector<Field> fields_;
    std::unordered_map<std::string, std::size_t, NameHash, std::equal_to<>> exact_;
    std::unordered_map<std::string, std::size_t, NameHash, std::equal_to<>> lower_;
};

template <class T>
concept ContentRecord = requires {
    ContentFields<T>::name;
};

// Reads a value of any readable type in place (collections with creation values are added to).
template <class T> void ReadContent(T& value, const ContentJson& json, const ReadPath& path) {
    ContentValue<T>::Read(value, json, path);
}

// A record read from an object, starting from its creation defaults.
template <ContentRecord R> R ReadRecord(const ContentJson& json, const ReadPath& path) {
    R record{};
    RecordTable<R>::Get().Read(record, json, path);
    return record;
}

template <class R> template <auto Ptr> RecordTable<R>& RecordTable<R>::Add(std::string_view name) {
    fields_.push_back({std::string(name), [](R& record, const ContentJson& json, const ReadPath& path) {
                           ReadContent(record.*Ptr, json, path);
                       }});
    return *this;
}

template <auto Ptr, class R> void Member(RecordTable<R>& table, std::string_view name) {
    table.template Add<Ptr>(name);
}

template <class R> const typename RecordTable<R>::Field* RecordTable<R>::Find(std::string_view name) const {
    // Most names match exactly; only the others pay for a lower-cased copy.
    if (auto found = exact_.find(name); found != exact_.end()) return &fields_[found->second];
    if (auto found = lower_.find(AsciiLower(name)); found != lower_.end()) return &fields_[found->second];
    return nullptr;
}

template <class R> void RecordTable<R>::Read(R& record, const ContentJson& json, const ReadPath& path) const {
    if (json.kind != ContentJson::Kind::Object) ThrowExpected(path, "an object", json);
    for (const auto& member : json.children)
        if (const Field* field = Find(member.key)) field->read(record, member.value, path.Member(member.key));
}

template <class R> void RecordTable<R>::Index() {
    for (std::size_t i = 0; i < fields_.size(); ++i) {
        exact_.emplace(fields_[i].name, i);
        lower_.emplace(AsciiLower(fields_[i].name), i);
    }
}

template <class R> const RecordTable<R>& RecordTable<R>::Get() {
    static const RecordTable table = [] {
        RecordTable built;
        ContentFields<R>::Declare(built);
        built.Index();
        return built;
    }();
    return table;
}

// ---- Value readers ----

template <> struct ContentValue<bool> {
    static void Read(bool& value, const ContentJson& json, const ReadPath& path);
};
template <> struct ContentValue<int> {
    static void Read(int& value, const ContentJson& json, const ReadPath& path);
};
template <> struct ContentValue<std::int64_t> {
    static void Read(std::int64_t& value, const ContentJson& json, const ReadPath& path);
};
template <> struct ContentValue<float> {
    static void Read(float& value, const ContentJson& json, const ReadPath& path);
};
template <> struct ContentValue<double> {
    static void Read(double& value, const ContentJson& json, const ReadPath& path);
};
// A plain text (null reads as empty).
template <> struct ContentValue<std::string> {
    static void Read(std::string& value, const ContentJson& json, const ReadPath& path);
};

// An enumeration's value from a JSON number or text.
std::int64_t ReadEnumNumber(const ContentJson& json, const ReadPath& path, std::string_view typeName,
                            std::optional<std::int64_t> (*lookup)(std::string_view, bool));

template <class E>
requires std::is_enum_v<E>
struct ContentValue<E> {
    static void Read(E& value, const ContentJson& json, const ReadPath& path) {
        value = static_cast<E>(ReadEnumNumber(json, path, ContentEnum<E>::name, &ContentEnum<E>::Number));
    }
};

template <ContentRecord R> struct ContentValue<R> {
    static void Read(R& value, const ContentJson& json, const ReadPath& path) {
        value = ReadRecord<R>(json, path);
    }
};

template <class T> struct ContentValue<std::optional<T>> {
    static void Read(std::optional<T>& value, const ContentJson& json, const ReadPath& path) {
        if (json.IsNull()) {
            value.reset();
            return;
        }
        T read{};
        ContentValue<T>::Read(read, json, path);
        value = std::move(read);
    }
};

template <class T> struct ContentValue<std::vector<T>> {
    static void Read(std::vector<T>& value, const ContentJson& json, const ReadPath& path) {
        if (json.IsNull()) return;
        if (json.kind != ContentJson::Kind::Array) ThrowExpected(path, "an array", json);
        value.reserve(value.size() + json.children.size());
        for (std::size_t i = 0; i < json.children.size(); ++i) {
            T element{};
            ContentValue<T>::Read(element, json.children[i].value, path.Index(i));
            value.push_back(std::move(element));
        }
    }
};

template <class T> struct ContentValue<std::set<T>> {
    static void Read(std::set<T>& value, const ContentJson& json, const ReadPath& path) {
        if (json.IsNull()) return;
        if (json.kind != ContentJson::Kind::Array) ThrowExpected(path, "an array", json);
        for (std::size_t i = 0; i < json.children.size(); ++i) {
            T element{};
            ContentValue<T>::Read(element, json.children[i].value, path.Index(i));
            value.insert(std::move(element));
        }
    }
};

// Dictionary keys: texts as they are, enumerations by name (case ignored) or number in text.
template <class K> K ReadKey(const std::string& key, const ReadPath& path) {
    if constexpr (std::is_same_v<K, std::string>) {
        return key;
    } else {
        static_assert(std::is_enum_v<K>, "dictionary keys are texts or enumerations");
        ContentJson text;
        text.kind = ContentJson::Kind::String;
        text.text = key;
        return static_cast<K>(ReadEnumNumber(text, path, ContentEnum<K>::name, &ContentEnum<K>::Number));
    }
}

template <class K, class V> struct ContentValue<Engine::OrderedMap<K, V>> {
    static void Read(Engine::OrderedMap<K, V>& value, const ContentJson& json, const ReadPath& path) {
        if (json.IsNull()) return;
        if (json.kind != ContentJson::Kind::Object) ThrowExpected(path, "an object", json);
        for (const auto& member : json.children) {
            const ReadPath at = path.Member(member.key);
            V element{};
            ContentValue<V>::Read(element, member.value, at);
            value[ReadKey<K>(member.key, at)] = std::move(element);
        }
    }
};

template <class Base>
requires requires {
    ContentKinds<Base>::Read;
}
struct ContentValue<std::shared_ptr<const Base>> {
    static void Read(std::shared_ptr<const Base>& value, const ContentJson& json, const ReadPath& path) {
        value = ContentKinds<Base>::Read(json, path);
    }
};

// A polymorphic record's discriminator: the number the named member gives, or none (with a warning
// naming the path and the value) when the member is missing or does not parse.
std::optional<std::int64_t> ReadDiscriminator(const ContentJson& json, const ReadPath& path,
                                              std::string_view converter, std::string_view member,
                                              std::string_view typeName, bool ignoreCase,
                                              std::optional<std::int64_t> (*lookup)(std::string_view, bool));

template <class Derived, class Base>
std::shared_ptr<const Base> ReadKind(const ContentJson& json, const ReadPath& path) {
    return std::make_shared<const Derived>(ReadRecord<Derived>(json, path));
}

} // namespace Tarsk::Utils
