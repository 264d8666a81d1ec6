// Every screen of the game at every screen size it must serve, from a small phone to a long one:
// laid out as the window lays it out, measured with the window's own font, nothing that is meant
// to be seen may leave the screen, stick out of the panel or button it is on, spill out of its
// box, or overlap another that it is not part of. A failure names the screen, the size and the
// elements. Headless: the rectangles and text layouts are the ones the window draws from.
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/World.h"
#include "platform/desktop/FontMetrics.h"
#include "platform/desktop/UiScene.h"
#include "platform/settings/SettingsStore.h"
#include "platform/system/Application.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScreenTexture.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiSystem.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace wendra {
namespace {

constexpr double kFrame = 1.0 / 60;
// Half a pixel either way is rounding, not a fault.
constexpr float kSlack = 0.5f;
// Two controls closer than this read as one: their edges touch.
constexpr float kControlGap = 2;

struct ScreenSize {
    int width, height;
};
const ScreenSize kSizes[] = {{480, 270}, {800, 450}, {1280, 720}, {1920, 1080}, {2400, 1080}};

using Step = std::function<void(World&)>;

struct Screen {
    std::string name;
    DeviceKind device;
    Step reach;                                      // from a fresh world to the screen
    std::vector<std::pair<std::string, Step>> views; // states of it each looked at in turn
};

GameObject& at(World& w, const std::string& path) {
    GameObject* o = w.findByPath(path);
    if (!o) throw std::runtime_error("no " + path + " in " + w.scenes().currentName());
    return *o;
}

void tap(World& w, const std::string& path) {
    Button* b = at(w, path).getComponent<Button>();
    if (!b || !b->playerTap()) throw std::runtime_error(path + " cannot be tapped");
    w.runFrames(6, kFrame);
}

void show(World& w, const std::string& path, bool on = true) {
    at(w, path).setActive(on);
}

void menu(World& w) {
    w.settings().setInt("GDPRoption", 1);
    w.scenes().loadSceneNow("Menu");
    w.runSeconds(0.5, kFrame);
}

void optionPanel(World& w) {
    menu(w);
    tap(w, "Canvas/MenuButtons/PlayButton");
}

// On the way into the house, from the panel.
void loading(World& w) {
    optionPanel(w);
    show(w, "Canvas/LoadingScreen");
    w.runFrames(1, kFrame);
}

// The panel with the most it can show at once: the nightmare warning and the heaviest quality's
// warning, with each difficulty's description in turn.
void optionPanelInFull(World& w) {
    optionPanel(w);
    at(w, "Canvas/DifficultyPanel/NightmareToggle").getComponent<Toggle>()->playerToggle(true);
    at(w, "Canvas/DifficultyPanel/GraphicsDropdown").getComponent<Dropdown>()->playerChoose(2);
    w.runFrames(6, kFrame);
    for (const char* shown : {"NightmareWarning", "HighQualityWarning"})
        if (!at(w, std::string("Canvas/DifficultyPanel/") + shown).activeInHierarchy())
            throw std::runtime_error(std::string("the option panel does not show its ") + shown);
}

std::vector<std::pair<std::string, Step>> eachDifficulty() {
    std::vector<std::pair<std::string, Step>> views;
    const std::vector<std::string> names{"Extreme", "Hard", "Normal", "Easy", "Practice"};
    for (std::size_t i = 0; i < names.size(); ++i)
        views.push_back({names[i], [i](World& w) {
                             at(w, "Canvas/DifficultyPanel/DifficultyDropdown")
                                 .getComponent<Dropdown>()
                                 ->playerChoose(int(i));
                             w.runFrames(2, kFrame);
                         }});
    return views;
}

void house(World& w) {
    w.settings().setInt("GDPRoption", 1);
    w.scenes().loadSceneNow("Scene");
    // The opening hands the controls over by then.
    w.runSeconds(25, kFrame);
}

// Everything of play that can be on screen together: what the hand and the door show when
// looked at, the crouch, the drop, a weapon's and the spray's buttons, a bed's hide button and
// Wendra's message. Shotgun and crossbow share a place, as do spray and remote, and the beds.
void houseWithEveryControl(World& w) {
    house(w);
    for (const char* p : {"Canvas/CrouchButtonParent", "Canvas/pickUpButton", "Canvas/openDoorButton",
                          "Canvas/dropObjectButton", "Canvas/mittenRing", "Canvas/DiffButtons/shootButton",
                          "Canvas/DiffButtons/sprayButton", "Canvas/AllBedButtons/bedButton1",
                          "Canvas/Messages/WendraMessage"})
        show(w, p);
    w.runFrames(2, kFrame);
}

// One of the texts under `folder` at a time, each with every control of play around it.
std::vector<std::pair<std::string, Step>> eachHint(const std::vector<std::string>& names,
                                                   const std::string& folder) {
    std::vector<std::pair<std::string, Step>> views;
    for (const std::string& n : names)
        views.push_back({n, [n, names, folder](World& w) {
                             for (const std::string& other : names)
                                 show(w, folder + "/" + other, other == n);
                         }});
    return views;
}

std::vector<std::string> childNames(const std::string& folder) {
    // Read from the scene itself so that texts added later are looked at too.
    World w;
    w.makeCurrent();
    w.setSettings(std::make_shared<SettingsStore>());
    w.scenes().loadSceneNow("Scene");
    std::vector<std::string> out;
    for (Transform* t : at(w, folder).transform().children())
        out.push_back(t->gameObject().name());
    return out;
}

std::vector<std::pair<std::string, Step>> eachDayTitle() {
    std::vector<std::pair<std::string, Step>> views;
    for (const std::string& title : childNames("Canvas/DayTitles"))
        views.push_back({title, [title](World& w) {
                             // Shown as a day begins: its picture faded in and its words with it.
                             for (Transform* t : at(w, "Canvas/DayTitles").transform().children())
                                 t->gameObject().setActive(t->gameObject().name() == title);
                             GameObject& holder = at(w, "Canvas/DayTitles/" + title);
                             for (Image* i : holder.getComponentsInChildren<Image>()) {
                                 i->color.a = 1;
                                 i->stopFade();
                             }
                             for (Text* t : holder.getComponentsInChildren<Text>())
                                 t->color.a = 1;
                         }});
    return views;
}

std::vector<Screen> screens() {
    const auto need = childNames("Canvas/Hints/NeedTexts"), names = childNames("Canvas/Hints/NameTexts");
    std::vector<Screen> out = {
        {"Splash",
         DeviceKind::Phone,
         [](World& w) {
             w.scenes().loadSceneNow("Splash");
             w.runSeconds(1, kFrame);
         },
         {}},
        {"WayOut",
         DeviceKind::Phone,
         [](World& w) {
             w.scenes().loadSceneNow("EndScene");
             w.runSeconds(1, kFrame);
         },
         {}},
        {"Consent",
         DeviceKind::Phone,
         [](World& w) {
             w.scenes().loadSceneNow("Menu");
             w.runSeconds(0.5, kFrame);
         },
         {}},
        {"MainMenu", DeviceKind::Phone, menu, {}},
        {"Options", DeviceKind::Phone, optionPanel, {}},
        {"OptionsInFull", DeviceKind::Phone, optionPanelInFull, eachDifficulty()},
        {"OptionsInFullOnADesktop", DeviceKind::Desktop, optionPanelInFull, eachDifficulty()},
        {"Loading", DeviceKind::Phone, loading, {}},
        {"Play", DeviceKind::Phone, house, {}},
        {"PlayWithEveryControl", DeviceKind::Phone, houseWithEveryControl, {}},
        // The second morning's warning where the Practice message is the first morning's.
        {"SecondMorning",
         DeviceKind::Phone,
         [](World& w) {
             houseWithEveryControl(w);
             show(w, "Canvas/Messages/WendraMessage", false);
             show(w, "Canvas/Messages/haveToLeaveText");
             w.runFrames(2, kFrame);
         },
         {}},
        // The first hint, on the way from the bed to the bedroom's door, with the practice's message.
        {"FirstHint",
         DeviceKind::Phone,
         [](World& w) {
             houseWithEveryControl(w);
             show(w, "Canvas/Messages/needToGetOutText");
             w.runFrames(2, kFrame);
         },
         {}},
        // Seated in the car: the way out, the key and the pedals in place of the controls of play.
        {"InTheCar",
         DeviceKind::Phone,
         [](World& w) {
             house(w);
             // Away from the bed the player gets up beside.
             for (const char* p :
                  {"Canvas/JoystickParent", "Canvas/CrouchButtonParent", "Canvas/AllBedButtons/bedButton1"})
                 show(w, p, false);
             for (const char* p : {"Canvas/AllBedButtons/carButton", "Canvas/CarControls",
                                   "Canvas/CarControls/forwardButton", "Canvas/CarControls/reverseButton"})
                 show(w, p);
             w.runFrames(2, kFrame);
         },
         {}},
        {"PlayWithNeedHints", DeviceKind::Phone, houseWithEveryControl,
         eachHint(need, "Canvas/Hints/NeedTexts")},
        {"PlayWithNameHints", DeviceKind::Phone, houseWithEveryControl,
         eachHint(names, "Canvas/Hints/NameTexts")},
        {"Pause",
         DeviceKind::Phone,
         [](World& w) {
             house(w);
             tap(w, "Canvas/OptionButton");
         },
         {}},
        {"DayTitles", DeviceKind::Phone,
         [](World& w) {
             w.scenes().loadSceneNow("Scene");
             w.runFrames(2, kFrame);
         },
         eachDayTitle()},
    };
    return out;
}

// ---------------------------------------------------------------- the checks

Rect grown(const Rect& r, float by) {
    return {r.x - by, r.y - by, r.width + 2 * by, r.height + 2 * by};
}
bool inside(const Rect& inner, const Rect& outer) {
    return inner.x >= outer.x - kSlack && inner.y >= outer.y - kSlack &&
           inner.x + inner.width <= outer.x + outer.width + kSlack &&
           inner.y + inner.height <= outer.y + outer.height + kSlack;
}
bool overlap(const Rect& a, const Rect& b) {
    return a.x < b.x + b.width - kSlack && b.x < a.x + a.width - kSlack && a.y < b.y + b.height - kSlack &&
           b.y < a.y + a.height - kSlack;
}
std::string str(const Rect& r) {
    std::ostringstream o;
    o << "(" << r.x << ", " << r.y << " " << r.width << "x" << r.height << ")";
    return o.str();
}
bool isAncestor(const GameObject* above, const GameObject* o) {
    for (const Transform* t = o->transform().parent(); t; t = t->parent())
        if (&t->gameObject() == above) return true;
    return false;
}

struct Item {
    enum Kind { Control, Words, Picture, Slider, Legacy } kind;
    std::string name;
    Rect rect;
    const GameObject* object = nullptr; // null for a slider
    const GameObject* group = nullptr;  // what it is one part of: its control, or the stick
    bool backdrop = false;              // a picture over the whole screen: what everything sits on
    bool opaque = false;                // and nothing under it shows through
    int layer = 0;                      // how many backdrops are under it
};

class LayoutCheck {
public:
    LayoutCheck(World& w, FontMetrics& font, std::string where)
        : w_(w), font_(font), where_(std::move(where)), width_(float(w.ui().screenWidth)),
          height_(float(w.ui().screenHeight)) {}

    std::vector<std::string> run() {
        gather();
        layers();
        for (const Item& i : items_)
            if (!i.backdrop && !inside(i.rect, {0, 0, width_, height_}))
                fault(i.name + " leaves the screen at " + str(i.rect));
        for (const Item& i : items_)
            if (const Item* holder = holderOf(i); holder && !inside(i.rect, holder->rect))
                fault(i.name + " sticks out of " + holder->name + ": " + str(i.rect) + " on " +
                      str(holder->rect));
        for (std::size_t a = 0; a < items_.size(); ++a)
            for (std::size_t b = a + 1; b < items_.size(); ++b)
                pair(items_[a], items_[b]);
        return std::move(faults_);
    }

private:
    void fault(const std::string& what) { faults_.push_back(where_ + ": " + what); }

    void gather() {
        elements_ = UiScene::collect(w_);
        // In the order they are drawn: the legacy textures under the canvas, the sliders over it.
        for (GameObject* o : w_.allObjects())
            if (auto* s = o->getComponent<ScreenTexture>();
                s && s->isActiveAndEnabled() && !o->isTemplate() && s->color.a > 0.01f) {
                const Transform* parent = o->transform().parent();
                items_.push_back(
                    {Item::Legacy, objectPath(o), s->screenRect(), o, parent ? &parent->gameObject() : o});
            }
        for (const UiElement& e : elements_) {
            const std::string path = objectPath(e.object);
            if (e.object == e.control) items_.push_back({Item::Control, path, e.rect, e.object, e.object});
            if (e.dropdown) dropdown(e, path);
            if (e.text) words(e, path);
            if (e.image && e.object != e.control && !e.control && e.image->alpha() > 0.01f &&
                e.image->fillAmount > 0) {
                bool whole = inside({0, 0, width_, height_}, e.rect);
                items_.push_back({Item::Picture, path, e.rect, e.object, e.object, whole,
                                  whole && e.image->alpha() >= 0.999f});
            }
        }
        for (auto& [path, s] : w_.ui().drawnSliders)
            if (s.frame + 1 >= w_.time().frameCount)
                items_.push_back(
                    {Item::Slider, path + " (slider)", UiScene::guiToScreen(s.rect, int(height_))});
    }

    // A picture over the whole screen begins a screen of its own over what is under it, as the
    // pause menu's veil over play: what is under it is not checked against what is over it, and
    // what an opaque one hides is not checked at all.
    void layers() {
        int layer = 0;
        std::size_t hiddenBefore = 0;
        for (std::size_t i = 0; i < items_.size(); ++i) {
            if (items_[i].backdrop) {
                ++layer;
                if (items_[i].opaque) hiddenBefore = i;
            }
            items_[i].layer = layer;
        }
        items_.erase(items_.begin(), items_.begin() + std::ptrdiff_t(hiddenBefore));
    }

    void words(const UiElement& e, const std::string& path) {
        if (e.text->text.empty()) return;
        Rect box = UiScene::textBox(e, elements_);
        TextBlock block = layoutText(e.text->text, {box.width, box.height}, styleOf(*e.text, e.scale), font_);
        const std::string name = path + " (\"" + e.text->text.substr(0, 40) + "\")";
        if (!block.fits)
            fault(name + " does not fit its box: " + std::to_string(int(block.size.x)) + "x" +
                  std::to_string(int(block.size.y)) + " at " + std::to_string(block.pixelSize) + " px in " +
                  str(box));
        if (e.text->alpha() <= 0.01f) return;
        Rect ink = placeText(box, block.size, e.text->alignment);
        items_.push_back({Item::Words, name, ink, e.object, e.control ? e.control : e.object});
    }

    void dropdown(const UiElement& e, const std::string& path) {
        const auto& options = e.dropdown->options;
        auto entries = UiScene::dropdownEntries(e.rect, int(options.size()), int(height_));
        for (std::size_t i = 0; i < options.size(); ++i) {
            for (Rect box :
                 {UiScene::dropdownTextBox(e.rect, true), UiScene::dropdownTextBox(entries[i], false)})
                if (!layoutText(options[i], {box.width, box.height}, UiScene::dropdownTextStyle(e.rect),
                                font_)
                         .fits)
                    fault(path + " entry \"" + options[i] + "\" does not fit " + str(box));
            if (!inside(entries[i], {0, 0, width_, height_}))
                fault(path + " open list entry \"" + options[i] + "\" leaves the screen at " +
                      str(entries[i]));
        }
    }

    // The nearest panel or control above an item, which it must lie on.
    const Item* holderOf(const Item& i) const {
        if (!i.object) return nullptr;
        const Item* best = nullptr;
        for (const Item& h : items_) {
            if (h.backdrop || !h.object || h.object == i.object) continue;
            if (h.kind != Item::Control && h.kind != Item::Picture) continue;
            if (!isAncestor(h.object, i.object)) continue;
            if (!best || isAncestor(best->object, h.object)) best = &h;
        }
        return best;
    }

    void pair(const Item& a, const Item& b) {
        if (a.backdrop || b.backdrop || a.layer != b.layer) return;
        if (a.object && b.object && (isAncestor(a.object, b.object) || isAncestor(b.object, a.object)))
            return;
        if (a.group && a.group == b.group) return;
        // A picture behind words or a mark of its own, side by side in one group: the title's
        // smear and its words, the aiming ring and its dot.
        auto behind = [](const Item& p, const Item& q) {
            return p.kind == Item::Picture && q.kind != Item::Control && q.kind != Item::Slider && p.object &&
                   q.object && p.object->transform().parent() == q.object->transform().parent() &&
                   inside(q.rect, p.rect);
        };
        if (behind(a, b) || behind(b, a)) return;
        const bool controls = (a.kind == Item::Control || a.kind == Item::Slider || a.kind == Item::Legacy) &&
                              (b.kind == Item::Control || b.kind == Item::Slider || b.kind == Item::Legacy);
        if (controls ? overlap(grown(a.rect, kControlGap / 2), grown(b.rect, kControlGap / 2))
                     : overlap(a.rect, b.rect))
            fault(a.name + " " + str(a.rect) + " and " + b.name + " " + str(b.rect) +
                  (controls ? " touch" : " overlap"));
    }

    World& w_;
    FontMetrics& font_;
    std::string where_;
    float width_, height_;
    std::vector<UiElement> elements_;
    std::vector<Item> items_;
    std::vector<std::string> faults_;
};

// ---------------------------------------------------------------- the cases

struct Case {
    std::size_t screen;
    ScreenSize size;
};
// Named as the case's own name says, so that a test's listed name is the same on every build.
void PrintTo(const Case& c, std::ostream* os) {
    *os << c.size.width << "x" << c.size.height;
}

const std::vector<Screen>& allScreens() {
    static const std::vector<Screen> s = screens();
    return s;
}

std::vector<Case> allCases() {
    std::vector<Case> out;
    for (std::size_t i = 0; i < allScreens().size(); ++i)
        for (ScreenSize s : kSizes)
            out.push_back({i, s});
    return out;
}

class ScreenLayout : public ::testing::TestWithParam<Case> {
protected:
    static void SetUpTestSuite() {
        font_ = new FontMetrics();
        fontError_ = font_->open();
    }
    static void TearDownTestSuite() {
        delete font_;
        font_ = nullptr;
    }
    static inline FontMetrics* font_ = nullptr;
    static inline std::string fontError_;
};

TEST_P(ScreenLayout, NothingLeavesTheScreenSpillsOrOverlaps) {
    ASSERT_EQ(fontError_, "") << "the interface's font is needed to lay texts out";
    const Screen& screen = allScreens()[GetParam().screen];
    const ScreenSize size = GetParam().size;
    World world;
    world.makeCurrent();
    world.setSettings(std::make_shared<SettingsStore>());
    world.app().device = screen.device;
    world.ui().screenWidth = size.width;
    world.ui().screenHeight = size.height;
    screen.reach(world);
    const std::string where =
        screen.name + " at " + std::to_string(size.width) + "x" + std::to_string(size.height);
    std::vector<std::string> faults;
    if (screen.views.empty()) {
        faults = LayoutCheck(world, *font_, where).run();
    } else {
        for (const auto& [view, step] : screen.views) {
            step(world);
            world.runFrames(1, kFrame);
            for (std::string& f : LayoutCheck(world, *font_, where + " (" + view + ")").run())
                faults.push_back(std::move(f));
        }
    }
    std::string all;
    for (const std::string& f : faults)
        all += "\n  " + f;
    EXPECT_TRUE(faults.empty()) << faults.size() << " layout faults:" << all;
}

INSTANTIATE_TEST_SUITE_P(EveryScreen, ScreenLayout, ::testing::ValuesIn(allCases()),
                         [](const ::testing::TestParamInfo<Case>& i) {
                             return allScreens()[i.param.screen].name + "_" +
                                    std::to_string(i.param.size.width) + "x" +
                                    std::to_string(i.param.size.height);
                         });

TEST(ScreenLayoutOnDevices, ThePhonesWarningsAreDrawnOnPhonesOnly) {
    for (DeviceKind device : {DeviceKind::Phone, DeviceKind::Tablet, DeviceKind::Desktop}) {
        World world;
        world.makeCurrent();
        world.setSettings(std::make_shared<SettingsStore>());
        world.app().device = device;
        optionPanelInFull(world);
        auto elements = UiScene::collect(world);
        const bool drawn =
            UiScene::find(elements, world.findByPath("Canvas/DifficultyPanel/HighQualityWarning")) != nullptr;
        EXPECT_EQ(drawn, device != DeviceKind::Desktop) << enumName(device);
        EXPECT_TRUE(UiScene::find(elements, world.findByPath("Canvas/DifficultyPanel/NightmareWarning")))
            << "a warning for every device stays, on a " << enumName(device);
    }
}

} // namespace
} // namespace wendra
