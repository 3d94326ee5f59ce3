/*
 * Holds the single hierarchy listener and reports changes to it.
 */
#include "engine/object/HierarchyHooks.h"

namespace engine::detail {
namespace {

constinit HierarchyListener g_Listener = nullptr;

} // namespace

void SetHierarchyListener(HierarchyListener listener) noexcept {
    g_Listener = listener;
}

void HierarchyChanged(Transform& changed) {
    // Raised first, so a listener asking for the version gets the new one.
    ++g_ContentVersion;
    if (g_Listener != nullptr) g_Listener(changed);
}

} // namespace engine::detail
