#pragma once
#include <string>

#include "core/base/SerializableList.h"

namespace ZEV::Base {

class StringSerializableList : public SerializableList<std::string> {
public:
    using SerializableList<std::string>::SerializableList;
};

} // namespace ZEV::Base
