#pragma once
// The menu's information button: the studio's information page, in the system browser.
#include "platform/core/Component.h"
#include "platform/ui/Button.h"

namespace wendra {

class clickMoreInfo : public Component {
    WENDRA_COMPONENT(clickMoreInfo)
public:
    void describe(Fields& f) override;
    void start() override;

    Ref<Button> btn1;

    void TaskOnClick();

    static constexpr const char* kPageKey = "infoUrl"; // in assets/config.json
};

} // namespace wendra
