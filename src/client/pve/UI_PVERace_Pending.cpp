/*
 * Hands its own qualified name to NotBuilt and uses neither argument.
 */
#include "client/pve/UI_PVERace.h"
#include "platform/base/NotBuilt.h"

void UI_PVERace::ShowPage(int, int) {
    NotBuilt("UI_PVERace::ShowPage");
}
