#include "client/galaxy/marches/LineRendererObjectBase.h"
#include "platform/base/NotBuilt.h"

void LineRendererObjectBase::OnRecovery() {
    NotBuilt("LineRendererObjectBase::OnRecovery");
}
