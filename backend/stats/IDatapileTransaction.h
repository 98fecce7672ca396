#pragma once
// Rows of analytics data collected into one pile. A column value is any JSON value or a reference to
// an earlier row of the same transaction.
#include <optional>
#include <string>
#include <type_traits>
#include <utility>

#include <nlohmann/json.hpp>

#include "backend/stats/DatapileIdRef.h"
#include "engine/base/OrderedMap.h"

namespace ZevCommon {

class DatapileValue {
public:
    DatapileValue(DatapileIdRef ref) : ref_(ref) {}
    template <class T>
        requires(!std::is_same_v<std::decay_t<T>, DatapileIdRef> && !std::is_same_v<std::decay_t<T>, DatapileValue> &&
                 std::is_constructible_v<nlohmann::ordered_json, T>)
    DatapileValue(T&& value) : value_(std::forward<T>(value)) {}

    const std::optional<DatapileIdRef>& ref() const { return ref_; }
    const nlohmann::ordered_json& value() const { return value_; }

private:
    std::optional<DatapileIdRef> ref_;
    nlohmann::ordered_json value_;
};

// Column name to value, in the order the row writes them.
using DatapileColumns = Engine::OrderedMap<std::string, DatapileValue>;

class IDatapileTransaction {
public:
    virtual ~IDatapileTransaction() = default;
    virtual DatapileIdRef lookup(const std::string& schema, const std::string& table, const DatapileColumns& dictionary) = 0;
    virtual DatapileIdRef insert(const std::string& schema, const std::string& table, const DatapileColumns& dictionary) = 0;
    virtual DatapileIdRef ensure(const std::string& schema, const std::string& table, const DatapileColumns& dictionary) = 0;
    virtual void commit() = 0;
};

} // namespace ZevCommon
