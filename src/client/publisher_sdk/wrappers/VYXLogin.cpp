#include "client/publisher_sdk/wrappers/VYXLogin.h"

VYXLogin& VYXLogin::shareInstance() {
    static VYXLogin instance(engine::DeviceBridge::Class("com.vyx.sdk.account.VYXLogin"));
    return instance;
}

void VYXLogin::AutoLogin(VYXLoginListener::Listener listener) const {
    mObject.Call("autoLogin", {Answering<VYXSession>(listener)});
}

void VYXLogin::SwitchTo(VYXLoginType type, VYXLoginListener::Listener listener) {
    const auto signIn = CheckStateReturn::Ownerless([=, sdk = mObject](bool agreed) {
        if (agreed) sdk.Call("login", {static_cast<int>(type), Answering<VYXSession>(listener)});
    });
    const auto onFound = [=, box = m_CheckStateBox](const engine::DeviceArgs& answer) {
        using enum VYXSDKConstant::AccountState;
        const VYXException error(answer.at(0).AsObject());
        if (error.isOccurred()) return listener(error, {});
        if (!box) return signIn(true);
        box(answer.at(1).AsString(), answer.at(2).AsBool() ? ChangeAccount : CreateAccount, type, signIn);
    };
    mObject.Call("findAccount",
                 {static_cast<int>(type), MakeListener(Action<const engine::DeviceArgs&>::Ownerless(onFound))});
}

void VYXLogin::BindTo(VYXLoginType type, VYXLoginListener::Listener2 listener) const {
    mObject.Call("bind", {static_cast<int>(type), Answering<std::string>(listener)});
}
