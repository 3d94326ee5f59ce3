/*
 * Holds one folder path for the whole process, "assets" until SetContentRoot replaces it, and
 * hands it out by reference.
 */
#include "engine/assets/ContentRoot.h"

namespace engine {

namespace {

std::filesystem::path& Root() {
    static std::filesystem::path root = "assets";
    return root;
}

} // namespace

const std::filesystem::path& ContentRoot() {
    return Root();
}

void detail::SetContentRoot(std::filesystem::path root) {
    Root() = std::move(root);
}

} // namespace engine
