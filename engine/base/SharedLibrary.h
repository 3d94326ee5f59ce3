#pragma once
#include <string>

namespace engine::detail {

// A system library opened when first needed instead of at start, so a run that never needs it maps
// neither it nor its own dependencies. Opened by its soname through the dynamic linker's usual search
// (the one a link-time dependency goes through), all of its symbols bound at once and kept out of the
// global scope; never closed, since its users may hold its objects until the process ends.
// Thread-safe, as the dynamic linker is; callers open a library once and keep what they bound.
class SharedLibrary {
public:
    // The opened library, or nullptr with the dynamic linker's reason in `error`.
    static void* Open(const char* soname, std::string& error);

    // Binds `function` to the library's symbol `name`; false (and `function` null) when it has none.
    template <class Function> static bool Bind(void* library, const char* name, Function& function) {
        function = reinterpret_cast<Function>(Find(library, name));
        return function != nullptr;
    }

private:
    static void* Find(void* library, const char* name);
};

} // namespace engine::detail
