#pragma once
// The one exception type of the navigation library. Every message starts with "navigation:" and
// names the call and the value at fault, so a scene fault reads well in a log.
#include <stdexcept>
#include <string>

namespace wendra::nav {

class NavError : public std::runtime_error {
public:
    explicit NavError(const std::string& message) : std::runtime_error("navigation: " + message) {}
};

} // namespace wendra::nav
