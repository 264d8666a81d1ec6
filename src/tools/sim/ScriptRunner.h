#pragma once
// Runs the scenario language against a world: the test backbone, a developer console and a
// replay tool. Exit codes: 0 all good, 1 an expect failed, 2 a script error, 3 a scene fault,
// 4 a fault in game code (an exception out of the loop).
#include <iosfwd>
#include <string>

namespace wendra {

class World;

class ScriptRunner {
public:
    ScriptRunner(World& world, std::ostream& out, std::ostream& err);
    int run(std::istream& script, const std::string& scriptName);
    void setTrace(bool on) { trace_ = on; }
    double frameTime = 1.0 / 60;

private:
    struct Impl;
    World& world_;
    std::ostream& out_;
    std::ostream& err_;
    bool trace_ = false;
};

} // namespace wendra
