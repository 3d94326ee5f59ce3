/*
 * Wraps dlopen and dlsym: the handle from opening is what each symbol lookup needs.
 */
#include "engine/base/SharedLibrary.h"

#include <dlfcn.h>

namespace engine::detail {

void* SharedLibrary::Open(const char* soname, std::string& error) {
    void* library = dlopen(soname, RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) {
        // Reading dlerror clears it, so the message is fetched once.
        const char* why = dlerror();
        error = why != nullptr ? why : std::string(soname) + ": cannot be opened";
    }
    return library;
}

void* SharedLibrary::Find(void* library, const char* name) {
    // glibc takes a null handle as RTLD_DEFAULT and would search the global scope.
    return library == nullptr ? nullptr : dlsym(library, name);
}

} // namespace engine::detail
