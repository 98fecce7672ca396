#pragma once
// Generic converters that watchers and screens pass where a conversion is expected.
#include <concepts>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

#include "engine/base/Exceptions.h"
#include "engine/scene/Fields.h"
#include "engine/base/Format.h"
#include "mvvm/mvvm/IObservableValue.h"
#include "core/base/Ordering.h"

namespace ZEV::MVVM {

class ValueHelper {
public:
    ValueHelper() = delete;

    template <class T>
    static T Identity(const T& input) {
        return input;
    }

    // The value's default text: numbers in the invariant culture (shortest round trip for floats),
    // "True"/"False", text unchanged, enumerations by name where their names are declared, objects by
    // their own ToString(). An object must be present.
    template <class T>
    static std::string ToString(const T& input) {
        if constexpr (std::is_same_v<T, std::string>) {
            return input;
        } else if constexpr (std::is_enum_v<T>) {
            if constexpr (Engine::NamedEnum<T>) {
                for (const auto& [value, name] : EnumNames(T{}))
                    if (value == input) return std::string(name);
            }
            return Engine::ToString(static_cast<std::underlying_type_t<T>>(input));
        } else if constexpr (std::is_constructible_v<Engine::FormatArg, const T&>) {
            return Engine::ToString(input);
        } else if constexpr (Base::ObjectHandle<T>) {
            if (!Base::IsPresent(input)) throw Engine::NullReferenceException();
            return ToString(*input);
        } else if constexpr (requires { { input.ToString() } -> std::convertible_to<std::string>; }) {
            return input.ToString();
        } else {
            static_assert(sizeof(T) == 0, "the type has no text form (a ToString() member)");
        }
    }

    // The source's value, or the default of T when there is no source.
    template <class T>
    static T UnwrapObservableValue(const std::shared_ptr<IObservableValue<T>>& input) {
        return input ? input->Value() : T{};
    }
    // The converted value of the source; without a source the default of TOutput, without converting.
    template <class TInput, class Convert>
    static auto UnwrapObservableValue(const std::shared_ptr<IObservableValue<TInput>>& input, Convert&& convert) {
        using TOutput = std::remove_cvref_t<std::invoke_result_t<Convert&, const TInput&>>;
        return input ? TOutput(convert(input->Value())) : TOutput{};
    }
};

} // namespace ZEV::MVVM
