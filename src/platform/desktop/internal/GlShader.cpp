/*
 * Compiles and links a vertex and fragment shader pair into one GL program, reporting failure as
 * text and success as an empty string. Uniform locations are looked up by name on first use and
 * remembered. Building comes first, because both use and uniform lookup rely on the linked
 * program.
 */
#include "platform/desktop/internal/GlShader.h"

#include <epoxy/gl.h>
#include <vector>

namespace wendra {

namespace {
std::string compile(GLuint shader, const char* source, const std::string& what) {
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok) return {};
    GLint len = 0;
    glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &len);
    // At least one zeroed byte, so an empty log still reads as a terminated string.
    std::vector<char> log(std::size_t(std::max(len, 1)));
    glGetShaderInfoLog(shader, len, nullptr, log.data());
    return what + ": " + log.data();
}
} // namespace

GlShader::~GlShader() {
    if (program_) glDeleteProgram(program_);
}

std::string GlShader::build(const std::string& name, const char* vertexSource, const char* fragmentSource) {
    GLuint vs = glCreateShader(GL_VERTEX_SHADER), fs = glCreateShader(GL_FRAGMENT_SHADER);
    std::string err = compile(vs, vertexSource, name + " vertex shader");
    // The first failure is the one reported; a bad vertex shader skips both the fragment compile
    // and the link.
    if (err.empty()) err = compile(fs, fragmentSource, name + " fragment shader");
    if (err.empty()) {
        program_ = glCreateProgram();
        glAttachShader(program_, vs);
        glAttachShader(program_, fs);
        glLinkProgram(program_);
        GLint ok = 0;
        glGetProgramiv(program_, GL_LINK_STATUS, &ok);
        if (!ok) {
            GLint len = 0;
            glGetProgramiv(program_, GL_INFO_LOG_LENGTH, &len);
            std::vector<char> log(std::size_t(std::max(len, 1)));
            glGetProgramInfoLog(program_, len, nullptr, log.data());
            err = name + " program: " + log.data();
            glDeleteProgram(program_);
            // Back to zero, so the destructor does not delete the program again.
            program_ = 0;
        }
    }
    // Runs on success and failure alike. GL keeps a shader attached to a live program until that
    // program is deleted, so the linked program stays usable.
    glDeleteShader(vs);
    glDeleteShader(fs);
    return err;
}

void GlShader::use() const {
    glUseProgram(program_);
}

int GlShader::uniform(const char* name) {
    auto it = uniforms_.find(name);
    if (it != uniforms_.end()) return it->second;
    int loc = glGetUniformLocation(program_, name);
    // A name the program lacks is stored as -1 too, which the glUniform calls ignore, so it is not
    // looked up again.
    uniforms_.emplace(name, loc);
    return loc;
}

} // namespace wendra
