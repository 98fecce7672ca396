#include "core/base/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace ZEV::Base {

namespace {

// Drops the namespaces of the outermost name; template arguments keep theirs.
std::string WithoutNamespaces(const std::string& name) {
    std::size_t end = name.find('<');
    if (end == std::string::npos) end = name.size();
    std::size_t start = 0;
    int depth = 0;
    for (std::size_t i = 0; i + 1 < end; ++i) {
        if (name[i] == '(') ++depth;
        if (name[i] == ')') --depth;
        if (depth == 0 && name[i] == ':' && name[i + 1] == ':') start = i + 2;
    }
    return name.substr(start);
}

} // namespace

std::string TypeName::Of(const std::type_info& type) {
    if (type == typeid(std::string)) return "string";
    int status = 0;
    std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
    const std::string full = status == 0 && demangled ? demangled.get() : type.name();
    return WithoutNamespaces(full);
}

} // namespace ZEV::Base
