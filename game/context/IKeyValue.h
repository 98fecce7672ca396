#pragma once
#include <any>

namespace Assets::Code::Model {

// A pair whose key and value editor tools set without knowing their types.
class IKeyValue {
public:
    virtual ~IKeyValue() = default;
    virtual void Set(const std::any& key, const std::any& value) = 0;
};

} // namespace Assets::Code::Model
