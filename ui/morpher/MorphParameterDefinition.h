#pragma once
#include <memory>
#include <string>
#include <utility>

#include "ui/morpher/MorphParameterRunner.h"

namespace ZEV::ObjectMorpher {

// A kind of morph parameter, registered under its type and its name in a morph definition.
class MorphParameterDefinition {
public:
    MorphParameterDefinition(std::string type, std::string name)
        : type_(std::move(type)), name_(std::move(name)) {}
    virtual ~MorphParameterDefinition() = default;
    MorphParameterDefinition(const MorphParameterDefinition&) = delete;
    MorphParameterDefinition& operator=(const MorphParameterDefinition&) = delete;

    const std::string& Type() const { return type_; }
    const std::string& Name() const { return name_; }

    // A new runner for one pair of parameters.
    virtual std::shared_ptr<MorphParameterRunner<>> CreateRunner() = 0;

private:
    std::string type_;
    std::string name_;
};

} // namespace ZEV::ObjectMorpher
