#pragma once
// The one exception type of the physics library. Every message starts with "physics:" and names the
// call and the value at fault, so a scene fault reads well in a log. A call that throws has changed
// nothing.
#include <stdexcept>
#include <string>

namespace wendra::physics {

class PhysicsError : public std::runtime_error {
public:
    explicit PhysicsError(const std::string& message) : std::runtime_error("physics: " + message) {}
};

} // namespace wendra::physics
