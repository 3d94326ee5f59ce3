/*
 * Answers questions about the material's shader by looking it up on each call, with a fixed result
 * when there is none.
 */
#include "engine/render/Material.h"

namespace engine {

int Material::passCount() const {
    const Shader* s = shader();
    return s == nullptr ? 0 : s->passCount();
}

int Material::FindPass(const std::string& passName) const {
    const Shader* s = shader();
    return s == nullptr ? -1 : s->FindPass(passName);
}

int Material::renderQueue() const {
    // A queue of 0 also overrides the shader's.
    if (m_RenderQueue >= 0) return m_RenderQueue;
    const Shader* s = shader();
    return s == nullptr ? k_GeometryQueue : s->renderQueue();
}

} // namespace engine
