/*
 * Moves pictures between PixelImage and disk through the stb libraries, always as four channels.
 * Writing goes to a neighbouring file that is then renamed over the target, and a failure comes
 * back as text. Reading copies the decoded bytes and frees the decoder's buffer.
 */
#include "platform/desktop/PngFile.h"

#include <cerrno>
#include <cstring>
#include <stb_image.h>
#include <stb_image_write.h>

namespace wendra {

std::string writePng(const std::filesystem::path& file, const PixelImage& image) {
    if (image.empty()) return "nothing to write: the picture is empty";
    std::error_code ec;
    // A bare file name has no parent path and skips this test, since an empty path is not a
    // directory.
    if (file.has_parent_path() && !std::filesystem::is_directory(file.parent_path(), ec))
        return "cannot write " + file.string() + ": the folder " + file.parent_path().string() +
               " does not exist";
    // Written beside the target and renamed, so a reader never sees half a picture.
    std::filesystem::path tmp = file;
    tmp += ".part";
    if (!stbi_write_png(tmp.c_str(), image.width, image.height, 4, image.rgba.data(), image.width * 4)) {
        std::string why = errno ? std::strerror(errno) : "the PNG encoder failed";
        std::filesystem::remove(tmp, ec);
        return "cannot write " + file.string() + ": " + why;
    }
    // The temporary file sits in the target's own folder, so the rename stays within one file
    // system.
    std::filesystem::rename(tmp, file, ec);
    if (ec) {
        std::filesystem::remove(tmp, ec);
        return "cannot write " + file.string() + ": " + ec.message();
    }
    return {};
}

std::optional<PixelImage> readPicture(const std::filesystem::path& file, std::string& error) {
    int w = 0, h = 0, channels = 0;
    // Asking for 4 makes stb expand grey or RGB files, so the buffer holds w * h * 4 bytes, just
    // what PixelImage allocates.
    stbi_uc* data = stbi_load(file.c_str(), &w, &h, &channels, 4);
    if (!data) {
        error = file.string() + ": " + (stbi_failure_reason() ? stbi_failure_reason() : "cannot read");
        return std::nullopt;
    }
    PixelImage img(w, h);
    std::memcpy(img.rgba.data(), data, img.rgba.size());
    stbi_image_free(data);
    return img;
}

} // namespace wendra
