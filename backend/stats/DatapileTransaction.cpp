#include "backend/stats/DatapileTransaction.h"

#include "backend/stats/IDatapile.h"
#include "backend/stats/Util.h"

namespace ZevCommon {

DatapileIdRef DatapileTransaction::lookup(const std::string& schema, const std::string& table,
                                          const DatapileColumns& dictionary) {
    return execute(DatapileOperation::LOOKUP, schema, table, dictionary);
}
DatapileIdRef DatapileTransaction::insert(const std::string& schema, const std::string& table,
                                          const DatapileColumns& dictionary) {
    return execute(DatapileOperation::INSERT, schema, table, dictionary);
}
DatapileIdRef DatapileTransaction::ensure(const std::string& schema, const std::string& table,
                                          const DatapileColumns& dictionary) {
    return execute(DatapileOperation::ENSURE, schema, table, dictionary);
}

DatapileIdRef DatapileTransaction::execute(DatapileOperation operation, const std::string& schema,
                                           const std::string& table, const DatapileColumns& dictionary) {
    if (!rows) rows = nlohmann::ordered_json::array();
    nlohmann::ordered_json columns = nlohmann::ordered_json::array();
    for (const auto& [name, value] : dictionary) {
        nlohmann::ordered_json column;
        column["n"] = name;
        if (value.ref())
            column["ref"] = value.ref()->getIdRef();
        else
            column["v"] = value.value();
        columns.push_back(std::move(column));
    }
    nlohmann::ordered_json row;
    row["ts"] = Util::now();
    row["sch"] = schema;
    row["tbl"] = table;
    row["op"] = DatapileOperationName(operation);
    row["col"] = std::move(columns);
    const int idx = static_cast<int>(rows->size());
    rows->push_back(std::move(row));
    return DatapileIdRef(idx);
}

std::string DatapileTransaction::text() const {
    // Invalid UTF-8 in a value is replaced rather than failing the whole pile.
    return rows ? rows->dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) : "null";
}

void DatapileTransaction::commit() {
    if (datapile) datapile->add(text());
}

} // namespace ZevCommon
