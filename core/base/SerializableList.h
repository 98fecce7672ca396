#pragma once
// A list the asset serialiser can store (as its field innerList). It adds nothing to the list it
// wraps; it stays for stored data that already holds one, such as a state switch's state names.
#include <initializer_list>
#include <ranges>
#include <type_traits>
#include <utility>

#include <nlohmann/json.hpp>

#include "core/base/List.h"
#include "engine/scene/Fields.h"

namespace ZEV::Base {

template <class... T>
class SerializableList;

// The common non-generic type of all stored lists.
template <>
class SerializableList<> {
public:
    SerializableList() = default;
    virtual ~SerializableList() = default;

protected:
    SerializableList(const SerializableList&) = default;
    SerializableList& operator=(const SerializableList&) = default;
};

template <class T>
class SerializableList<T> : public SerializableList<>, public List<T> {
public:
    SerializableList() = default;
    SerializableList(std::initializer_list<T> items) : List<T>(items) {}
    template <std::ranges::input_range R>
        requires(!std::is_base_of_v<SerializableList<>, std::remove_cvref_t<R>>)
    explicit SerializableList(R&& items) : List<T>(std::forward<R>(items)) {}
};

} // namespace ZEV::Base

// Stored form: {"innerList": [...]}; loading replaces the list when the member is present. Declared
// for every class derived from a stored list, so subclasses load and save the same way.
template <class L>
struct nlohmann::adl_serializer<L, std::enable_if_t<std::is_base_of_v<ZEV::Base::SerializableList<>, L>>> {
    using Inner = ZEV::Base::List<typename L::value_type>;
    template <class BasicJsonType>
    static void to_json(BasicJsonType& json, const L& list) {
        json = BasicJsonType::object();
        json["innerList"] = static_cast<const Inner&>(list);
    }
    template <class BasicJsonType>
    static void from_json(const BasicJsonType& json, L& list) {
        if (json.contains("innerList")) static_cast<Inner&>(list) = json.at("innerList").template get<Inner>();
    }
};

// As a stored field of components, assets and records (engine/scene/Fields.h): the same stored form
// {"innerList": [...]}, the elements in their own field forms. Loading replaces the list when the
// member is present. Copies remap references.
namespace Engine {

template <class L>
    requires std::is_base_of_v<ZEV::Base::SerializableList<>, L>
struct FieldTraits<L> {
    using Element = typename L::value_type;

    static constexpr FieldKind kind = FieldKind::Other;

    static void Copy(L& dst, const L& src, const CloneMap* map) {
        ZEV::Base::List<Element> items;
        for (const Element& item : src) {
            Element copy{};
            FieldTraits<Element>::Copy(copy, item, map);
            items.Add(std::move(copy));
        }
        static_cast<ZEV::Base::List<Element>&>(dst) = std::move(items);
    }
    static Json ToJson(const L& list) {
        Json items = Json::array();
        for (const Element& item : list) items.push_back(FieldTraits<Element>::ToJson(item));
        return Json{{"innerList", std::move(items)}};
    }
    static void FromJson(L& list, const Json& json, std::string_view path) {
        if (!json.is_object()) detail::ThrowJsonType(path, "an object");
        const auto inner = json.find("innerList");
        if (inner == json.end()) return;
        const std::string innerPath = detail::JoinPath(path, "innerList");
        if (!inner->is_array()) detail::ThrowJsonType(innerPath, "an array");
        ZEV::Base::List<Element> items;
        for (std::size_t i = 0; i < inner->size(); ++i) {
            Element item{};
            FieldTraits<Element>::FromJson(item, (*inner)[i], detail::IndexPath(innerPath, i));
            items.Add(std::move(item));
        }
        static_cast<ZEV::Base::List<Element>&>(list) = std::move(items);
    }
};

} // namespace Engine
