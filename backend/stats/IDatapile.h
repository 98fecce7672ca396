#pragma once
#include <memory>
#include <string>

#include "engine/tasks/Task.h"

namespace ZevCommon {

class DatapileTransaction;

class IDatapile {
public:
    virtual ~IDatapile() = default;
    // A new transaction on this pile store.
    virtual std::shared_ptr<DatapileTransaction> transaction() = 0;
    // Stores one pile (the JSON text of a transaction's rows).
    virtual void add(const std::string& rows) = 0;
    // Posts every stored pile.
    virtual Engine::Task<> send() = 0;
};

} // namespace ZevCommon
