#pragma once
// Textures by name: a picture shipped under assets/textures (PNG or JPEG, named after the
// texture) when there is one, else one made from the name. Made once, kept for the run.
#include "platform/desktop/PixelImage.h"

#include <filesystem>
#include <functional>
#include <string>
#include <unordered_map>
#include <unordered_set>

namespace wendra {

class GlTextures {
public:
    using Warn = std::function<void(const std::string&)>;
    explicit GlTextures(Warn warn = {});
    ~GlTextures();
    GlTextures(const GlTextures&) = delete;
    GlTextures& operator=(const GlTextures&) = delete;

    void setAssetsRoot(std::filesystem::path root);

    // A surface: repeats, mipmapped. "" is plain white.
    unsigned surface(const std::string& name);
    // An interface picture: clamped at its edges, without mip levels.
    unsigned sprite(const std::string& name);
    unsigned white();
    // Darkens the corners of the screen.
    unsigned vignette();
    // Whether every pixel of a texture made here is fully opaque: a picture that hides what is
    // behind it.
    bool opaque(unsigned texture) const { return opaque_.count(texture) != 0; }

    enum class Kind { Surface, Interface };
    static unsigned upload(const PixelImage& image, Kind kind);

private:
    PixelImage picture(const std::string& name, bool forInterface);
    // upload(), remembering an opaque picture: one that can hide the whole screen (see UiRenderer).
    unsigned keep(const PixelImage& image, Kind kind);

    std::filesystem::path root_;
    Warn warn_;
    std::unordered_map<std::string, unsigned> surfaces_, sprites_;
    std::unordered_set<unsigned> opaque_;
    unsigned white_ = 0, vignette_ = 0;
};

} // namespace wendra
