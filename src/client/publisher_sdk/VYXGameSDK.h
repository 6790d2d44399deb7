#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "client/publisher_sdk/VYXServerConfig.h"
#include "client/publisher_sdk/services/VYXPayment.h"
#include "client/publisher_sdk/services/VYXTranslator.h"
#include "client/publisher_sdk/wrappers/VYXAgreementSigning.h"
#include "client/publisher_sdk/wrappers/VYXSession.h"
#include "platform/base/Upcall.h"
#include "platform/scene/Component.h"

enum class PopWindowType;
namespace ui {
class Label;
}

/// The game's side of the publisher's SDK: sign-in, the server configuration, agreements, links, purchases and
/// translation. It survives a full re-login.
class VYXGameSDK : public engine::Component {
public:
    enum class PriavcyValueKind { URL, LocalizedName };

    static inline Ref<VYXGameSDK> instance;
    /// Gives the instance, made first when there is none.
    static Ref<VYXGameSDK> Create();

    // Signing in

    /// Signs in, loads the server configuration and the agreements, and gives the core the session's key.
    void Login();
    void DoRelogin();
    bool IsLoggingIn() const { return m_State == State::LoggingIn; }
    bool IsLoginFinished() const { return m_State == State::Finished; }
    /// The SDK's code for the last sign-in that failed.
    const std::string& LoginError() const { return m_LoginError; }
    VYXLoginType LoginType() const { return m_LoginType; }
    const VYXServerConfig& ServerConfig() const { return m_ServerConfig; }

    // Agreements

    /// Shows the privacy window when a signature is due, and says whether it did.
    bool CheckAgreement(bool force);
    void AgreementConfirm();
    bool IsAleadyAgreementConfirm() const { return m_AgreementConfirmed; }
    /// Of all agreements, or of those still to sign. Empty for a bad index and for subscription terms.
    std::string GetPriavcyValue(PriavcyValueKind kind, int index, bool allAgreements) const;

    // Links. An empty address opens nothing.

    static void OpenUrl(const std::string& url);
    /// Opens one of the configuration's address patterns.
    static void OpenPageLink(const std::string& pattern);
    static void onServiceURL();
    static void onLiveChat();
    static void onPaymentLivechatURL();
    static void onForum();
    /// The page where the player rates the game.
    static void onScoreURL();
    void OpenFbPage() const { OpenCommunityPage(m_ServerConfig.socialPages); }
    void OpenOtherWebSiteLink() const { OpenCommunityPage(m_ServerConfig.otherPages); }

    // Purchases

    /// Prepares the store for the session; the prices come later.
    static void InitPayment();
    /// Buys the store's product, whose id is the core's cash id, for an order placed with the core. Does nothing for
    /// a product that the store does not have. The end reaches VYXSDKResponse: "true" when paid, "false" when the
    /// player cancelled.
    static void BuyItem(const std::string& pcId);
    /// Without a price it gives NoPriceStr, and says that nothing can be bought.
    static std::string GetPurchasePrice(const std::string& cashId);
    static std::string NoPriceStr();
    static void ShowCannotBuyPurchase();
    static void ShowBuyItemRespondMsg(int limitation);

    /// Replaces the labels' texts by their translations into the game's language, unless a translation is running.
    /// When the service refuses, the texts stay as they are and a note tells the player that none is available.
    void Translator(const std::vector<Ref<ui::Label>>& labels);
    /// The translation service's code of a game language.
    static std::string TranslationLanguage(const std::string& gameLanguage);
    /// Runs once, after the next translation that succeeds.
    Action<> m_TranslateAfterAct;

    /// Shows the confirm dialog a moment later.
    void ShowSdkPopWindowMsg(PopWindowType aKind, std::string aTitle, std::string aContent, Action<> onYes,
                             Action<> onNo, bool bCloseEqualYes);
    static void ShowTutorialEndEffect();

    /// What the SDK asks of the game above it. The tutorial and the HUD fill these as the library loads, each in its
    /// own folder, so they are set before the first sign-in.
    struct FeatureHooks {
        /// Whether the opening tutorial is played, before which no agreement is asked.
        Upcall<bool()> openingPlayed;
        /// After the agreements are signed: the next step of the tutorial's ending.
        Upcall<void()> agreementsSigned;
        /// Where the effect of a finished mission is shown, or null without a HUD.
        Upcall<Ref<engine::Node>()> missionDoneAnchor;
    };
    static FeatureHooks& Hooks();

private:
    /// Forgets the store's prices with the instance, which lives as long as the game: a game that starts again in
    /// the same process asks its store anew.
    void OnDestroyed() override;

    enum class State { SignedOut, LoggingIn, Finished };

    struct StorePrice {
        std::string price;
        std::string currencyCode;
    };

    static void OnItemsLoaded(std::vector<VYXGameItem> items);
    static void OnItemBuy(VYXException error, bool userCancel);
    static void EndPurchase();
    static void OpenCommunityPage(const std::vector<VYXServerConfig::CommunityPage>& pages);

    void StartSignIn();
    static void ShareScreenshot(const std::string& path);
    void OnSession(VYXException error, VYXSession session);
    void OnServerConfig(VYXException error, std::string json);
    void OnAgreementStatus(VYXException error, VYXSigningFile file);
    void OnAgreementSigned(VYXException error, VYXSigningFile file);
    void OnTranslated(const std::vector<Ref<ui::Label>>& labels, const VYXTranslationSet& set);

    State m_State = State::SignedOut;
    std::string m_LoginError;
    VYXLoginType m_LoginType = VYXLoginType::NONE;
    VYXServerConfig m_ServerConfig;
    VYXSigningFile m_SigningFile;
    bool m_AgreementConfirmed = false;
    bool m_IsTranslating = false;
    /// Analytics and the screenshot listener start with the first sign-in and stay.
    bool m_ServicesStarted = false;

    /// By product id; the first price that the store gives for a product stays while the instance lives.
    static inline std::map<std::string, StorePrice, std::less<>> s_Prices;
    /// The products whose missing price the player has been told of.
    static inline std::set<std::string, std::less<>> s_PricesToldMissing;
    static inline std::optional<VYXGameItem> s_CurrentItem;
};
