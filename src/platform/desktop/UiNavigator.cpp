/*
 * Picks which control takes the focus next, working only on rectangles and answering with indices
 * into the caller's list. The directional move scores the distance between centres, while the Tab
 * move walks a sorted list of indices. Both fall back on that sorted order when the current index
 * is not in the list, and no state is kept between calls.
 */
#include "platform/desktop/UiNavigator.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace wendra {

namespace {

Vec2 centre(const Rect& r) {
    return {r.x + r.width * 0.5f, r.y + r.height * 0.5f};
}

std::vector<int> readingOrder(const std::vector<Rect>& targets) {
    std::vector<int> order(targets.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        Vec2 ca = centre(targets[std::size_t(a)]), cb = centre(targets[std::size_t(b)]);
        // Rows first (screen y grows upward, so higher rows come first), then left to right.
        if (std::fabs(ca.y - cb.y) > 4) return ca.y > cb.y;
        return ca.x < cb.x;
    });
    return order;
}

} // namespace

int UiNavigator::step(const std::vector<Rect>& targets, int from, Vec2 direction) {
    if (targets.empty()) return -1;
    if (from < 0 || from >= int(targets.size())) return readingOrder(targets).front();
    Vec2 d = glm::normalize(direction);
    Vec2 p = centre(targets[std::size_t(from)]);
    int best = from;
    float bestScore = 1e30f;
    for (std::size_t i = 0; i < targets.size(); ++i) {
        if (int(i) == from) continue;
        Vec2 off = centre(targets[i]) - p;
        float along = glm::dot(off, d);
        // Centres level with this one or behind it are passed over; if none remains, best still
        // holds from.
        if (along <= 1) continue;
        float across = std::fabs(off.x * d.y - off.y * d.x);
        // Sideways distance counts double: a control 100 ahead and 10 aside scores 120 and beats
        // one 60 ahead and 40 aside, at 140.
        float score = along + across * 2;
        if (score < bestScore) {
            bestScore = score;
            best = int(i);
        }
    }
    return best;
}

int UiNavigator::next(const std::vector<Rect>& targets, int from, bool backwards) {
    if (targets.empty()) return -1;
    std::vector<int> order = readingOrder(targets);
    auto it = std::find(order.begin(), order.end(), from);
    if (it == order.end()) return backwards ? order.back() : order.front();
    std::ptrdiff_t i = it - order.begin();
    std::ptrdiff_t n = std::ptrdiff_t(order.size());
    // Adding n keeps the index from going negative: with three controls, stepping back from 0
    // gives -1, then 2.
    return order[std::size_t(((i + (backwards ? -1 : 1)) % n + n) % n)];
}

} // namespace wendra
