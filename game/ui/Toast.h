/*
 * Describes a toast as an abstract model with a type tag, plus one concrete kind that carries an
 * XP amount. ToastSystem checks the tag before it casts down.
 */
#pragma once
// The notices the toast window shows.
#include <cstdint>

namespace Tarsk::Code::Model::Toast {

// A new value also needs a branch in ToastSystem::Show, which throws for all but XpGained.
enum class ToastType : std::int32_t { XpGained = 0 };

class IToastModel {
public:
    virtual ~IToastModel() = default;
    virtual ToastType Type() const = 0;
};

class XpGainedToast : public IToastModel {
public:
    explicit XpGainedToast(std::int32_t xp) : xp(xp) {}
    ToastType Type() const override { return ToastType::XpGained; }
    std::int32_t Xp() const { return xp; }

private:
    std::int32_t xp;
};

} // namespace Tarsk::Code::Model::Toast
