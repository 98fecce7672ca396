#pragma once
#include <cstddef>
#include <utility>

#include "core/base/ValueLibrary.h"
#include "core/base/ValueRepository.h"
#include "engine/base/Exceptions.h"
#include "engine/scene/Ref.h"

namespace ZEV::Base {

// A value library's repository of one kind, held through the library: it reads as none once the
// library is destroyed, so nothing bound to it reads the library's freed repositories.
template <class T>
class ValueRepositoryRef {
public:
    ValueRepositoryRef() = default;
    ValueRepositoryRef(std::nullptr_t) {}
    // `repository` is one of `library`'s repositories, or none.
    ValueRepositoryRef(Engine::Ref<ValueLibrary> library, const ValueRepository<T>* repository) {
        if (!repository) return;
        if (&repository->Library() != library.get())
            throw Engine::ArgumentException("The repository does not belong to the library.");
        this->library = std::move(library);
        getRepository = repository->Getter();
    }

    // The repository while its library lives, otherwise nullptr; valid within the current call only.
    const ValueRepository<T>* get() const {
        const ValueLibrary* live = library.get();
        return live ? &getRepository(*live) : nullptr;
    }
    explicit operator bool() const { return get() != nullptr; }

private:
    Engine::Ref<ValueLibrary> library;
    typename ValueRepository<T>::GetRepository getRepository = nullptr;
};

} // namespace ZEV::Base
