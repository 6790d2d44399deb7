/*
 * Merges three sources into one account record: the session's user id, the SDK's login type and
 * the bindings in the user profile. The bindings are filtered to the platforms these settings
 * know, the login platform is put first, and the result replaces the shared record that the
 * account window's pages read. When no binding is left, the login type alone decides. The sprite
 * name of a platform comes from a plain lookup.
 */
#include "client/settings/account/SysSettingAccountMgr.h"

#include <algorithm>

#include "client/publisher_sdk/VYXGameSDK.h"
#include "client/publisher_sdk/wrappers/VYXAccountManagementGuideline.h"
#include "client/publisher_sdk/wrappers/VYXSession.h"

SysSettingAccountMgr& SysSettingAccountMgr::Instance() {
    static SysSettingAccountMgr instance;
    return instance;
}

namespace {

// NULL_ stands for a login with no platform of its own here, GUEST and NONE among them;
// GetAccountInfo filters the bindings by it.
SysSettingEnum::AccountBindPlatform PlatformOf(VYXLoginType type) {
    using Platform = SysSettingEnum::AccountBindPlatform;
    switch (type) {
        case VYXLoginType::GOOGLE_PLAY: return Platform::GOOGLE;
        case VYXLoginType::FACEBOOK: return Platform::FACEBOOK;
        case VYXLoginType::WECHAT: return Platform::WECHAT;
        case VYXLoginType::GAMECENTER: return Platform::GAMECENTER;
        default: return Platform::NULL_;
    }
}

}  // namespace

// The record says what the account's profile says it is bound to, as the account page does: the platform the player
// signed in with, or else the first platform bound later; an account bound nowhere is offered Google.
const SysSettingAccountInfo& SysSettingAccountMgr::GetAccountInfo() {
    using Platform = SysSettingEnum::AccountBindPlatform;
    using Status = SysSettingEnum::AccountBindStatus;
    const VYXSession session = VYXSession::currentSession();
    SysSettingAccountInfo account{.VYXID = session.getVYXId(), .bindPlatform = Platform::GOOGLE};
    const VYXLoginType login = VYXGameSDK::instance ? VYXGameSDK::instance->LoginType() : VYXLoginType::NONE;
    std::vector<VYXUserBindingProfile> bindings;
    // A profile of another user, or an empty session id, leaves the bindings empty, so one account
    // does not show another's platforms.
    if (const VYXUserProfile profile = VYXAccountManagementGuideline::shareInstance().getUserProfile();
        !account.VYXID.empty() && profile.getVYXID() == account.VYXID) {
        bindings = profile.getBindingProfiles();
    }
    std::erase_if(bindings, [](const VYXUserBindingProfile& binding) {
        return !binding.isHasBound() || PlatformOf(binding.getType()) == Platform::NULL_;
    });
    // Facebook then Google with a Google login becomes Google, Facebook; a guest login matches
    // neither, so the profile's order stays.
    std::ranges::stable_sort(
        bindings, {}, [login](const VYXUserBindingProfile& binding) { return binding.getType() == login ? 0 : 1; });
    if (!bindings.empty()) {
        // A guest without a binding does not get here and keeps deviceLogin false.
        account.deviceLogin = login == VYXLoginType::GUEST;
        account.bindStatus = Status::BINDING;
        account.bindPlatform = PlatformOf(bindings.front().getType());
        account.UID = bindings.front().getDisplayName();
        for (size_t i = 1; i < bindings.size(); ++i) {
            account.moreBindings.emplace_back(PlatformOf(bindings[i].getType()), bindings[i].getDisplayName());
        }
    } else if (PlatformOf(login) != Platform::NULL_) {
        // Signed in through a platform whose profile has not come yet.
        account.bindStatus = Status::BINDING;
        account.bindPlatform = PlatformOf(login);
    }
    // The returned reference points into this record, which the next call overwrites; copy what
    // must outlast it.
    currAccount = account;
    return *currAccount;
}

std::string SysSettingAccountMgr::GetBindAccountPlatformSpriteName(SysSettingEnum::AccountBindPlatform platform) {
    switch (platform) {
        case SysSettingEnum::AccountBindPlatform::GOOGLE: return "icon_google";
        case SysSettingEnum::AccountBindPlatform::FACEBOOK: return "icon_Fb";
        case SysSettingEnum::AccountBindPlatform::WECHAT: return "icon_wechat";
        case SysSettingEnum::AccountBindPlatform::GAMECENTER: return "icon_gamecenter";
        default: return {};
    }
}
