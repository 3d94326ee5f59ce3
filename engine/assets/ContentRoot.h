#pragma once
#include <filesystem>

namespace engine {

// The folder the next boot loads content from: "assets" until InstallContent names another. Engine
// layers that read files beside the content (translations) look here.
const std::filesystem::path& ContentRoot();

namespace detail {
// InstallContent's: names the folder the next boot loads content from.
void SetContentRoot(std::filesystem::path root);
} // namespace detail

} // namespace engine
