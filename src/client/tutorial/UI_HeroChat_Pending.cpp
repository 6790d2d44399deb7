/*
 * Gives SaveScreen a body that only calls NotBuilt with its name.
 */
#include "client/tutorial/UI_HeroChat.h"
#include "platform/base/NotBuilt.h"

void UI_HeroChat::SaveScreen() {
    NotBuilt("UI_HeroChat::SaveScreen");
}
