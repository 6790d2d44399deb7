/*
 * Answers RefreshMapArtView by passing its name to NotBuilt, leaving the arguments unread.
 */
#include "client/galaxy/GalaxyMain.h"
#include "platform/base/NotBuilt.h"
#include "platform/render/Camera.h"

void GalaxyMain::RefreshMapArtView(int, float, float) {
    NotBuilt("GalaxyMain::RefreshMapArtView");
}
