#pragma once
#include <string>

namespace ZevCommon {

enum class DatapileOperation { INSERT = 0, LOOKUP = 1, ENSURE = 2 };

// The name a row carries: "insert", "lookup" or "ensure".
inline std::string DatapileOperationName(DatapileOperation operation) {
    switch (operation) {
    case DatapileOperation::INSERT:
        return "insert";
    case DatapileOperation::LOOKUP:
        return "lookup";
    case DatapileOperation::ENSURE:
        return "ensure";
    }
    return "insert";
}

} // namespace ZevCommon
