#include "client/home/camera/AutoCamera.h"
#include "platform/base/NotBuilt.h"

void AutoCamera::RevertTweenNew() {
    NotBuilt("AutoCamera::RevertTweenNew");
}
