#pragma once

/// The enumerations of the publisher's SDK. The device's side numbers them the same way.
struct VYXSDKConstant {
    enum class VYXIDC { SND, TW, SG, EU };
    enum class VYXLoginType {
        NONE,
        GUEST,
        GOOGLE_PLAY,
        VYX,
        Email,
        FACEBOOK,
        PHONE_NO,
        WECHAT,
        AMAZON,
        VK,
        TWITTER,
        LINE,
        INSTAGRAM,
        VYX_PASSPORT,
        GAMECENTER,
    };
    /// Whether an account belongs to a platform already (`ChangeAccount`) or would be created for it.
    enum class AccountState { CreateAccount, ChangeAccount };
    enum class GuestBindState { NONE, BIND_CURRENT_DEVICE, BIND_NO_CURRENT_DEVICE };
};

using VYXLoginType = VYXSDKConstant::VYXLoginType;
