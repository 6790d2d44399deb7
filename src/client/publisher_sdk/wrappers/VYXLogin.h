#pragma once

#include "client/publisher_sdk/wrappers/VYXSession.h"

/// Signing in, switching to another platform's account, and binding this account to a platform.
class VYXLogin : public VYXObject {
public:
    struct VYXLoginListener {
        using Listener = Action<VYXException, VYXSession>;
        /// For a binding: the user's id.
        using Listener2 = Action<VYXException, std::string>;
    };
    using CheckStateReturn = Action<bool>;
    /// Asks the player whether to go on to the account that was found, or would be created.
    using CheckStateBox = Action<std::string, VYXSDKConstant::AccountState, VYXLoginType, CheckStateReturn>;

    static VYXLogin& shareInstance();

    /// Keeps the session there is, or else signs in as the device's guest.
    void AutoLogin(VYXLoginListener::Listener listener) const;

    /// When the player declines in the CheckStateBox, the listener is never called.
    void GuestLogin(VYXLoginListener::Listener listener) { SwitchTo(VYXLoginType::GUEST, listener); }
    void SwitchToGooglePlay(VYXLoginListener::Listener listener) { SwitchTo(VYXLoginType::GOOGLE_PLAY, listener); }
    void SwitchToFacebook(VYXLoginListener::Listener listener) { SwitchTo(VYXLoginType::FACEBOOK, listener); }
    void SwitchToVYXPassport(VYXLoginListener::Listener listener) { SwitchTo(VYXLoginType::VYX_PASSPORT, listener); }
    void SwitchToGameCenter(VYXLoginListener::Listener listener) { SwitchTo(VYXLoginType::GAMECENTER, listener); }
    /// With none, a switch goes ahead unasked.
    void setCheckStateBox(CheckStateBox box) { m_CheckStateBox = std::move(box); }

    void BindToGooglePlay(VYXLoginListener::Listener2 listener) const { BindTo(VYXLoginType::GOOGLE_PLAY, listener); }
    void BindToFacebook(VYXLoginListener::Listener2 listener) const { BindTo(VYXLoginType::FACEBOOK, listener); }
    void BindToVYXPassport(VYXLoginListener::Listener2 listener) const { BindTo(VYXLoginType::VYX_PASSPORT, listener); }
    void BindToGameCenter(VYXLoginListener::Listener2 listener) const { BindTo(VYXLoginType::GAMECENTER, listener); }

private:
    using VYXObject::VYXObject;

    void SwitchTo(VYXLoginType type, VYXLoginListener::Listener listener);
    void BindTo(VYXLoginType type, VYXLoginListener::Listener2 listener) const;

    CheckStateBox m_CheckStateBox;
};
