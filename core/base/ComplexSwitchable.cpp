/*
 * Keeps an ordered list of children in step with its own on/off state. The base class stores the
 * new state and then runs a hook, which passes the same switch to the children through
 * SwitchChildren. Add, Remove and Clear bump a version that such a pass compares after each child.
 */
#include "core/base/ComplexSwitchable.h"

#include <algorithm>

#include "core/base/CollectionErrors.h"
#include "core/base/TypeName.h"
#include "engine/base/Debug.h"
#include "engine/base/Exceptions.h"

namespace ZEV::Base {

namespace {
void RequireChild(const std::shared_ptr<ISwitchable>& child) {
    if (!child) throw Engine::ArgumentNullException("Value cannot be null. (Parameter 'child')");
}
} // namespace

void ComplexSwitchable::Add(const std::shared_ptr<ISwitchable>& child) {
    RequireChild(child);
    if (std::find(children.begin(), children.end(), child) != children.end()) {
        Engine::Debug::Log("DUPLICATE " + TypeName::OfObject(*child));
        return;
    }
    children.push_back(child);
    ++version;
    if (IsOn()) child->On();
}

void ComplexSwitchable::Remove(const std::shared_ptr<ISwitchable>& child) {
    RequireChild(child);
    auto found = std::find(children.begin(), children.end(), child);
    if (found != children.end()) {
        children.erase(found);
        ++version;
    }
    if (IsOn()) child->Off();
}

void ComplexSwitchable::Clear() {
    // Must run before the list is emptied, while the children can still be reached. If a child
    // changes the list here, the exception leaves the list uncleared.
    if (IsOn()) SwitchChildren(&ISwitchable::Off);
    children.clear();
    ++version;
}

void ComplexSwitchable::OnSwitchOn() { SwitchChildren(&ISwitchable::On); }

void ComplexSwitchable::OnSwitchOff() { SwitchChildren(&ISwitchable::Off); }

void ComplexSwitchable::SwitchChildren(void (ISwitchable::*action)()) {
    const std::uint64_t started = version;
    for (std::size_t i = 0; i < children.size(); ++i) {
        // Held here so that a child which removes itself stays alive until its call returns.
        std::shared_ptr<ISwitchable> child = children[i];
        ((*child).*action)();
        // Checked after the last child too, so a change made by any child raises; the children
        // behind it are not called.
        if (version != started) CollectionErrors::ThrowModified();
    }
}

} // namespace ZEV::Base
