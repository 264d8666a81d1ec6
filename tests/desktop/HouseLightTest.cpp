// The house as a new player first sees each room of it: the frame drawn right after stepping in,
// at every quality level. The house is meant to be dark, but a player who sees nothing cannot
// play: at the default level every room must show enough to find the way, and at every level the
// torch must light what it points at. The figures are printed room by room, and the default
// level's pictures (at the window's size and at a phone's) are written beside the test.
#include "platform/core/Assets.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/World.h"
#include "platform/desktop/DesktopApp.h"
#include "platform/desktop/PngFile.h"
#include "platform/render/Light.h"
#include "platform/render/RenderSettings.h"
#include "platform/settings/SettingsStore.h"
#include "tools/sim/ScriptRunner.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

namespace wendra {
namespace {

// Where the player stands and which way they look (degrees about the vertical, 0 north), one
// stop a room: a step in from a corner or a doorway, looking across the room.
struct Stop {
    const char* room;
    float x, y, z, yaw;
};
// The bedroom is where the opening leaves the player; the others are stepped into.
const Stop kTour[] = {
    {"hall", 7.8f, 1.46f, 0.8f, 40},           {"living room", 0.8f, 1.46f, 0.8f, 45},
    {"kitchen", 0.8f, 1.46f, 9.8f, 45},        {"dining room", 7.8f, 1.46f, 9.8f, 45},
    {"corridor", 0.8f, 1.46f, 8.0f, 90},       {"study", 13.8f, 1.46f, 0.8f, 45},
    {"back room", 19.2f, 1.46f, 13.2f, 225},   {"landing", 7.8f, 4.86f, 0.8f, 40},
    {"upper corridor", 0.8f, 4.86f, 8.0f, 90}, {"bedroom 2", 0.8f, 4.86f, 9.8f, 45},
    {"bedroom 3", 13.8f, 4.86f, 0.8f, 45},     {"bath", 7.8f, 4.86f, 9.8f, 45},
    {"store room", 13.8f, 4.86f, 9.8f, 45},    {"attic", 19.2f, 8.26f, 8.3f, 270},
    {"cellar", 19.2f, -2.04f, 0.8f, 315},      {"prison", 7.8f, -2.04f, 4.8f, 45},
    {"boiler room", 7.8f, -2.04f, 0.8f, 60},   {"garage", 20.9f, 1.46f, 7.4f, 135},
    {"front garden", 10.0f, 1.31f, -8.0f, 0},  {"backyard", 18.0f, 1.31f, 15.6f, 10},
};

// 8% of full scale, the darkness under which nothing can be made out on a phone in a lit room.
constexpr double kDark = 0.08 * 255;

struct Look {
    double mean = 0;          // brightness (0..255), the mean of the three channels
    double darkShare = 0;     // of the pixels under kDark
    double centre = 0;        // mean brightness of the middle ninth, where the torch points
    double low = 0, high = 0; // the brightness a tenth of the pixels are under, and a tenth over
};

Look look(const PixelImage& img) {
    Look out;
    std::vector<int> count(256, 0);
    double n = 0, dark = 0;
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x) {
            const std::uint8_t* p = img.at(x, y);
            double l = (p[0] + p[1] + p[2]) / 3.0;
            out.mean += l;
            dark += l < kDark ? 1 : 0;
            ++count[std::size_t(l)];
            ++n;
        }
    out.mean /= std::max(n, 1.0);
    out.darkShare = dark / std::max(n, 1.0);
    double seen = 0;
    for (int v = 0; v < 256; ++v) {
        if (seen < n * 0.1 && seen + count[std::size_t(v)] >= n * 0.1) out.low = v;
        if (seen < n * 0.9 && seen + count[std::size_t(v)] >= n * 0.9) out.high = v;
        seen += count[std::size_t(v)];
    }
    return out;
}

struct Size {
    int width, height;
};
void PrintTo(const Size& s, std::ostream* out) {
    *out << s.width << "x" << s.height;
}

// The window's size, and a phone's held sideways.
class HouseLight : public ::testing::TestWithParam<Size> {
protected:
    void open(int width, int height) {
        std::filesystem::path root = defaultAssetsRoot();
        ASSERT_TRUE(std::filesystem::exists(root / "scenes" / "Scene.json"));
        if (!std::getenv("WENDRA_TEST_WINDOW")) setenv("SDL_VIDEODRIVER", "offscreen", 1);
        DesktopApp::Setup setup;
        setup.assets = root;
        setup.sound = false;
        setup.settings = std::make_shared<SettingsStore>();
        DesktopOptions options;
        options.width = width, options.height = height;
        app = std::make_unique<DesktopApp>(options, setup);
        ASSERT_EQ(app->open(), "");
        // Practice: nobody in the house to catch the player on the way round.
        script("pref DiffData 4\nload Scene\nrun 23\nexpect-visible Canvas/OptionButton true\n");
    }
    void script(const std::string& text) {
        std::istringstream in(text);
        std::ostringstream out, err;
        ASSERT_EQ(ScriptRunner(app->world(), out, err).run(in, "tour"), 0) << text << err.str();
    }
    void stepInto(const Stop& s) {
        char text[256];
        std::snprintf(text, sizeof text,
                      "place Player %g %g %g\nset Player.Transform.eulerAngles (0, %g, 0)\nframes 2\n", s.x,
                      s.y, s.z, s.yaw);
        script(text);
    }
    // The 3D picture alone: the play interface is put away while it is drawn.
    PixelImage picture(int level) {
        World& world = app->world();
        world.render().setQualityLevel(level);
        GameObject* canvas = world.findByPath("Canvas");
        if (canvas) canvas->setActive(false);
        app->draw();
        PixelImage img = app->capture();
        if (canvas) canvas->setActive(true);
        return img;
    }
    // The torch put out, but left in its place among the lights: what it adds is then all that
    // differs, and not the lamp that would take its place on the objects it lit.
    void torch(bool on) {
        GameObject* t = app->world().findByPath("Player/CameraShakeAnim/Main Camera/Flashlight");
        ASSERT_TRUE(t);
        Light* light = t->getComponent<Light>();
        ASSERT_TRUE(light);
        if (!on) torchColor = light->color;
        light->color = on ? torchColor : Color{0, 0, 0, 1};
    }
    static std::filesystem::path shots() {
        const Size size = GetParam();
        std::filesystem::path dir = std::filesystem::current_path() / "house-light" /
                                    (std::to_string(size.width) + "x" + std::to_string(size.height));
        std::filesystem::create_directories(dir);
        return dir;
    }
    std::unique_ptr<DesktopApp> app;
    Color torchColor{1, 1, 1, 1};
};

std::string fileName(const std::string& room) {
    std::string out;
    for (char c : room)
        out += c == ' ' ? '-' : c;
    return out + ".png";
}

TEST_P(HouseLight, EveryRoomShowsItsWayAtTheDefaultLevelAndTheTorchAtEveryLevel) {
    open(GetParam().width, GetParam().height);
    constexpr int kLevels = RenderSettings::qualityLevelCount;
    constexpr int kDefault = 1; // what a fresh install plays at (see the graphics setting)
    std::vector<std::string> rooms = {"bedroom"};
    for (const Stop& s : kTour)
        rooms.push_back(s.room);
    // Looked at first, judged after: the table comes out whole, and then what falls short.
    std::string table = "room            ";
    for (int q = 0; q < kLevels; ++q)
        table += "   level " + std::to_string(q) + ": mean dark";
    table += "\n";
    struct Seen {
        std::string room;
        int level;
        Look lit, unlit;
    };
    std::vector<Seen> seen;
    for (std::size_t i = 0; i < rooms.size(); ++i) {
        if (i > 0) stepInto(kTour[i - 1]);
        char cell[64];
        std::snprintf(cell, sizeof cell, "%-16s", rooms[i].c_str());
        table += cell;
        for (int q = 0; q < kLevels; ++q) {
            PixelImage img = picture(q);
            if (q == kDefault) {
                EXPECT_EQ(writePng(shots() / fileName(rooms[i]), img), "");
            }
            torch(false);
            Look unlit = look(picture(q));
            torch(true);
            seen.push_back({rooms[i], q, look(img), unlit});
            std::snprintf(cell, sizeof cell, "   %13.1f %3.0f%%", seen.back().lit.mean,
                          seen.back().lit.darkShare * 100);
            table += cell;
        }
        table += "\n";
    }
    std::printf("at %dx%d\n%s", GetParam().width, GetParam().height, table.c_str());
    for (const Seen& s : seen) {
        if (s.level == kDefault) {
            EXPECT_GE(s.lit.mean, 25) << s.room << ": too dark to play at the default level";
            EXPECT_LE(s.lit.darkShare, 0.5) << s.room << ": most of it black at the default level";
            // Still a dark house: pools of light with the dark between them, not rooms lit
            // evenly to their corners.
            EXPECT_LE(s.lit.mean, 90) << s.room << ": lit like a shop at the default level";
            EXPECT_LE(s.lit.low, 0.12 * 255)
                << s.room << ": no dark left at the default level, its darkest tenth over " << s.lit.low;
        }
        // The torch is the player's own light, at every level: put out, the picture changes.
        // How much depends on the lamps around; that it shows where it points is the window
        // tests' (Window.AtEveryLevelTheTorchLightsWhatItPointsAt).
        EXPECT_GT(s.lit.mean, s.unlit.mean + 0.1)
            << s.room << " at level " << s.level << ": the torch lights nothing (" << s.lit.mean
            << " with it, " << s.unlit.mean << " without)";
    }
}

TEST_P(HouseLight, WendraStandsOutOfTheDarkHallByHerOwnGlow) {
    // Down the hall from its foot, where the player first meets her, to one side of where the
    // torch points and with the torch put out: her own pale face and glowing eyes show her. A lamp
    // of hers would not: seven metres off, the lights nearer the eye take every place an object
    // has for them at this level.
    open(GetParam().width, GetParam().height);
    script("enable @EnemyAIWendra off\nenable WendraParent.NavAgent off\nplace Player 7.8 1.46 0.8\nset "
           "Player.Transform.eulerAngles (0, 5, 0)\n"
           "place WendraParent 10.3 0 7.6\nface WendraParent Player\nplay WendraParent/animationHolder idle\n"
           "frames 2\n");
    GameObject* wendra = app->world().findByPath("WendraParent");
    ASSERT_TRUE(wendra);
    // Practice puts her figure away as the house starts; here she is the point of the picture.
    GameObject* figure = app->world().findByPath("WendraParent/animationHolder/WendraBody");
    ASSERT_TRUE(figure);
    figure->setActive(true);
    torch(false);
    PixelImage with = picture(1);
    wendra->setActive(false);
    PixelImage without = picture(1);
    wendra->setActive(true);
    torch(true);
    EXPECT_EQ(writePng(shots() / "wendra-in-the-hall.png", with), "");
    const double pixels = double(with.width) * with.height;
    int brighter = 0, glowing = 0;
    for (int y = 0; y < with.height; ++y)
        for (int x = 0; x < with.width; ++x) {
            const std::uint8_t *a = with.at(x, y), *b = without.at(x, y);
            const double la = (a[0] + a[1] + a[2]) / 3.0, lb = (b[0] + b[1] + b[2]) / 3.0;
            brighter += la > lb + 40 ? 1 : 0;
            glowing += la > 235 && la > lb + 100 ? 1 : 0;
        }
    std::printf("wendra at %dx%d: %d pixels lighter, %d glowing\n", with.width, with.height, brighter,
                glowing);
    // Her face, hands and apron, lighter than the hall behind them by a sixth of the scale, and
    // her eyes near white.
    EXPECT_GT(brighter, pixels * 1e-3) << "her face and hands are lost in the dark";
    EXPECT_GT(glowing, pixels * 2e-5) << "her eyes do not glow";
}

INSTANTIATE_TEST_SUITE_P(Desktop, HouseLight, ::testing::Values(Size{1280, 720}, Size{800, 450}),
                         [](const ::testing::TestParamInfo<Size>& i) {
                             return "At" + std::to_string(i.param.width) + "x" +
                                    std::to_string(i.param.height);
                         });

} // namespace
} // namespace wendra
