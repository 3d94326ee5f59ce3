/*
 * Compiles and links a pair of shaders into one OpenGL program, and supplies the create and delete
 * functions behind the owning handles of other OpenGL objects. A program is built in one go by its
 * constructor: both sources go through the same compile step, then they are linked, and a failure
 * at either point becomes an exception carrying the driver's log. These are direct OpenGL calls,
 * so the context has to be current when an owner is destroyed as well as when it is created.
 */
#include "engine/window/GlProgram.h"

#include "engine/base/Error.h"

#include <vector>

namespace engine {
namespace {

// The reported length counts the terminating zero. With no log it is 0, and the one zeroed byte
// still makes a valid empty string.
std::string InfoLog(GLuint id, bool program) {
    GLint length = 0;
    program ? glGetProgramiv(id, GL_INFO_LOG_LENGTH, &length)
            : glGetShaderiv(id, GL_INFO_LOG_LENGTH, &length);
    std::vector<char> text(static_cast<size_t>(length > 0 ? length : 1), '\0');
    program ? glGetProgramInfoLog(id, length, nullptr, text.data())
            : glGetShaderInfoLog(id, length, nullptr, text.data());
    return text.data();
}

GLuint Compile(GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok == 0) {
        // The log belongs to the shader object, so it is read before the shader is deleted.
        const std::string log = InfoLog(shader, false);
        glDeleteShader(shader);
        throw InvalidOperationError("Shader does not compile: " + log);
    }
    return shader;
}

} // namespace

// The destructor does not run when a constructor throws, so each failure path here deletes what
// was already created.
GlProgram::GlProgram(const char* vertexSource, const char* fragmentSource) {
    const GLuint vertex = Compile(GL_VERTEX_SHADER, vertexSource);
    GLuint fragment = 0;
    try {
        fragment = Compile(GL_FRAGMENT_SHADER, fragmentSource);
    } catch (...) {
        glDeleteShader(vertex);
        throw;
    }
    m_Id = glCreateProgram();
    glAttachShader(m_Id, vertex);
    glAttachShader(m_Id, fragment);
    glLinkProgram(m_Id);
    // An attached shader is only marked for deletion; OpenGL frees it when the program goes.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = 0;
    glGetProgramiv(m_Id, GL_LINK_STATUS, &ok);
    if (ok == 0) {
        const std::string log = InfoLog(m_Id, true);
        glDeleteProgram(m_Id);
        throw InvalidOperationError("Shader program does not link: " + log);
    }
}

GlProgram::~GlProgram() {
    glDeleteProgram(m_Id);
}

namespace gl {
void DeleteBuffer(GLuint id) {
    glDeleteBuffers(1, &id);
}
void DeleteVertexArray(GLuint id) {
    glDeleteVertexArrays(1, &id);
}
void DeleteTexture(GLuint id) {
    glDeleteTextures(1, &id);
}
void DeleteFramebuffer(GLuint id) {
    glDeleteFramebuffers(1, &id);
}
void DeleteRenderbuffer(GLuint id) {
    glDeleteRenderbuffers(1, &id);
}
GLuint NewBuffer() {
    GLuint id = 0;
    glGenBuffers(1, &id);
    return id;
}
GLuint NewVertexArray() {
    GLuint id = 0;
    glGenVertexArrays(1, &id);
    return id;
}
GLuint NewTexture() {
    GLuint id = 0;
    glGenTextures(1, &id);
    return id;
}
} // namespace gl

} // namespace engine
