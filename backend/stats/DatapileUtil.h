#pragma once
#include <string>

namespace ZevCommon {

class DatapileUtil {
public:
    // The stored-preferences key of a pile: "stats.datapile." + id.
    static std::string key(int id) { return "stats.datapile." + std::to_string(id); }
};

} // namespace ZevCommon
