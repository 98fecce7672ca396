#pragma once
// Readable type names for log lines: a class by its own name without namespaces ("LocationModel"),
// text as "string", a shared pointer by its pointee, numbers by their C++ names ("int", "float").
#include <memory>
#include <string>
#include <typeinfo>

namespace ZEV::Base {

class TypeName {
public:
    TypeName() = delete;

    static std::string Of(const std::type_info& type);

    template <class T>
    static std::string Of() {
        return Of(typeid(Unwrapped<T>));
    }

    // The run-time type of an object (its most derived class when the class is polymorphic).
    template <class T>
    static std::string OfObject(const T& object) {
        return Of(typeid(object));
    }

private:
    template <class T>
    struct Unwrap {
        using type = T;
    };
    template <class T>
    struct Unwrap<std::shared_ptr<T>> {
        using type = T;
    };
    template <class T>
    using Unwrapped = typename Unwrap<std::remove_cvref_t<T>>::type;
};

} // namespace ZEV::Base
