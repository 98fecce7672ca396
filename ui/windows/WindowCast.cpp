/*
 * Holds the non-template part of the checked window casts: it compares a window's runtime type
 * with the wanted one and names both types in the exception when they differ.
 */
#include "ui/windows/WindowCast.h"

namespace ZEV::WindowManager::detail {

void CheckWindowType(const WindowRef& window, const Engine::Type& type) {
    if (!window || type.IsInstance(window.object())) return;
    throw Engine::InvalidCastException("Unable to cast object of type '" + window.object()->GetType().FullName() +
                                       "' to type '" + type.FullName() + "'.");
}

} // namespace ZEV::WindowManager::detail
