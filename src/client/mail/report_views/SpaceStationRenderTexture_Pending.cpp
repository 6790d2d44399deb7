/*
 * Registers the component and answers a request for any level with a NotBuilt report.
 */
#include "client/mail/report_views/SpaceStationRenderTexture.h"
#include "platform/base/NotBuilt.h"
#include "platform/scene/ComponentType.h"

REGISTER_COMPONENT(SpaceStationRenderTexture);

void SpaceStationRenderTexture::setGameObject(int) {
    NotBuilt("SpaceStationRenderTexture::setGameObject");
}
