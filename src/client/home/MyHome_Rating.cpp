/*
 * Asks the player whether they like the game, then leads them to the store page or the feedback
 * page by the answer. CheckEvaluation runs a one-second countdown and, once the command centre is
 * high enough and the interface is free, shows the first question. Either button starts
 * SetupEvaluationWindowStep2, which shows the second dialog with the matching link.
 * m_IsAlreadyEvaluation then stops further checks on this MyHome.
 */
#include <string>

#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/SysPluginData.h"
#include "client/core_bridge/TextId.h"
#include "client/core_bridge/Unsent.h"
#include "client/home/HomePlace.h"
#include "client/home/MyHome.h"
#include "client/hud/MainUIMgr.h"
#include "client/publisher_sdk/VYXGameSDK.h"
#include "client/publisher_sdk/wrappers/VYXSDK.h"
#include "client/publisher_sdk/wrappers/VYXSDKUtils.h"
#include "client/publisher_sdk/wrappers/VYXSession.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/startup/system/LinkSystem.h"
#include "client/ui/foundation/PopWindowManager.h"
#include "client/ui/foundation/dialogs/DoubleCheckWindow.h"
#include "client/ui/foundation/text/Format.h"
#include "core_api/records/HomeRecords.h"
#include "platform/scene/Time.h"

namespace {

constexpr TextId kRatingTitle{200980001};
constexpr TextId kDoYouLikeIt{200980002};
constexpr TextId kPleaseRate{200980003};
constexpr TextId kPleaseTellUs{200980004};
constexpr TextId kYes{200980005};
constexpr TextId kNo{200980006};
constexpr TextId kRate{200980007};
constexpr TextId kSendFeedback{200980008};

constexpr int kRatingLevelConstant = 114;
constexpr float kCheckInterval = 1;
constexpr HomePlace kCommandCentre{1, 1};

void OpenStorePage() {
    VYXSDKUtils::shareInstance().OpenBrowser(VYXGameSDK::instance->ServerConfig().pageLink.rating);
}

void OpenFeedbackPage() {
    const std::string& pattern = VYXGameSDK::instance->ServerConfig().pageLink.suggestion;
    // The configured pattern takes the game id first and the session's access key second.
    VYXGameSDK::OpenUrl(Format::Fill(pattern, VYXSDK::getGameId(), VYXSession::currentSession().getAccesskey()));
}

}  // namespace

void MyHome::CheckEvaluation() {
    if (m_IsAlreadyEvaluation || !VYXGameSDK::instance || VYXGameSDK::instance->ServerConfig().loginBox.starRate == "0")
        return;
    if (MainUIMgr::instance->IsLeft_QueueListActive()) {
        // Rearming here makes the check wait a full interval after the queue list has closed.
        m_LastCheckEvaluationTime = kCheckInterval;
        return;
    }
    // One fixed step comes off per call, so kCheckInterval means a second only if this runs once
    // in each fixed step.
    m_LastCheckEvaluationTime -= engine::Time::kFixedStep;
    if (m_LastCheckEvaluationTime > 0) return;
    m_LastCheckEvaluationTime = kCheckInterval;

    // The timer is already rearmed, so a busy moment just puts the question off to the next
    // interval.
    if (FlowMgr::GetCurrUIIdx() >= 0 || LinkSystem::instance->IsInWarState()) return;
    const Maybe<BuildData> centre = StandingRow(kCommandCentre.area, kCommandCentre.slot);
    // The needed level comes from the game's data: with a value of 10, a centre at level 9 waits
    // and one at level 10 is asked.
    if (!centre || static_cast<float>(centre->m_BuildLV) < SysPluginData::GetModulusValue(kRatingLevelConstant)) return;

    PopWindowManager::instance->ShowCheckWindow(PopWindowType::DoubleCheck, Format::GetTextData(kRatingTitle),
                                                {Format::GetTextData(kDoYouLikeIt)},
                                                {this, [this] { Start(SetupEvaluationWindowStep2(true)); }},
                                                {this, [this] { Start(SetupEvaluationWindowStep2(false)); }},
                                                Format::GetTextData(kYes), Format::GetTextData(kNo));
    // Saved as soon as the question is shown, so the record does not depend on which button is
    // pressed. Nothing waits for the results.
    for (const int platform : {1, 2}) Unawaited(SysPlugin::SaveStarRating(platform));
    m_IsAlreadyEvaluation = true;
}

Task MyHome::SetupEvaluationWindowStep2(bool likesGame) {
    // The first dialog is still closing.
    co_await Wait::FixedStep();
    PopWindowManager::instance->ShowCheckWindow(PopWindowType::OKCheck, Format::GetTextData(kRatingTitle),
                                                {Format::GetTextData(likesGame ? kPleaseRate : kPleaseTellUs)},
                                                Action<>(likesGame ? &OpenStorePage : &OpenFeedbackPage), nullptr,
                                                Format::GetTextData(likesGame ? kRate : kSendFeedback));
}
