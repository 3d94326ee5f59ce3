/*
 * Names an exception for logs, using the engine error's own kind or else the demangled dynamic
 * type.
 */
#include "engine/base/Error.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>
#include <typeinfo>

namespace engine {

std::string ErrorKind(const std::exception& e) {
    if (const auto* engineError = dynamic_cast<const Error*>(&e)) {
        return engineError->kind();
    }
    const char* mangled = typeid(e).name();
    int status = 0;
    // __cxa_demangle allocates its result with malloc, so free must release it.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                     std::free);
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(mangled);
}

} // namespace engine
