/*
 * Keeps the single process-wide table of component types, filled through add and read by name
 * through find and names.
 */
#include "platform/core/Registry.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace wendra {

ComponentRegistry& ComponentRegistry::instance() {
    // Built on first use, so static initializers in any source file can register before main.
    static ComponentRegistry registry;
    return registry;
}

bool ComponentRegistry::add(ComponentInfo info) {
    if (types_.count(info.name)) {
        // Two types under one name would make scenes ambiguous; this is a build fault.
        std::fprintf(stderr, "wendra: component type %s registered twice\n", info.name.c_str());
        std::abort();
    }
    // Copied first, because info itself is moved into the table.
    std::string name = info.name;
    types_.emplace(std::move(name), std::move(info));
    return true;
}

const ComponentInfo* ComponentRegistry::find(std::string_view name) const {
    auto it = types_.find(std::string(name));
    // The pointer stays valid as more types are added, since rehashing does not move the map's
    // elements.
    return it == types_.end() ? nullptr : &it->second;
}

std::vector<std::string> ComponentRegistry::names() const {
    std::vector<std::string> out;
    for (auto& [k, v] : types_)
        out.push_back(k);
    // The map's own order is unspecified.
    std::sort(out.begin(), out.end());
    return out;
}

} // namespace wendra
