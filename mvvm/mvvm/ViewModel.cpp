#include "mvvm/mvvm/ViewModel.h"

#include <typeinfo>

#include "core/base/ReflectionValueRepository.h"
#include "core/base/TypeName.h"
#include "engine/base/Exceptions.h"

namespace ZEV::MVVM {

namespace {
bool IsOfType(const Engine::FieldTable& type, const Engine::FieldTable& required) {
    for (const Engine::FieldTable* table = &type; table; table = table->base())
        if (table == &required) return true;
    return false;
}
} // namespace

void ViewModel::RegisterSingleWatch(const SingleWatch& singleWatch, const Base::ReflectedObject& model) {
    if (!model.type) return;
    const Base::ReflectionValue* member = Base::ReflectionValueRepository::Get(*model.type, singleWatch.TargetName());
    if (!member) return;
    if (const Engine::FieldTable* required = singleWatch.Model().TargetType(); required && !IsOfType(*model.type, *required))
        return;

    // The watch list's members are reached from the address of the most derived object, so that
    // type must be the one that declared them.
    const Engine::FieldTable& type = GetFieldTable();
    if (type.type() != typeid(*this))
        throw Engine::InvalidOperationException(Base::TypeName::OfObject(*this) + " declares no fields of its own");
    void* self = dynamic_cast<void*>(this);

    const auto watcher = singleWatch.Target().GetValue(self);
    const auto value = member->GetValue(model.owner);
    if (const auto switchable = singleWatch.SetupWatcherWith(watcher, value)) complexSwitchable.Add(switchable);
}

} // namespace ZEV::MVVM
