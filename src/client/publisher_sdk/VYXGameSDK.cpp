/*
 * Takes the player through sign-in as a chain of callbacks: Login starts the services, then come
 * the session, the server configuration and the agreement status, and only the last sets the state
 * to Finished. The signing file received there is held for CheckAgreement, which opens the privacy
 * window, and for GetPriavcyValue, which reads names and addresses from it. Confirming that window
 * signs the agreements and reports their versions.
 */
#include "client/publisher_sdk/VYXGameSDK.h"

#include "client/content/PersistentInstance.h"
#include "client/core_bridge/Debuger.h"
#include "client/core_bridge/Msg.h"
#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/SysPluginNet.h"
#include "client/core_bridge/Unsent.h"
#include "client/core_bridge/facades/home/SysPluginResource.h"
#include "client/publisher_sdk/VYXSDKResponse.h"
#include "client/publisher_sdk/services/ScreenShotManager.h"
#include "client/publisher_sdk/services/VYXAdvertisementSDK.h"
#include "client/publisher_sdk/services/VYXPushNotification.h"
#include "client/publisher_sdk/wrappers/VYXAppConfig.h"
#include "client/publisher_sdk/wrappers/VYXLogin.h"
#include "client/publisher_sdk/wrappers/VYXSDK.h"
#include "client/publisher_sdk/wrappers/VYXSDKUtils.h"
#include "client/ui/foundation/PopWindowManager.h"
#include "platform/base/RecordJson.h"

Ref<VYXGameSDK> VYXGameSDK::Create() {
    PersistentInstance(instance, "VYXGameSDK")->GetOrAddComponent<VYXSDKResponse>();
    return instance;
}

VYXGameSDK::FeatureHooks& VYXGameSDK::Hooks() {
    static FeatureHooks hooks;
    return hooks;
}

void VYXGameSDK::OnDestroyed() {
    s_Prices.clear();
    s_PricesToldMissing.clear();
    s_CurrentItem.reset();
}

void VYXGameSDK::Login() {
    m_State = State::LoggingIn;
    VYXSDK::shareInstance()->setCharID(1);
    VYXSDKUtils::shareInstance().SetToastListener([](const std::string& text) { Msg::Show(text); });
    const Ref<VYXAdvertisementSDK> analytics = VYXAdvertisementSDK::shareInstance();
    // The exchange gives the old value: false at the first login, which goes on to start the
    // services below, and true at later ones, which only set the game id again and sign in.
    if (std::exchange(m_ServicesStarted, true)) {
        analytics->setupGameID();
        return StartSignIn();
    }
    ScreenShotManager::shareInstance()->setListener(&VYXGameSDK::ShareScreenshot);
    ScreenShotManager::shareInstance()->startListen();
    // Sign-in waits for this callback, and the state stays LoggingIn until then.
    analytics->initialized({this, [this] {
                                VYXAdvertisementSDK::shareInstance()->DoInstallEvent();
                                StartSignIn();
                            }});
}

void VYXGameSDK::StartSignIn() {
    VYXLogin::shareInstance().AutoLogin({this, &VYXGameSDK::OnSession});
}

void VYXGameSDK::ShareScreenshot(const std::string& path) {
    VYXSDKUtils::shareInstance().Share(path);
}

void VYXGameSDK::DoRelogin() {
    SysPluginResource::Instance()->LastItemID10_Nums = 0;
    Login();
}

void VYXGameSDK::OnSession(VYXException error, VYXSession session) {
    // A session can be invalid without an error, so both are checked. Either one ends the chain
    // here, and no configuration is requested.
    if (error.isOccurred() || !session.isValid()) {
        m_LoginError = error.getCode();
        m_State = State::SignedOut;
        return;
    }
    m_LoginType = session.getLoginType();
    VYXAdvertisementSDK::shareInstance()->OnFetchVYXID(session.getVYXId(), false);
    VYXPushNotification::shareInstance().initialize();
    VYXAppConfig::Load("server_config", {this, &VYXGameSDK::OnServerConfig});
}

void VYXGameSDK::OnServerConfig(VYXException error, std::string json) {
    // Reset first, so that a failed request or a faulty text leaves the defaults and not the
    // values of an earlier login.
    m_ServerConfig = {};
    VYXPayment::shareInstance().useLecagyPayment(true);
    try {
        if (error.isNone()) m_ServerConfig = engine::ParseJsonAs<VYXServerConfig>(json, "server_config");
    } catch (const engine::ParseError& problem) {
        Debuger::LogWarning(fmt::format("[VYXGameSDK] Using the default configuration: {}", problem.what()));
    }
    // Reached with or without a usable configuration, so a bad one does not hold up the login.
    VYXAgreementSigning::requestStatus({this, &VYXGameSDK::OnAgreementStatus});
}

void VYXGameSDK::OnAgreementStatus(VYXException, VYXSigningFile file) {
    m_SigningFile = std::move(file);
    InitPayment();
    if (SysPlugin::instance) SysPluginNet::SetAccessKey(VYXSession::currentSession().getAccesskey());
    // Set last, so that whoever sees Finished finds the signing file stored and InitPayment
    // already called.
    m_State = State::Finished;
}

// Returns true only when it has opened the window. Nothing opens while no agreement waits for
// signing or the opening has not been played, even with force; force only stands in for
// shouldRenew.
bool VYXGameSDK::CheckAgreement(bool force) {
    if (m_AgreementConfirmed || m_SigningFile.getAgreementsToSign().empty()) return false;
    if (!(force || m_SigningFile.shouldRenew()) || !Hooks().openingPlayed()) return false;
    PopWindowManager::instance->SetPrivacyWindow(m_SigningFile.getLocalizedTitle(), m_SigningFile.getLocalizedCaption(),
                                                 m_SigningFile.getLocalizedActionSign(),
                                                 {this, &VYXGameSDK::AgreementConfirm}, !force);
    return true;
}

void VYXGameSDK::AgreementConfirm() {
    VYXAgreementSigning::sign({this, &VYXGameSDK::OnAgreementSigned});
}

void VYXGameSDK::OnAgreementSigned(VYXException error, VYXSigningFile file) {
    // While this is set, CheckAgreement returns false and does not open the window.
    m_AgreementConfirmed = true;
    if (error.isNone()) {
        PopWindowManager::instance->ClosePrivacyWindow();
        for (const VYXAgreement& agreement : file.getAgreements()) {
            // The versions are sent without waiting for an answer, one call for each agreement in
            // the signed file.
            Unawaited(SysPlugin::SaveReadContractVersion(agreement.getId(), agreement.getVersion()));
        }
    }
    Hooks().agreementsSigned();
}

std::string VYXGameSDK::GetPriavcyValue(PriavcyValueKind kind, int index, bool allAgreements) const {
    const bool wantsUrl = kind == PriavcyValueKind::URL;
    Debuger::Log(fmt::format("GetPriavcyValue aKind = {0}, Idx = {1}", wantsUrl ? "URL" : "LocalizedName", index));
    const auto agreements = allAgreements ? m_SigningFile.getAgreements() : m_SigningFile.getAgreementsToSign();
    // The index counts within the list chosen above, so one index can mean different agreements in
    // the two lists. With two agreements, index 2 gives an empty string, as do subscription terms.
    if (index < 0 || index >= std::ssize(agreements) || agreements[index].isSubscriptionTerms()) return {};
    return wantsUrl ? agreements[index].getUrl() : agreements[index].getLocalizedName();
}

void VYXGameSDK::ShowSdkPopWindowMsg(PopWindowType aKind, std::string aTitle, std::string aContent, Action<> onYes,
                                     Action<> onNo, bool bCloseEqualYes) {
    constexpr float kDelay = 0.2f;
    // Captures by value, because the arguments are gone by the time the delay has passed.
    CallAfter(kDelay, Action<>(this, [=] {
                  PopWindowManager::instance->ShowCheckWindow(aKind, aTitle, {aContent}, onYes, onNo);
                  // With bCloseEqualYes, closing the window runs the same action as answering yes.
                  if (bCloseEqualYes) PopWindowManager::instance->RegisterOnClickClose(onYes);
              }));
}
