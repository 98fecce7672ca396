#pragma once
#include <memory>
#include <string>
#include <utility>

#include "engine/scene/Fields.h"

namespace ZEV::MVVM {

// Marks a member of a view model as a watcher that follows a member of a model (see
// ViewModel::RegisterModel): the model member named TargetName (the marked member's own name when
// empty), only for models of TargetType or a type derived from it when one is given.
class Watch {
public:
    explicit Watch(std::string targetName = {}, const Engine::FieldTable* targetType = nullptr)
        : targetName(std::move(targetName)), targetType(targetType) {}

    const std::string& TargetName() const { return targetName; }
    const Engine::FieldTable* TargetType() const { return targetType; }

    // Declares, in a view model's DeclareFields, a run-time member holding a watcher and marks it.
    template <class TViewModel, class W, class C>
    static void Member(Engine::FieldList<TViewModel>& fields, const std::string& name, std::shared_ptr<W> C::*member,
                       Watch watch = Watch());
    // The same for a property that gives the watcher.
    template <class TViewModel, class W, class C>
    static void Property(Engine::FieldList<TViewModel>& fields, const std::string& name,
                         std::shared_ptr<W> (C::*getter)() const, Watch watch = Watch());

private:
    std::string targetName;
    const Engine::FieldTable* targetType;
};

} // namespace ZEV::MVVM

// The definitions of Member and Property need the repository.
#include "mvvm/mvvm/WatchRepository.h"
