#include "offline_core/session/Notices.h"

#include "core_api/Player.h"
#include "core_api/Sequence.h"

using namespace offline;

void core_api::GamePlayer_RegistMarchChangeNotify(OnRespNotifyCallBack_Int64 changed) {
    notices.marchChanged.Register(changed);
}

void core_api::GamePlayer_RegistMarchRemoveNotify(OnRespNotifyCallBack_Int64 removed) {
    notices.marchRemoved.Register(removed);
}

void core_api::GamePlayer_RegistMarchRemoveDoneNotify(OnRespNotifyCallBack_Int64 removalDone) {
    notices.marchRemovalDone.Register(removalDone);
}

void core_api::GamePlayer_RegistEffectItemNotify(OnRespNotifyCallBack_Int64_2Int used) {
    notices.effectItemUsed.Register(used);
}
