/*
 * Both operations hand the panel and the menu buttons to app::answerConsent and differ only in the
 * flag, so storing and closing happen in one place.
 */
#include "app/CheckingGDPR.h"

#include "app/Consent.h"
#include "platform/core/Registry.h"

namespace wendra {

WENDRA_REGISTER_COMPONENT(CheckingGDPR);

void CheckingGDPR::describe(Fields& f) {
    WENDRA_FIELDS(f, GDPRmenu, menuButtons);
    WENDRA_OPS(f, AcceptGdprButton, RejectGdprButton);
}

void CheckingGDPR::AcceptGdprButton() {
    app::answerConsent(*this, GDPRmenu, menuButtons, true);
}

void CheckingGDPR::RejectGdprButton() {
    app::answerConsent(*this, GDPRmenu, menuButtons, false);
}

} // namespace wendra
