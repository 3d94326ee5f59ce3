#pragma once
#include <epoxy/gl.h>

#include <string>

namespace engine {

// A linked vertex + fragment shader program, freed with its owner. Compile or link failures throw
// InvalidOperationError with the driver's log.
class GlProgram {
public:
    GlProgram(const char* vertexSource, const char* fragmentSource);
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;
    ~GlProgram();

    GLuint id() const noexcept { return m_Id; }
    GLint Uniform(const char* name) const { return glGetUniformLocation(m_Id, name); }
    void Use() const { glUseProgram(m_Id); }

private:
    GLuint m_Id = 0;
};

// An OpenGL object name freed by the given delete function when the owner goes.
template <void (*Delete)(GLuint)> class GlName {
public:
    GlName() = default;
    explicit GlName(GLuint id) : m_Id(id) {}
    GlName(const GlName&) = delete;
    GlName& operator=(const GlName&) = delete;
    GlName(GlName&& other) noexcept : m_Id(other.m_Id) { other.m_Id = 0; }
    GlName& operator=(GlName&& other) noexcept {
        if (this != &other) {
            Reset();
            m_Id = other.m_Id;
            other.m_Id = 0;
        }
        return *this;
    }
    ~GlName() { Reset(); }
    GLuint get() const noexcept { return m_Id; }
    void Reset() {
        if (m_Id != 0) Delete(m_Id);
        m_Id = 0;
    }

private:
    GLuint m_Id = 0;
};

namespace gl {
void DeleteBuffer(GLuint id);
void DeleteVertexArray(GLuint id);
void DeleteTexture(GLuint id);
void DeleteFramebuffer(GLuint id);
void DeleteRenderbuffer(GLuint id);
GLuint NewBuffer();
GLuint NewVertexArray();
GLuint NewTexture();
} // namespace gl

using GlBuffer = GlName<gl::DeleteBuffer>;
using GlVertexArray = GlName<gl::DeleteVertexArray>;
using GlTexture = GlName<gl::DeleteTexture>;
using GlFramebuffer = GlName<gl::DeleteFramebuffer>;
using GlRenderbuffer = GlName<gl::DeleteRenderbuffer>;

} // namespace engine
