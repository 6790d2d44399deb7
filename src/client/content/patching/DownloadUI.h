#pragma once

#include "client/content/patching/FileDownloader.h"
#include "client/ui/foundation/dialogs/DoubleCheckWindow.h"
#include "platform/scene/Component.h"

namespace ui {
class Picture;
}  // namespace ui
class DoubleCheckWindow;
class FileDownloader;
class UILoadingBarInfo;

/// The screen that asks for, and shows, a content download. It stays unseen when there is nothing to fetch. Refusing
/// the download, or its failure, ends the application.
class DownloadUI : public engine::Component {
public:
    void SetUp();
    void RegisterOnDownloadFinished(Action<> callback) { _OnDownloadFinished = std::move(callback); }
    void RegisterOnDownloadFailed(Action<DownloadFailedType> callback) { _OnDownloadFailed = std::move(callback); }
    /// Finds out what must be downloaded, and takes it from there.
    void DownloadFrontWork();
    /// Reports that it has finished and unloads the screen.
    void OnClose() { Start(DelayOnClose()); }

    void ShowCheckDialog(const std::string& title, const std::string& content, PopWindowType type,
                         const ButtonText& yesText, const ButtonText& noText, Action<> onYES, Action<> onNO,
                         Action<> onClose, Action<> onBlock);

private:
    void OnFixedStep() override;
    void ShowDownloadInfoDialog();
    void OnStartDownload();
    void SetProgress(float value);
    void OnDownloadFinished();
    void OnDownloadFailed(DownloadFailedType failedType);
    static void OnCloseApp();
    Task DelayOnClose();

    Ref<Node> _MainPage;
    Ref<UILoadingBarInfo> _UILoadingBarInfo;
    Ref<ui::Picture> _Background;
    Ref<DoubleCheckWindow> _CheckWindow;
    Ref<FileDownloader> _ABDownloader;
    std::string _TempContent;
    /// Bytes received, bytes in all, and the figure on screen that eases toward the first.
    int64_t _CurSize = 0;
    int64_t _CurTotalSize = 0;
    int64_t _TempCurSize = 0;
    float _ProgressValue = 0;
    Action<> _OnDownloadFinished;
    Action<DownloadFailedType> _OnDownloadFailed;
};
