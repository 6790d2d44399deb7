/*
 * Puts questions to the player through two dialogs that are reused, the double-check window and
 * the echo window. The show methods end up in one helper, which copies a packed question into the
 * dialog, pops it and lifts it while a big load is running. Extras of a single variant, such as a
 * locked close or a cost icon, go onto the double-check window after that shared call returns. The
 * handler for move results chooses between such a question and the general report of a result
 * code.
 */
#include <algorithm>

#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/facades/player/SysPluginTutorialFlow.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/ui/foundation/PopWindowManager.h"
#include "client/ui/foundation/dialogs/DialogText.h"
#include "client/ui/foundation/text/Format.h"

namespace {

constexpr int kAboveTutorialDepth = 10010;
constexpr int kAboveLoadingDepth = 25000;

// Refers to the caller's title, lines and button texts, so a Question must not outlive the call
// that builds it. The actions are held by value.
struct Question {
    PopWindowType type;
    const std::string& title;
    const PopWindowManager::Lines& contents;
    ui::Align alignment;
    bool offersNotToday;
    Action<> yes, no;
    const ButtonText& yesText;
    const ButtonText& noText;
    Action<> block;
};

// The dialogs are reused, so every setting is written on every call, null actions included, and
// all of them before Pop.
void Ask(DoubleCheckWindow& dialog, const Question& question) {
    dialog.SetTitle(question.title);
    dialog.SetMsgsByPopWindowType(question.type, question.contents, question.alignment);
    dialog.SetLayoutByPopWindowType(question.type, question.offersNotToday);
    dialog.RegisterOnClickYES(question.yes);
    dialog.RegisterOnClickNO(question.no);
    dialog.SetYesBtnText(question.yesText);
    dialog.SetNoBtnText(question.noText);
    dialog.RegisterOnClickBlock(question.block);
    dialog.Pop();
    // A failure during a load must not be reported behind the loading screen.
    if (FlowMgr::instance && !FlowMgr::instance->IsBigLoadingComplete()) {
        // Without a flow manager, or once the load is complete, the depth stays as Pop leaves it.
        Format::SortPanelsByDepth(dialog.GetNode(), kAboveLoadingDepth);
    }
}

}  // namespace

void PopWindowManager::RaiseOverTutorial() {
    const SysPluginTutorialFlow::FeatureHooks& tutorial = SysPluginTutorialFlow::Hooks();
    const Ref<FlowMgr> flow = FlowMgr::instance;
    if (!flow || !(tutorial.inAnyTutorial() || flow->GetScene(Scene::VideoPlayer))) return;
    // The old maximum is handed over before the raise, which would otherwise overwrite it. A
    // maximum of 8000 is kept here and then becomes 10010, while 12000 is kept and stays 12000.
    tutorial.keepMaxDepth(flow->GetCurrMaxDepth());
    // Only ever raised: a hint is stacked over every panel, the overlay's among them, and the pages opened after it
    // above that, and the question must come over the page that asks it.
    flow->SetCurrMaxDepth(std::max(flow->GetCurrMaxDepth(), kAboveTutorialDepth));
}

void PopWindowManager::ShowCheckWindow(PopWindowType _type, const std::string& title, const Lines& contents,
                                       Action<> YesClick, Action<> NoClick, const ButtonText& YesBtnText,
                                       const ButtonText& NoBtnText, Action<> BlockClick, bool bTNS) {
    // Has to come before the dialog pops, so that the raised maximum already holds when it opens.
    RaiseOverTutorial();
    Ask(*doubleCheckWindow,
        {_type, title, contents, ui::Align::Center, bTNS, YesClick, NoClick, YesBtnText, NoBtnText, BlockClick});
}

// Takes the alignment from the caller, passes true for the not-today choice and leaves the flow's
// maximum depth alone.
void PopWindowManager::ShowCheckWindow(PopWindowType _type, const std::string& title, const Lines& contents,
                                       ui::Align alignment, Action<> YesClick, Action<> NoClick,
                                       const ButtonText& YesBtnText, const ButtonText& NoBtnText, Action<> BlockClick) {
    Ask(*doubleCheckWindow,
        {_type, title, contents, alignment, true, YesClick, NoClick, YesBtnText, NoBtnText, BlockClick});
}

void PopWindowManager::ShowCheckWindowHideClose(PopWindowType _type, const std::string& title, const Lines& contents,
                                                Action<> YesClick, Action<> NoClick, const ButtonText& YesBtnText,
                                                const ButtonText& NoBtnText, bool bTNS) {
    // The block action is null here, since the tap beside the window is locked right after.
    ShowCheckWindow(_type, title, contents, YesClick, NoClick, YesBtnText, NoBtnText, nullptr, bTNS);
    doubleCheckWindow->SetLockBlockClose();
    doubleCheckWindow->ToggleCloseButton(false);
}

void PopWindowManager::ShowEchoWindow(PopWindowType _type, const std::string& title, const std::string& content,
                                      Action<> YesClick, Action<> NoClick, const ButtonText& YesBtnText,
                                      const ButtonText& NoBtnText, Action<> BlockClick) {
    // The one-line list made here lives until the full expression ends, so the reference in the
    // Question holds throughout Ask.
    Ask(*echoWindow,
        {_type, title, {content}, ui::Align::Left, true, YesClick, NoClick, YesBtnText, NoBtnText, BlockClick});
}

void PopWindowManager::ShowResTypeCheckWindow(const std::string& title, const Lines& contents, int resCostType,
                                              ui::Align alignment, Action<> YesClick, Action<> NoClick,
                                              const ButtonText& YesBtnText, const ButtonText& NoBtnText,
                                              Action<> BlockClick) {
    ShowCheckWindow(PopWindowType::CreditCheck, title, contents, alignment, YesClick, NoClick, YesBtnText, NoBtnText,
                    BlockClick);
    doubleCheckWindow->SetCreditCheckIcon(resCostType);
}

void PopWindowManager::ShowCountDownString(const std::string& str, int futureTime) {
    doubleCheckWindow->ShowCountDownString(str, futureTime);
}

void PopWindowManager::MovePlayerResult(int result) {
    static constexpr std::pair<int, TextId> kReasons[] = {{216, 210000002}, {508, 900943}};
    for (const auto& [code, reason] : kReasons) {
        // Only the last three digits count: 216 and 1216 both show text 210000002. A negative
        // result keeps its sign under % and matches neither entry, so it goes to ShowResultCode,
        // as 217 does.
        if (result % 1000 != code) continue;
        return instance->ShowCheckWindow(PopWindowType::OKCheck, Format::GetTextData(DialogText::kConfirmTitle),
                                         {Format::GetTextData(reason)});
    }
    SysPlugin::ShowResultCode(result);
}
