/*
 * Forwards a marker's switching off to the page singleton, with a separate stop handler for figure
 * and background, and does nothing while no page is registered.
 */
#include "client/captains/legacy_window/HeroCustomTrackNotify.h"

#include "client/captains/legacy_window/UI_Hero_Page.h"
#include "platform/scene/ComponentType.h"

REGISTER_COMPONENT(HeroCustomTrackNotify);
REGISTER_COMPONENT(BGCustomTrackNotify);

void HeroCustomTrackNotify::OnDisabled() {
    if (UI_Hero_Page::instance) UI_Hero_Page::instance->HeroTimeLineStopNotify();
}

void BGCustomTrackNotify::OnDisabled() {
    if (UI_Hero_Page::instance) UI_Hero_Page::instance->BGTimeLineStopNotify();
}
