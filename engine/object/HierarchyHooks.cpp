#include "engine/object/HierarchyHooks.h"

namespace engine::detail {
namespace {

constinit HierarchyListener g_Listener = nullptr;
constinit std::uint64_t g_ContentVersion = 0;
constinit std::uint64_t g_LayersVersion = 0;

} // namespace

void SetHierarchyListener(HierarchyListener listener) noexcept {
    g_Listener = listener;
}

std::uint64_t SceneContentVersion() noexcept {
    return g_ContentVersion;
}

void SceneContentChanged() noexcept {
    ++g_ContentVersion;
}

std::uint64_t LayersVersion() noexcept {
    return g_LayersVersion;
}

void LayerChanged() noexcept {
    ++g_LayersVersion;
}

void HierarchyChanged(Transform& changed) {
    ++g_ContentVersion;
    if (g_Listener != nullptr) g_Listener(changed);
}

} // namespace engine::detail
