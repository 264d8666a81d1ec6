#pragma once
// Reading and writing picture files: screenshots out, shipped textures in.
#include "platform/desktop/PixelImage.h"

#include <filesystem>
#include <optional>
#include <string>

namespace wendra {

// Writes a PNG; returns an error text, or "" when the file is written.
std::string writePng(const std::filesystem::path& file, const PixelImage& image);
// Reads any picture stb_image knows (PNG, JPEG, TGA, BMP) as RGBA; nothing (and `error` set)
// when the file is missing or not a picture.
std::optional<PixelImage> readPicture(const std::filesystem::path& file, std::string& error);

} // namespace wendra
