/*
 * Opens web pages for the player, runs store purchases, shows prices and translates label texts.
 * Page requests end in OpenUrl, which tells the player what became of them. A purchase puts the
 * game into the IN_PURCHASE state, remembers one current item and ends in OnItemBuy, which gives
 * the state back and reports the outcome through VYXSDKResponse. Prices come from a table that
 * fills only after InitPayment has its answer, so an early question gets the no-price text.
 * Translation handles one batch at a time, guarded by m_IsTranslating.
 */
#include <algorithm>
#include <map>

#include "client/content/loading/ResourcesLoader.h"
#include "client/core_bridge/Debuger.h"
#include "client/core_bridge/Msg.h"
#include "client/core_bridge/SysPlugin.h"
#include "client/publisher_sdk/VYXGameSDK.h"
#include "client/publisher_sdk/VYXSDKResponse.h"
#include "client/publisher_sdk/services/VYXAdvertisementSDK.h"
#include "client/publisher_sdk/services/VYXPayment.h"
#include "client/publisher_sdk/services/VYXTranslator.h"
#include "client/publisher_sdk/services/VYXURLBundle.h"
#include "client/publisher_sdk/wrappers/VYXSDK.h"
#include "client/publisher_sdk/wrappers/VYXSDKUtils.h"
#include "client/startup/system/SystemDialog.h"
#include "client/ui/foundation/PopWindowManager.h"
#include "client/ui/foundation/text/Format.h"
#include "platform/base/Format.h"
#include "platform/ui/Label.h"

namespace {

constexpr TextId kNoPrice{100006033};
constexpr TextId kCannotBuy{210900014};
constexpr TextId kUserIsLimited{210900028};
constexpr TextId kDeviceIsLimited{210900029};
constexpr TextId kPurchaseIsLimited{210900030};
constexpr TextId kNoTranslation{990000021};
constexpr TextId kOpensInBrowser{990400003};
constexpr TextId kPageUnavailable{990400002};
constexpr TextId kNotOpenYet{199000099};
// The limitation numbers that ShowBuyItemRespondMsg tells apart; any other number gets the general
// text.
constexpr int kUserLimitation = 1;
constexpr int kDeviceLimitation = 2;

}  // namespace

void VYXGameSDK::OpenUrl(const std::string& url) {
    // A page that the server names none for is not open yet; the game itself shows nothing of a page, so the player
    // is told where it went.
    if (url.empty()) return Msg::Show(kNotOpenYet);
    // The browser is asked first, because its answer picks the message.
    Msg::Show(VYXSDKUtils::shareInstance().OpenBrowser(url) ? kOpensInBrowser : kPageUnavailable);
}

// The pattern takes the game's id at {0} and the access key of the current session at {1}: with id
// 7 and key abc, "g={0}&k={1}" becomes "g=7&k=abc". The key is read at each call, so the link
// follows the session.
void VYXGameSDK::OpenPageLink(const std::string& pattern) {
    OpenUrl(engine::Compose(pattern, VYXSDK::getGameId(), VYXSession::currentSession().getAccesskey()));
}

void VYXGameSDK::onServiceURL() {
    OpenUrl(VYXURLBundle::shareInstance().serviceURL());
}

void VYXGameSDK::onLiveChat() {
    OpenUrl(VYXURLBundle::shareInstance().livechatURL());
}

void VYXGameSDK::onPaymentLivechatURL() {
    OpenUrl(VYXURLBundle::shareInstance().paymentLivechatURL());
}

void VYXGameSDK::onForum() {
    OpenUrl(VYXURLBundle::shareInstance().forumURL());
}

void VYXGameSDK::onScoreURL() {
    OpenUrl(VYXURLBundle::shareInstance().reportScoreUrl());
}

// Looks for the page of the player's language first and then for the one with an empty language,
// which serves all others. The first match ends the search even when its address is empty, and
// OpenUrl then says that it is not open yet. Without a match nothing happens, and no message is
// shown.
void VYXGameSDK::OpenCommunityPage(const std::vector<VYXServerConfig::CommunityPage>& pages) {
    for (const std::string& language : {SysPlugin::Sys_GetLanguage(), std::string()}) {
        const auto page = std::ranges::find(pages, language, &VYXServerConfig::CommunityPage::language);
        if (page != pages.end()) return OpenUrl(page->url);
    }
}

void VYXGameSDK::InitPayment() {
    VYXPayment::shareInstance().initialize(&VYXGameSDK::OnItemsLoaded);
}

void VYXGameSDK::OnItemsLoaded(std::vector<VYXGameItem> items) {
    for (const VYXGameItem& item : items) {
        const VYXGameItemPurchase purchase = item.getPurchase();
        purchase.setCurrency(VYXSDKConstant::Currency::USD);
        // try_emplace leaves a known product untouched, so a later load does not change its price.
        // An empty price is stored too, and GetPurchasePrice treats it as missing.
        s_Prices.try_emplace(
            item.getId(), StorePrice{purchase.getGooglePlayCurrencyPrice(), purchase.getGooglePlayPriceCurrencyCode()});
        Debuger::Log(item.ToString());
    }
}

// The purchase state is set before the product is looked up, so each way out has to pass through
// EndPurchase: an unknown id, a refusal by the store, or the answer in OnItemBuy.
void VYXGameSDK::BuyItem(const std::string& pcId) {
    SysPlugin::instance->SetCurClienGameState(ClienGameState::IN_PURCHASE);
    const std::vector<VYXGameItem> items = VYXPayment::shareInstance().GetVYXGameItems();
    const auto item = std::ranges::find(items, pcId, &VYXGameItem::getId);
    if (item == items.end()) return EndPurchase();
    // Remembered before the store is asked, because OnItemBuy gets no item and reads it from here.
    s_CurrentItem = *item;
    // False means that the purchase did not start, so the remembered item and the state are taken
    // back here.
    if (!VYXPayment::shareInstance().buyItem(*item, &VYXGameSDK::OnItemBuy)) {
        s_CurrentItem.reset();
        EndPurchase();
    }
}

void VYXGameSDK::OnItemBuy(VYXException, bool userCancel) {
    Debuger::Log(fmt::format("OnItemBuy:{0} UserCalcel:{1}", s_CurrentItem ? s_CurrentItem->getId() : "", userCancel));
    if (!s_CurrentItem) {
        Debuger::LogWarning("[VYXGameSDK] A purchase answer came for no order; it is ignored");
        return;
    }
    // Takes the item out and empties the slot in one step, so a second answer for the same order
    // finds nothing and stops above.
    const VYXGameItem item = *std::exchange(s_CurrentItem, std::nullopt);
    EndPurchase();
    if (!userCancel) {
        const std::string price = item.getPurchase().getFormattedPrice();
        Debuger::Log(fmt::format("SendPurchasedEvent: Item = {0}", item.getId()));
        VYXAdvertisementSDK::shareInstance()->SendEvent(VYXAdvertisementSDK::EventName::Purchased, price,
                                                        VYXAdvertisementSDK::Channel::All);
    }
    // Comes last, when the game state is already back, so a listener may start the next purchase.
    // Without a VYXSDKResponse the result is not passed on.
    if (VYXSDKResponse::instance) VYXSDKResponse::instance->OnGooglePaymentCallback(userCancel ? "false" : "true");
}

// Resets the state only while it is still IN_PURCHASE, so a state that something else has set
// meanwhile is kept. Calling it twice does no harm.
void VYXGameSDK::EndPurchase() {
    // Until the state is back, the game would not notice a lost connection while paused.
    if (SysPlugin::instance && SysPlugin::instance->CurClienGameState() == ClienGameState::IN_PURCHASE)
        SysPlugin::instance->SetCurClienGameState(ClienGameState::NONE);
}

// The table is looked up by cash id, which is the store's product id. A product that is not there
// and one with an empty price are treated alike.
std::string VYXGameSDK::GetPurchasePrice(const std::string& cashId) {
    if (const auto price = s_Prices.find(cashId); price != s_Prices.end() && !price->second.price.empty())
        return Format::StorePrice(price->second.price);
    // Said once for each product: the windows ask again at every fill.
    const bool told = !s_PricesToldMissing.insert(cashId).second;
    // The notice is also held back while a check window is up or no window manager exists. The
    // caller gets the no-price text in every case.
    if (!told && PopWindowManager::instance && !PopWindowManager::instance->IsCheckWindowShown())
        ShowCannotBuyPurchase();
    return NoPriceStr();
}

std::string VYXGameSDK::NoPriceStr() {
    return SysPlugin::Sys_GetTextData(kNoPrice);
}

void VYXGameSDK::ShowCannotBuyPurchase() {
    SystemDialog::Notice(SysPlugin::Sys_GetTextData(kCannotBuy));
}

void VYXGameSDK::ShowBuyItemRespondMsg(int limitation) {
    Msg::Show(limitation == kDeviceLimitation ? kDeviceIsLimited
              : limitation == kUserLimitation ? kUserIsLimited
                                              : kPurchaseIsLimited);
}

// The game's codes are not the service's: "CH" is traditional Chinese, zh-TW, and "CN" simplified,
// zh-CN. The lookup is case-sensitive, and a code that is not in the table gives "en".
std::string VYXGameSDK::TranslationLanguage(const std::string& gameLanguage) {
    static const std::map<std::string, std::string, std::less<>> kCodes{
        {"EN", "en"}, {"CH", "zh-TW"}, {"CN", "zh-CN"}, {"JP", "ja"},  {"KR", "ko"},  {"DE", "de"},
        {"FR", "fr"}, {"ESP", "es"},   {"RUS", "ru"},   {"PRT", "pt"}, {"THA", "th"}, {"IDN", "id"},
        {"VN", "vi"}, {"TUR", "tr"},   {"ITA", "it"},   {"AE", "ar"},
    };
    const auto code = kCodes.find(gameLanguage);
    return code != kCodes.end() ? code->second : "en";
}

// Sends the texts as one batch and returns at once; the labels change in OnTranslated. A call
// during a running translation is dropped, not queued.
void VYXGameSDK::Translator(const std::vector<Ref<ui::Label>>& labels) {
    std::vector<Ref<ui::Label>> wanted = labels;
    // Null labels go before the sources are built, so that source i and label i belong together.
    // OnTranslated relies on that when it reads the answer by index.
    std::erase_if(wanted, [](const Ref<ui::Label>& label) { return !label; });
    if (m_IsTranslating || wanted.empty()) return;

    std::vector<VYXTranslationSource> sources;
    for (const Ref<ui::Label>& label : wanted) sources.emplace_back(label->Text());
    // Set before the request leaves, so that even an immediate answer finds it set and clears it.
    m_IsTranslating = true;
    const VYXTranslator translator("auto", TranslationLanguage(SysPlugin::Sys_GetLanguage()));
    // The list is captured by value, since the caller's vector may be gone when the answer comes.
    translator.translateTexts(sources, {this, [=, this](VYXTranslationSet set) { OnTranslated(wanted, set); }},
                              {this, [this](VYXException error, const std::vector<VYXTranslationSource>&) {
                                   // Without this a single failure would refuse every later translation.
                                   m_IsTranslating = false;
                                   Debuger::LogWarning("[VYXGameSDK] Translation failed: " + error.getCode());
                                   // The line stays as it was written, and the player is told why; the window that
                                   // asked is done waiting, so that the next tap asks again.
                                   Msg::Show(kNoTranslation);
                                   m_TranslateAfterAct.CallOnce();
                               }});
}

// The flag is cleared first, so the action at the end may ask for another translation. Labels are
// changed only for an answer of type NORMAL.
void VYXGameSDK::OnTranslated(const std::vector<Ref<ui::Label>>& labels, const VYXTranslationSet& set) {
    m_IsTranslating = false;
    if (set.getType() == VYXSDKConstant::VYXTranslationType::NORMAL) {
        for (size_t i = 0; i < labels.size(); ++i) {
            // A line that has gone meanwhile keeps nothing.
            if (labels[i]) labels[i]->SetText(set.getByIndex(static_cast<int>(i)).getText());
        }
    }
    // Runs for other answer types as well, so whoever waits for the end is released even when no
    // text changed.
    m_TranslateAfterAct.CallOnce();
}

// Clones the loaded prefab under the node that the HUD names. Without a HUD, or when the prefab
// cannot be loaded, nothing is shown.
void VYXGameSDK::ShowTutorialEndEffect() {
    const Ref<Node> anchor = Hooks().missionDoneAnchor();
    const Ref<Node> effect = ResourcesLoader::Instance()->GetAssetObject<Node>("UI/Effect/Prefab/UIFxMissionHint");
    if (anchor && effect) effect->Clone(anchor);
}
