/*
 * Checks which source of the settings path wins and which values are passed over. Each PathCase
 * carries its own variables, which fakeEnvironment wraps as the lookup that resolveSettingsPath
 * asks, so the outcome does not depend on the machine. Only the last test reads the process's real
 * environment.
 */
#include "platform/settings/SettingsPath.h"

#include <gtest/gtest.h>
#include <map>
#include <stdexcept>

namespace wendra {
namespace {

EnvironmentLookup fakeEnvironment(std::map<std::string, std::string> vars) {
    // The lookup owns the map, so it stays valid after this function returns. A missing name gives
    // nullopt and a variable set to "" gives an empty string, which lets a case tell the two
    // apart.
    return [vars = std::move(vars)](std::string_view name) -> std::optional<std::string> {
        const auto it = vars.find(std::string(name));
        if (it == vars.end()) return std::nullopt;
        return it->second;
    };
}

struct PathCase {
    const char* name;
    std::map<std::string, std::string> env;
    std::optional<std::string> flag;
    // Empty when no source should yield a path.
    std::optional<std::string> expected;
};

// The case's name is what it prints as, so CTest lists it by that name rather than by its bytes,
// which hold addresses and would rename it on every build.
void PrintTo(const PathCase& c, std::ostream* os) {
    *os << c.name;
}

class SettingsPathResolution : public ::testing::TestWithParam<PathCase> {};

TEST_P(SettingsPathResolution, PicksTheFirstUsableSource) {
    const auto& c = GetParam();
    // The view points into the parameter's own string, which lives as long as the test runs.
    const auto flag = c.flag ? std::optional<std::string_view>(*c.flag) : std::nullopt;
    const auto resolved = resolveSettingsPath(flag, fakeEnvironment(c.env));
    if (c.expected) {
        ASSERT_TRUE(resolved.has_value());
        EXPECT_EQ(resolved->string(), *c.expected);
    } else {
        // The message is evaluated only when the check fails, that is, when there is a path to
        // dereference.
        EXPECT_FALSE(resolved.has_value()) << resolved->string();
    }
}

const std::map<std::string, std::string> kAll = {
    {"WENDRA_SETTINGS", "/env/s.txt"}, {"XDG_CONFIG_HOME", "/xdg"}, {"HOME", "/home/p"}};

// A flag or expected value of {} is an empty optional. A relative path is kept as given when it
// comes from the flag, but a relative XDG_CONFIG_HOME such as "cfg" is skipped and HOME decides.
INSTANTIATE_TEST_SUITE_P(
    Sources, SettingsPathResolution,
    ::testing::Values(
        PathCase{"EnvironmentBeatsFlag", kAll, "/flag/s.txt", "/env/s.txt"},
        PathCase{
            "FlagBeatsXdg", {{"XDG_CONFIG_HOME", "/xdg"}, {"HOME", "/home/p"}}, "rel/s.txt", "rel/s.txt"},
        PathCase{"XdgBeatsHome",
                 {{"XDG_CONFIG_HOME", "/xdg"}, {"HOME", "/home/p"}},
                 {},
                 "/xdg/wendra/settings.txt"},
        PathCase{"HomeFallback", {{"HOME", "/home/p"}}, {}, "/home/p/.config/wendra/settings.txt"},
        PathCase{"EmptyVariablesCountAsUnset",
                 {{"WENDRA_SETTINGS", ""}, {"XDG_CONFIG_HOME", ""}, {"HOME", "/home/p"}},
                 {},
                 "/home/p/.config/wendra/settings.txt"},
        PathCase{"RelativeXdgIgnored",
                 {{"XDG_CONFIG_HOME", "cfg"}, {"HOME", "/home/p"}},
                 {},
                 "/home/p/.config/wendra/settings.txt"},
        PathCase{"NothingKnown", {}, {}, {}}));

// kAll names a path that beats any flag, and the empty flag still throws, so it is checked even
// where it would lose.
TEST(SettingsPath, EmptyFlagIsAnError) {
    EXPECT_THROW(resolveSettingsPath(std::string_view(""), fakeEnvironment(kAll)), std::invalid_argument);
}

// One name is set with overwriting on and the other is removed first, so values inherited by the
// process cannot change the result.
TEST(SettingsPath, ProcessEnvironmentReadsRealVariables) {
    ::setenv("WENDRA_SETTINGS_TEST_PROBE", "probe-value", 1);
    ::unsetenv("WENDRA_SETTINGS_TEST_ABSENT");
    const auto env = processEnvironment();
    EXPECT_EQ(env("WENDRA_SETTINGS_TEST_PROBE"), std::optional<std::string>("probe-value"));
    EXPECT_EQ(env("WENDRA_SETTINGS_TEST_ABSENT"), std::nullopt);
    ::unsetenv("WENDRA_SETTINGS_TEST_PROBE");
}

} // namespace
} // namespace wendra
