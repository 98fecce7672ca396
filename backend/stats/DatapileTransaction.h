#pragma once
// Rows made with the current time (Util::now) and committed as one pile:
//   {"ts": seconds, "sch": schema, "tbl": table, "op": "insert" | "lookup" | "ensure",
//    "col": [{"n": name, "v": value} or {"n": name, "ref": idx}, ...]}
// A transaction with no rows commits the JSON text null.
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "backend/stats/DatapileOperation.h"
#include "backend/stats/IDatapileTransaction.h"

namespace ZevCommon {

class IDatapile;

class DatapileTransaction : public IDatapileTransaction {
public:
    explicit DatapileTransaction(std::shared_ptr<IDatapile> datapile) : datapile(std::move(datapile)) {}

    DatapileIdRef lookup(const std::string& schema, const std::string& table, const DatapileColumns& dictionary) override;
    DatapileIdRef insert(const std::string& schema, const std::string& table, const DatapileColumns& dictionary) override;
    DatapileIdRef ensure(const std::string& schema, const std::string& table, const DatapileColumns& dictionary) override;
    void commit() override;

    // The pile text commit hands to the store.
    std::string text() const;

private:
    DatapileIdRef execute(DatapileOperation operation, const std::string& schema, const std::string& table,
                          const DatapileColumns& dictionary);

    std::shared_ptr<IDatapile> datapile;
    std::optional<nlohmann::ordered_json> rows; // made at the first operation
};

} // namespace ZevCommon
