/*
 * Runs the download screen around a FileDownloader that it creates and that calls back into it.
 * SetUp() must come first, since the other methods use the parts it finds; DownloadFrontWork()
 * then starts the comparison. Control returns through the question dialog, whose yes button starts
 * the transfer, or through the finished and failed handlers. Progress reports only store targets,
 * and OnFixedStep() moves the shown figures toward them. OnClose() reports the end and unloads the
 * scene.
 */
#include "client/content/patching/DownloadUI.h"

#include "client/core_bridge/SysPlugin.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/startup/system/LinkSystem.h"
#include "client/ui/foundation/dialogs/DialogText.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/text/UILoadingBarInfo.h"
#include "platform/base/Checked.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Time.h"
#include "platform/ui/Picture.h"

namespace {

constexpr TextId kSizeLine{100002003};
constexpr TextId kAskTitle{200990011};
constexpr TextId kAskMessage{200990012};
constexpr TextId kTip{200990013};
constexpr TextId kDownloading{200990014};
constexpr TextId kFailed{200990015};
constexpr TextId kUnusable{200990016};
// Multiplied by the step time, this gives the share of the remaining gap that one step closes: a
// step of 0.02 s closes 0.02 * 15 = 0.3 of it.
constexpr float kEaseRate = 15;

}  // namespace

REGISTER_COMPONENT(DownloadUI);

void DownloadUI::SetUp() {
    _MainPage = Child("Main");
    _MainPage->SetActive(false);
    _UILoadingBarInfo = Child<UILoadingBarInfo>("Main/UILoadingBarInfo");
    _UILoadingBarInfo->SetUp();
    _UILoadingBarInfo->SetActive(false);
    _Background = Child<ui::Picture>("Main/BG");
    _Background->SetAlpha(0.001f);
    _CheckWindow = Child<DoubleCheckWindow>("Main/DoubleCheckWindow");
    _CheckWindow->SetUp();
}

void DownloadUI::DownloadFrontWork() {
    _ABDownloader = Node::Create("AssetBundleDownloader", GetNode())->AddComponent<FileDownloader>();
    _ABDownloader->SetDownloadUI(this);
    // The callbacks are registered before the work starts in the last line, because its outcome
    // comes back only through them.
    _ABDownloader->RegisterOnFrontWorkFinishedNeedDownload({this, &DownloadUI::ShowDownloadInfoDialog});
    _ABDownloader->RegisterOnDownloadFinished({this, &DownloadUI::OnDownloadFinished});
    _ABDownloader->RegisterOnDownloadFailed({this, &DownloadUI::OnDownloadFailed});
    _ABDownloader->RegisterOnCloseApp(&OnCloseApp);
    _ABDownloader->RegisterOnDownloadTotalProgress({this, &DownloadUI::SetProgress});
    // Kept as a pattern because OnFixedStep() fills in new sizes at each step.
    _TempContent = Format::GetLocalTextData(kSizeLine);
    _ABDownloader->DownloadFrontWork();
}

void DownloadUI::ShowCheckDialog(const std::string& title, const std::string& content, PopWindowType type,
                                 const ButtonText& yesText, const ButtonText& noText, Action<> onYES, Action<> onNO,
                                 Action<> onClose, Action<> onBlock) {
    // The window lies under Main, which SetUp() switched off, so without this the dialog would
    // stay unseen.
    _MainPage->SetActive(true);
    _Background->SetAlpha(1);
    _CheckWindow->SetTitle(title);
    _CheckWindow->SetYesBtnText(yesText);
    _CheckWindow->SetNoBtnText(noText);
    _CheckWindow->SetMsgsByPopWindowType(type, {content}, ui::Align::Left);
    _CheckWindow->SetLayoutByPopWindowType(type, false);
    _CheckWindow->RegisterOnClickYES(std::move(onYES));
    _CheckWindow->RegisterOnClickNO(std::move(onNO));
    _CheckWindow->RegisterOnClickClose(std::move(onClose));
    _CheckWindow->RegisterOnClickBlock(std::move(onBlock));
    _CheckWindow->Pop();
    _CheckWindow->SetLockBlockClose();
}

void DownloadUI::ShowDownloadInfoDialog() {
    const std::string size = _ABDownloader->GetDownloadTotalSizeString();
    // Closing the window counts as a refusal, so it gets the same action as the no button.
    ShowCheckDialog(Format::GetLocalTextData(kAskTitle), Format::Fill(Format::GetLocalTextData(kAskMessage), size),
                    PopWindowType::DoubleCheck, {}, {}, {this, &DownloadUI::OnStartDownload}, &OnCloseApp, &OnCloseApp,
                    nullptr);
}

void DownloadUI::OnStartDownload() {
    _UILoadingBarInfo->SetDownloadLabel(Format::GetLocalTextData(kDownloading));
    _UILoadingBarInfo->SetDownloadTip(Format::GetLocalTextData(kTip));
    _UILoadingBarInfo->SetActive(true);
    // Taken before the transfer starts, so that the size line has its total ahead of the first
    // progress report.
    _CurTotalSize = _ABDownloader->GetDownloadTotalSize();
    _ABDownloader->DownloadFromServer();
}

void DownloadUI::SetProgress(float value) {
    _ProgressValue = value;
    _CurSize = _ABDownloader->GetCurSize();
    _CurTotalSize = _ABDownloader->GetDownloadTotalSize();
}

void DownloadUI::OnFixedStep() {
    // Steps can come before DownloadFrontWork() has made the downloader, when there is nothing to
    // show yet.
    if (!_ABDownloader) return;
    const float ease = Time::Delta() * kEaseRate;
    _UILoadingBarInfo->SetProgressValue(std::lerp(_UILoadingBarInfo->GetProgressValue(), _ProgressValue, ease));
    // With 1000 bytes shown, 2000 received and an ease of 0.3, the next figure is 1300. A step
    // longer than 1/15 s makes the ease exceed 1 and overshoots the target; the minimum keeps the
    // figure from passing the total.
    _TempCurSize = std::min(_CurTotalSize, engine::ToInt<int64_t>(std::lerp(_TempCurSize, _CurSize, ease)));
    _UILoadingBarInfo->SetDownloadContent(Format::Fill(_TempContent, FileDownloader::GetFileSizeString(_TempCurSize),
                                                       FileDownloader::GetFileSizeString(_CurTotalSize)));
}

void DownloadUI::OnDownloadFinished() {
    // Both versions are handed over ahead of the branch below, so they are in place when the
    // finish callback runs, with or without a dialog.
    LinkSystem::instance->AssetBundleUsingVersion = _ABDownloader->GetAssetBundleUsingVersion();
    LinkSystem::instance->XmlUsingVersion = _ABDownloader->GetXmlUsingVersion();
    if (!_ABDownloader->IsOfferUnusable()) return OnClose();
    // The player plays on with the content in use, having been told why it is not updated.
    const Action<> playOn{this, &DownloadUI::OnClose};
    // The close button gets the same action as the OK button, since either has to lead on to
    // OnClose().
    ShowCheckDialog(Format::GetLocalTextData(DialogText::kNoticeTitle), Format::GetLocalTextData(kUnusable),
                    PopWindowType::OKCheck, {}, {}, playOn, nullptr, playOn, nullptr);
}

void DownloadUI::OnDownloadFailed(DownloadFailedType failedType) {
    ShowCheckDialog(Format::GetLocalTextData(DialogText::kNoticeTitle), Format::GetLocalTextData(kFailed),
                    PopWindowType::OKCheck, {}, {}, &OnCloseApp, nullptr, &OnCloseApp, nullptr);
    _OnDownloadFailed(failedType);
}

void DownloadUI::OnCloseApp() {
    SysPlugin::Quit();
}

Task DownloadUI::DelayOnClose() {
    co_await Wait::Frame();
    const float shown = _UILoadingBarInfo->GetProgressValue();
    // A bar caught midway gets half a second to ease on toward its target. One still at 0, as when
    // nothing was fetched, or nearly full does not hold up the end.
    if (shown > 0 && shown < 0.99f) co_await Wait::Seconds(0.5);
    _OnDownloadFinished();
    FlowMgr::instance->UnLoadScene(Scene::Download);
}
