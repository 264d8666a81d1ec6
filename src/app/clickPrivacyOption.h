#pragma once
// The menu's privacy button: brings the consent question back so it can be answered again.
#include "platform/core/Component.h"
#include "platform/ui/Button.h"

namespace wendra {

class clickPrivacyOption : public Component {
    WENDRA_COMPONENT(clickPrivacyOption)
public:
    void describe(Fields& f) override;
    void start() override;

    Ref<GameObject> GDPRmenu;
    Ref<GameObject> menuButtons;
    Ref<Button> btn1;

    void TaskOnClick();
};

} // namespace wendra
