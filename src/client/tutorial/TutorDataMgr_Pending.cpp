/*
 * Each body here does nothing but pass its own qualified name to NotBuilt, touching no state.
 */
#include "client/tutorial/TutorDataMgr.h"
#include "platform/base/NotBuilt.h"

void TutorDataMgr::ClearTutorPages() {
    NotBuilt("TutorDataMgr::ClearTutorPages");
}

void TutorDataMgr::DeleteTutorJSON() {
    NotBuilt("TutorDataMgr::DeleteTutorJSON");
}

void TutorDataMgr::LoadTutorScene(int) {
    NotBuilt("TutorDataMgr::LoadTutorScene");
}
