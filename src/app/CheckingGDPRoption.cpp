/*
 * Goes through the same app::answerConsent as CheckingGDPR, so an answer given here replaces the
 * stored one and is sent to the advertising service again.
 */
#include "app/CheckingGDPRoption.h"

#include "app/Consent.h"
#include "platform/core/Registry.h"

namespace wendra {

WENDRA_REGISTER_COMPONENT(CheckingGDPRoption);

void CheckingGDPRoption::describe(Fields& f) {
    WENDRA_FIELDS(f, GDPRmenu, menuButtons);
    WENDRA_OPS(f, AcceptGdprButton, RejectGdprButton);
}

void CheckingGDPRoption::AcceptGdprButton() {
    app::answerConsent(*this, GDPRmenu, menuButtons, true);
}

void CheckingGDPRoption::RejectGdprButton() {
    app::answerConsent(*this, GDPRmenu, menuButtons, false);
}

} // namespace wendra
