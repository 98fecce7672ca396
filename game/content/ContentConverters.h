#pragma once
// The readers of the records that come in several kinds. Each looks at one member of the loaded object,
// picks the kind from its table and reads the object as that kind; the member also fills its own field.
// A missing discriminator, or one that does not parse, selects the table's first kind and logs a
// warning; a value outside the table fails the read.
#include <memory>
#include <typeinfo>

#include "game/content/BuffContentModel.h"
#include "game/content/ContentReader.h"
#include "game/content/EventConditionContentModel.h"
#include "game/content/EventTaskContentModel.h"
#include "game/content/VanityItemContentModel.h"

namespace Tarsk::Utils {

// One row of a kind table: the record type and how to read it.
template <class Base> struct ContentKind {
    const std::type_info* type;
    std::shared_ptr<const Base> (*read)(const ContentJson&, const ReadPath&);
};

// "id" (wire Buff, case ignored).
class BuffContentModelConverter {
public:
    using Base = Content::Model::Mocks::BuffContentModel;
    static ContentKind<Base> GetChildType(::Buff value);
    static std::shared_ptr<const Base> ReadJson(const ContentJson& json, const ReadPath& path);
};

// "type" (EventConditionType, case must match).
class EventConditionContentModelConverter {
public:
    using Base = Content::Model::Events::EventConditionContentModel;
    static ContentKind<Base> GetChildType(Content::Model::Events::EventConditionType value);
    static std::shared_ptr<const Base> ReadJson(const ContentJson& json, const ReadPath& path);
};

// "type" (EventTaskType, case must match).
class EventTaskContentModelConverter {
public:
    using Base = Content::Model::Events::Tasks::EventTaskContentModel;
    static ContentKind<Base> GetChildType(Content::Model::Events::Tasks::EventTaskType value);
    static std::shared_ptr<const Base> ReadJson(const ContentJson& json, const ReadPath& path);
};

// "type" (wire VanityItemType, case ignored).
class VanityItemContentModelConverter {
public:
    using Base = Content::Model::Vanity::VanityItemContentModel;
    static ContentKind<Base> GetChildType(::VanityItemType value);
    static std::shared_ptr<const Base> ReadJson(const ContentJson& json, const ReadPath& path);
};

} // namespace Tarsk::Utils
