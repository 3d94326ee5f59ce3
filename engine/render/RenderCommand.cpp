/*
 * Formats a recorded render command as text by visiting the variant with one lambda per command
 * type. The small helpers turn ids, targets and enum values into names, with placeholders where
 * there is no name to show, so a half-filled command can still be printed.
 */
#include "engine/render/RenderCommand.h"

#include <sstream>

#include "engine/base/Enum.h"

namespace engine {
namespace {

std::string IdName(int id) {
    // IdToName throws for a negative id, and -1 is the default nameID of the commands, so it is
    // caught here.
    if (id < 0) return "<none>";
    return Shader::IdToName(id);
}

std::string TargetName(const RenderTargetIdentifier& target) {
    return target.kind == RenderTargetIdentifier::Kind::CameraTarget ? "CameraTarget" : IdName(target.nameID);
}

template <class E> std::string_view NameOf(E value) {
    return EnumTraits<E>::Name(value).value_or("?");
}

// Merges several lambdas into one callable whose overloads std::visit chooses from by type. A
// command type added to the variant without a lambda in Describe fails to compile.
template <class... F> struct Overloaded : F... { using F::operator()...; };
template <class... F> Overloaded(F...) -> Overloaded<F...>;

} // namespace

std::string Describe(const RenderCommand& command) {
    std::ostringstream out;
    std::visit(Overloaded{
                   [&out](const render_command::GetTemporaryRT& c) {
                       out << "GetTemporaryRT " << IdName(c.nameID) << ' ' << c.width << 'x' << c.height
                           << " depth " << c.depthBuffer << ' ' << NameOf(c.filter) << ' ' << NameOf(c.format)
                           << ' ' << NameOf(c.readWrite);
                   },
                   [&out](const render_command::ReleaseTemporaryRT& c) {
                       out << "ReleaseTemporaryRT " << IdName(c.nameID);
                   },
                   [&out](const render_command::SetRenderTarget& c) {
                       out << "SetRenderTarget " << TargetName(c.target);
                   },
                   [&out](const render_command::ClearRenderTarget& c) {
                       // Only the flags that are set add a word, while the colour is printed
                       // regardless: with both flags off and a zero colour the line reads
                       // "ClearRenderTarget (0, 0, 0, 0)". The depth value is not printed.
                       out << "ClearRenderTarget" << (c.clearDepth ? " depth" : "")
                           << (c.clearColor ? " colour" : "") << " (" << c.backgroundColor.r << ", "
                           << c.backgroundColor.g << ", " << c.backgroundColor.b << ", "
                           << c.backgroundColor.a << ')';
                   },
                   [&out](const render_command::DrawRenderer& c) {
                       // The renderer may have been destroyed since the command was recorded, so
                       // it is fetched once and tested before its object's name is read.
                       const Renderer* r = c.renderer.get();
                       out << "DrawRenderer "
                           << (r != nullptr ? r->sceneObject().name() : std::string("<destroyed>")) << ' '
                           << (c.material ? c.material->shaderName() : std::string("<none>")) << " sub-mesh "
                           << c.submeshIndex << " pass " << c.shaderPass;
                   },
               },
               command);
    return out.str();
}

} // namespace engine
