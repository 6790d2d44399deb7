/*
 * A placeholder body that only passes its own name to NotBuilt.
 */
#include "client/publisher_sdk/services/VYXAdvertisementSDK.h"
#include "platform/base/NotBuilt.h"

void VYXAdvertisementSDK::SendEvent(const std::string&, const std::string&, int) {
    NotBuilt("VYXAdvertisementSDK::SendEvent");
}
