#pragma once
// The books found so far, out of the eight, on the interface; the eighth puts up the sign that
// says all are found.
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"

namespace wendra {

class TextInactivate;

class CountBooks : public Component {
    WENDRA_COMPONENT(CountBooks)
public:
    void describe(Fields& f) override;
    void update(float dt) override;

    int books = 0;
    Ref<Text> bookText;
    bool findAllBooks = false;
    Ref<TextInactivate> allaBooksSkylt; // the sign, sinking once it is up

    static constexpr int kBooks = 8;

    void countUpBooks();
};

} // namespace wendra
