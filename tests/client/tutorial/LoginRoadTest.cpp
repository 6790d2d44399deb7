/*
 * Takes no step of its own: it reads the state that the fixture leaves, where the tutorial's
 * section is DONE and the game state is not TUTORIAL.
 */
#include "client/core_bridge/SysPlugin.h"
#include "client/tutorial/TutorialFlowEnums.h"
#include "client/tutorial/TutorialFlowMgr.h"
#include "client/ui_foundation/WindowTest.h"
#include "core_api/enums/GameStateType.h"

namespace {

class LoginRoad : public WindowTest {};

TEST_F(LoginRoad, APlayerWithNothingToLearnEntersTheGameWithoutTheTutorial) {
    EXPECT_EQ(TutorialFlowMgr::Instance().currTutorialSection, TutorialFlowEnums::Section::DONE);
    EXPECT_NE(SysPlugin::instance->GameState(), GameStateType::TUTORIAL);
}

}  // namespace
