#pragma once

namespace engine {

// Where a command buffer draws: the camera's own target, or a render target named by a shader
// property id (a temporary target taken under that id).
struct RenderTargetIdentifier {
    enum class Kind { CameraTarget, PropertyId };

    Kind kind = Kind::CameraTarget;
    int nameID = -1;

    constexpr RenderTargetIdentifier() = default;
    // A target by shader property id (implicit, as command buffers take ids for targets).
    constexpr RenderTargetIdentifier(int propertyId) : kind(Kind::PropertyId), nameID(propertyId) {} // NOLINT
    static constexpr RenderTargetIdentifier CameraTarget() { return {}; }

    friend constexpr bool operator==(const RenderTargetIdentifier&, const RenderTargetIdentifier&) = default;
};

} // namespace engine
