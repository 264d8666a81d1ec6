/*
 * Holds a key count that the two counting methods raise and lower by one, and update copies it to
 * the text each frame.
 */
#include "house/CountKeys.h"

#include "platform/core/Registry.h"

#include <string>

namespace wendra {

WENDRA_REGISTER_COMPONENT(CountKeys);

void CountKeys::describe(Fields& f) {
    WENDRA_FIELDS(f, keys, keyCounterParent);
    WENDRA_OPS(f, countUpkeys, countDownkeys);
}

void CountKeys::update(float) {
    keyCounterParent->text = std::to_string(keys);
}

void CountKeys::countUpkeys() {
    ++keys;
}

void CountKeys::countDownkeys() {
    --keys;
}

} // namespace wendra
