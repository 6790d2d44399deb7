#include "client/lord/device/UI_LordInfo_Camera.h"

#include "client/ui/foundation/UIManager.h"
#include "client/ui/widgets/Parts.h"
#include "platform/base/Log.h"
#include "platform/device/Pictures.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Listener.h"

REGISTER_COMPONENT(UI_LordInfo_Camera);

void UI_LordInfo_Camera::SetUp(Action<> exit) {
    if (!Inner) {
        Inner = GetNode()->Find("Inner");
        ObjCapture = GetNode()->Find("Inner/Capture");
        ObjSwitchCam = GetNode()->Find("Inner/SwitchCamera");
        ImgView = GetNode()->Find("ImgView");
        if (const Ref<Node> close = GetNode()->Find("Inner/Close/Btn")) {
            ui::Listen(close).click = {this, &UI_LordInfo_Camera::Exit};
        }
        BackToGameChoose = exit;
    }
    // The panel stands on the window stack for the back key: the way in from the pictures folder leaves the choice's
    // title bar hidden, and with it the choice's own place on the stack.
    UIManager::Instance().AddUI(GetNode(), {this, &UI_LordInfo_Camera::Exit});
    StartCamera();
}

void UI_LordInfo_Camera::StartCamera() {
    ShowIfPresent(ImgView, false);
    // Without a camera there is nothing to capture or to switch to; the panel says so instead.
    const bool camera = engine::Pictures::CameraCount() > 0;
    ShowIfPresent(ObjCapture, false);
    ShowIfPresent(ObjSwitchCam, false);
    ShowIfPresent(GetNode()->Find("Inner/NoCamera"), !camera);
    ShowIfPresent(Inner, true);
    if (!camera) engine::Log::Info("InitCamera null == mCamera");
}

void UI_LordInfo_Camera::Exit() {
    ShowIfPresent(Inner, false);
    if (BackToGameChoose) BackToGameChoose();
}

void UI_LordInfo_Camera::OnDisabled() {
    // The profile's own back handling may close the page around the panel first.
    ShowIfPresent(Inner, false);
}
