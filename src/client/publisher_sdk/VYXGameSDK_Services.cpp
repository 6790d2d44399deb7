#include <algorithm>

#include "client/content/loading/ResourcesLoader.h"
#include "client/core_bridge/Msg.h"
#include "client/core_bridge/SysPlugin.h"
#include "client/hud/MainUIMgr.h"
#include "client/publisher_sdk/VYXGameSDK.h"
#include "client/publisher_sdk/services/VYXPayment.h"
#include "client/publisher_sdk/services/VYXTranslator.h"
#include "client/publisher_sdk/services/VYXURLBundle.h"
#include "client/publisher_sdk/wrappers/VYXSDK.h"
#include "client/publisher_sdk/wrappers/VYXSDKUtils.h"
#include "client/startup/system/SystemDialog.h"
#include "client/ui/foundation/PopWindowManager.h"
#include "platform/base/Format.h"
#include "platform/ui/Label.h"

namespace {

constexpr TextId kNoPrice{100006033};
constexpr TextId kCannotBuy{210900014};
constexpr TextId kUserIsLimited{210900028};
constexpr TextId kDeviceIsLimited{210900029};
constexpr TextId kPurchaseIsLimited{210900030};
constexpr int kUserLimitation = 1;
constexpr int kDeviceLimitation = 2;

}  // namespace

void VYXGameSDK::OpenUrl(const std::string& url) {
    if (!url.empty()) VYXSDKUtils::shareInstance().OpenBrowser(url);
}

void VYXGameSDK::OpenPageLink(const std::string& pattern) {
    OpenUrl(engine::Compose(pattern, VYXSDK::getGameId(), VYXSession::currentSession().getAccesskey()));
}

void VYXGameSDK::onServiceURL() {
    OpenUrl(VYXURLBundle::serviceURL());
}

void VYXGameSDK::onLiveChat() {
    OpenUrl(VYXURLBundle::livechatURL());
}

void VYXGameSDK::onPaymentLivechatURL() {
    OpenUrl(VYXURLBundle::paymentLivechatURL());
}

void VYXGameSDK::onForum() {
    OpenUrl(VYXURLBundle::forumURL());
}

void VYXGameSDK::OpenCommunityPage(const std::vector<VYXServerConfig::CommunityPage>& pages) {
    for (const std::string& language : {SysPlugin::Sys_GetLanguage(), std::string()}) {
        const auto page = std::ranges::find(pages, language, &VYXServerConfig::CommunityPage::language);
        if (page != pages.end()) return OpenUrl(page->url);
    }
}

void VYXGameSDK::BuyItem(const std::string& pcId) {
    if (!VYXPayment::PriceOf(pcId)) return;
    SysPlugin::instance->SetCurClienGameState(ClienGameState::IN_PURCHASE);
    VYXPayment::Pay(pcId);
}

std::string VYXGameSDK::GetPurchasePrice(const std::string& cashId) {
    if (const Maybe<std::string> price = VYXPayment::PriceOf(cashId)) return *price;
    if (!PopWindowManager::instance->IsCheckWindowShown()) ShowCannotBuyPurchase();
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

void VYXGameSDK::Translator(const std::vector<Ref<ui::Label>>& labels) {
    std::vector<Ref<ui::Label>> wanted = labels;
    std::erase_if(wanted, [](const Ref<ui::Label>& label) { return !label || label->Text().empty(); });
    if (m_IsTranslating || wanted.empty()) return;

    std::vector<std::string> texts;
    for (const Ref<ui::Label>& label : wanted) texts.push_back(label->Text());
    m_IsTranslating = true;
    VYXTranslator::Translate(texts, SysPlugin::Sys_GetLanguage(),
                             {this, [=, this](const std::vector<std::string>& translations) {
                                  m_IsTranslating = false;
                                  if (translations.size() != wanted.size()) return;
                                  for (size_t i = 0; i < wanted.size(); ++i) {
                                      if (wanted[i]) wanted[i]->SetText(translations[i]);
                                  }
                                  m_TranslateAfterAct.CallOnce();
                              }});
}

void VYXGameSDK::ShowTutorialEndEffect() {
    const Ref<Node> anchor = MainUIMgr::instance ? MainUIMgr::instance->MissionDoneAnchor() : nullptr;
    const Ref<Node> effect = ResourcesLoader::Instance()->GetAssetObject<Node>("UI/Effect/Prefab/UIFxMissionHint");
    if (anchor && effect) effect->Clone(anchor);
}
