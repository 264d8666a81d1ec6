/*
 * Gives settings tests exact control over bytes on disk: files are written and read in binary, and
 * directories are listed in sorted order, so whole contents and listings can be compared. SetUp
 * makes the directory before either path is set, and each store made through open() reports to the
 * one warnings_ list, so its size counts the warnings of all stores a test opens. The sink holds a
 * pointer to the fixture, so a store must not outlive it.
 */
#pragma once
// A scratch directory per test with the settings file's place in it, and the warnings a store
// opened there gives.
#include "platform/settings/SettingsStore.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

namespace wendra {

namespace fs = std::filesystem;
using Entries = std::vector<std::pair<std::string, int32_t>>;

inline const std::string kHeader = "wendra-settings 1\n";

inline std::string readBytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

inline void writeBytes(const fs::path& p, std::string_view bytes) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

inline std::vector<std::string> listDir(const fs::path& dir) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir))
        names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

class SettingsFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string tmpl = (fs::temp_directory_path() / "wendra-settings-XXXXXX").string();
        // mkdtemp replaces the X's in the buffer it is given, so tmpl names the real directory
        // only after this call.
        ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
        dir_ = tmpl;
        file_ = dir_ / "settings.txt";
    }
    void TearDown() override {
        std::error_code ec;
        // A test may have taken write permission from a directory, and its entries cannot be
        // deleted until the owner has it back.
        for (const auto& e : fs::recursive_directory_iterator(dir_, ec))
            fs::permissions(e.path(), fs::perms::owner_all, fs::perm_options::add, ec);
        fs::remove_all(dir_, ec);
    }
    SettingsStore::WarningSink sink() {
        return [this](std::string_view m) { warnings_.emplace_back(m); };
    }
    SettingsStore open(const fs::path& p) { return SettingsStore(p, sink()); }
    SettingsStore open() { return open(file_); }

    fs::path dir_;
    fs::path file_;
    std::vector<std::string> warnings_;
};

} // namespace wendra
