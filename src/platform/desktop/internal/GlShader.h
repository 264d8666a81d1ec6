#pragma once
// A linked GLSL program with its uniforms looked up once by name.
#include <string>
#include <unordered_map>

namespace wendra {

class GlShader {
public:
    GlShader() = default;
    ~GlShader();
    GlShader(const GlShader&) = delete;
    GlShader& operator=(const GlShader&) = delete;

    // Compiles and links; on failure returns the driver's log naming the stage.
    std::string build(const std::string& name, const char* vertexSource, const char* fragmentSource);
    void use() const;
    int uniform(const char* name);
    unsigned id() const { return program_; }

private:
    unsigned program_ = 0;
    std::unordered_map<std::string, int> uniforms_;
};

} // namespace wendra
