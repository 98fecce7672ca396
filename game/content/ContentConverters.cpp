/*
 * Chooses the concrete record type for JSON objects that come in several kinds, and reads the
 * PreyTags flags. A ContentKinds Read forwards to its converter's ReadJson, which goes through
 * ReadByKind: that reads the discriminator, asks GetChildType for the row and calls the row's read
 * function on the same object. The case labels are enum numbers, so a new kind needs a case here
 * besides its record and field table. No state is kept between reads.
 */
#include "game/content/ContentConverters.h"

#include "engine/base/Exceptions.h"

namespace Tarsk::Utils {

namespace {

namespace Mocks = Content::Model::Mocks;
namespace Events = Content::Model::Events;
namespace Tasks = Content::Model::Events::Tasks;
namespace Vanity = Content::Model::Vanity;

// Builds a table row from two types. The row stores the address of a ReadKind instantiation, so a
// type chosen at run time can be read through one common function signature.
template <class Derived, class Base> ContentKind<Base> Kind() {
    return {&typeid(Derived), &ReadKind<Derived, Base>};
}

// Marked noreturn so that the GetChildType functions may end in this call without a return
// statement.
[[noreturn]] void ThrowUnrecognized(std::string_view typeName, std::int64_t value) {
    throw Engine::FormatException("Unrecognized " + std::string(typeName) + " : " + std::to_string(value));
}

// The shared body of the ReadJson methods. Converter supplies the base type and the table, E the
// discriminator's enum. For example, a buff whose id yields 1 gets the Precision row, and the
// whole object is then read as a PrecisionBuffContentModel.
template <class Converter, class E>
std::shared_ptr<const typename Converter::Base> ReadByKind(const ContentJson& json, const ReadPath& path,
                                                           std::string_view converter,
                                                           std::string_view member, bool ignoreCase) {
    // The enum is passed as a name and a Number function, and the result is a plain number that is
    // cast to E below.
    const auto value = ReadDiscriminator(json, path, converter, member, ContentEnum<E>::name, ignoreCase,
                                         &ContentEnum<E>::Number);
    // An empty result becomes 0, so a table used here needs a case 0; without one, a missing
    // member would throw instead of picking a default kind.
    const auto kind = Converter::GetChildType(static_cast<E>(value.value_or(0)));
    return kind.read(json, path);
}

} // namespace

ContentKind<Mocks::BuffContentModel> BuffContentModelConverter::GetChildType(::Buff value) {
    // Switching on the int matches by number, so the labels must follow the wire enum's numbering.
    // A value outside 0 to 4 leaves the switch and throws.
    switch (static_cast<int>(value)) {
    case 0:
        return Kind<Mocks::RadarBuffContentModel, Base>();
    case 1:
        return Kind<Mocks::PrecisionBuffContentModel, Base>();
    case 2:
        return Kind<Mocks::ThreatBuffContentModel, Base>();
    case 3:
        return Kind<Mocks::CloneBuffContentModel, Base>();
    case 4:
        return Kind<Mocks::LuckBuffContentModel, Base>();
    }
    ThrowUnrecognized("Buff", value);
}

std::shared_ptr<const Mocks::BuffContentModel> BuffContentModelConverter::ReadJson(const ContentJson& json,
                                                                                   const ReadPath& path) {
    // The final argument makes the match ignore case, as it does for VanityItemType; the two event
    // converters pass false.
    return ReadByKind<BuffContentModelConverter, ::Buff>(json, path, "BuffContentModelConverter", "id", true);
}

ContentKind<Events::EventConditionContentModel>
EventConditionContentModelConverter::GetChildType(Events::EventConditionType value) {
    // Number 0, the player level condition, is also what a condition without a usable type is read
    // as.
    switch (static_cast<int>(value)) {
    case 0:
        return Kind<Events::PlayerLevelEventConditionContentModel, Base>();
    case 1:
        return Kind<Events::LureLevelEventConditionContentModel, Base>();
    case 2:
        return Kind<Events::WeaponLevelEventConditionContentModel, Base>();
    case 3:
        return Kind<Events::ClanMemberEventConditionContentModel, Base>();
    case 4:
        return Kind<Events::DateEventConditionContentModel, Base>();
    }
    ThrowUnrecognized("EvetConditionType", static_cast<int>(value));
}

std::shared_ptr<const Events::EventConditionContentModel>
EventConditionContentModelConverter::ReadJson(const ContentJson& json, const ReadPath& path) {
    return ReadByKind<EventConditionContentModelConverter, Events::EventConditionType>(
        json, path, "EventConditionContentModelConverter", "type", false);
}

ContentKind<Tasks::EventTaskContentModel>
EventTaskContentModelConverter::GetChildType(Tasks::EventTaskType value) {
    // Number 0 makes the random task the fallback for a task without a usable type; 6 and above,
    // or a negative number, throw.
    switch (static_cast<int>(value)) {
    case 0:
        return Kind<Tasks::RandomTaskContentModel, Base>();
    case 1:
        return Kind<Tasks::RoundResultTaskContentModel, Base>();
    case 2:
        return Kind<Tasks::PreyHuntTaskContentModel, Base>();
    case 3:
        return Kind<Tasks::CurrencyChangeTaskContentModel, Base>();
    case 4:
        return Kind<Tasks::GetLureTaskContentModel, Base>();
    case 5:
        return Kind<Tasks::UpgradeLureTaskContentModel, Base>();
    }
    ThrowUnrecognized("EvetTaskType", static_cast<int>(value));
}

std::shared_ptr<const Tasks::EventTaskContentModel>
EventTaskContentModelConverter::ReadJson(const ContentJson& json, const ReadPath& path) {
    return ReadByKind<EventTaskContentModelConverter, Tasks::EventTaskType>(
        json, path, "EventTaskContentModelConverter", "type", false);
}

ContentKind<Vanity::VanityItemContentModel>
VanityItemContentModelConverter::GetChildType(::VanityItemType value) {
    // The table has a single row, so one test replaces the switch; a missing type lands on it too,
    // since it arrives as 0.
    if (static_cast<int>(value) == 0) return Kind<Vanity::AvatarVanityItemContentModel, Base>();
    ThrowUnrecognized("VanityItemType", value);
}

std::shared_ptr<const Vanity::VanityItemContentModel>
VanityItemContentModelConverter::ReadJson(const ContentJson& json, const ReadPath& path) {
    return ReadByKind<VanityItemContentModelConverter, ::VanityItemType>(
        json, path, "VanityItemContentModelConverter", "type", true);
}

// This Read and the three after it lead from a base record type to its converter, so code that
// knows just the base type can read the right kind.
std::shared_ptr<const Mocks::BuffContentModel>
ContentKinds<Mocks::BuffContentModel>::Read(const ContentJson& json, const ReadPath& path) {
    return BuffContentModelConverter::ReadJson(json, path);
}

std::shared_ptr<const Events::EventConditionContentModel>
ContentKinds<Events::EventConditionContentModel>::Read(const ContentJson& json, const ReadPath& path) {
    return EventConditionContentModelConverter::ReadJson(json, path);
}

std::shared_ptr<const Tasks::EventTaskContentModel>
ContentKinds<Tasks::EventTaskContentModel>::Read(const ContentJson& json, const ReadPath& path) {
    return EventTaskContentModelConverter::ReadJson(json, path);
}

std::shared_ptr<const Vanity::VanityItemContentModel>
ContentKinds<Vanity::VanityItemContentModel>::Read(const ContentJson& json, const ReadPath& path) {
    return VanityItemContentModelConverter::ReadJson(json, path);
}

// Reads flags from one value or from an array, whose elements are read by recursion and joined
// with OR. Elements with the values 1 and 4 combine to 5, and repeating one changes nothing.
Content::Model::Animals::PreyTags PreyTagsConverter::ReadJson(const ContentJson& json, const ReadPath& path) {
    using Content::Model::Animals::PreyTags;
    // Null means no flags, and as an array element it adds 0.
    if (json.IsNull()) return PreyTags{};
    if (json.kind == ContentJson::Kind::Array) {
        // Starting from 0 makes an empty array yield no flags.
        int combined = 0;
        for (std::size_t i = 0; i < json.children.size(); ++i)
            combined |= static_cast<int>(ReadJson(json.children[i].value, path.Index(i)));
        return static_cast<PreyTags>(combined);
    }
    // Objects must be refused before the text step, because TextForm would turn them into an empty
    // string and the message would no longer name what was found.
    if (json.kind == ContentJson::Kind::Object) ThrowExpected(path, "prey tags", json);
    // A number becomes its digits here and goes through the same parser as a name.
    const auto text = json.TextForm();
    if (const auto tags = ParseEnum<PreyTags>(text, false)) return *tags;
    ThrowRead(path, "\"" + text + "\" is not a value of PreyTags");
}

} // namespace Tarsk::Utils
