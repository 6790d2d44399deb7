/*
 * Passes the name of PlayVideo's int form to NotBuilt.
 */
#include "client/tutorial/UI_VideoPlayer.h"
#include "platform/base/NotBuilt.h"

void UI_VideoPlayer::PlayVideo(int, Action<>) {
    NotBuilt("UI_VideoPlayer::PlayVideo");
}
