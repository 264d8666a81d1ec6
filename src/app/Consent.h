#pragma once
// The player's answer to the consent question, shared by the consent panels. Either answer
// closes the question for good; only an acceptance lets the advertising service personalise.
#include "platform/core/GameObject.h"

namespace wendra::app {

void answerConsent(Component& self, Ref<GameObject>& GDPRmenu, Ref<GameObject>& menuButtons,
                   bool personalised);
// The answer kept from an earlier run (false until the player accepts).
bool personalisedAdsAllowed(World& world);

} // namespace wendra::app
