/*
 * Finds the labels and the bar among its children by name and passes texts and values on to them.
 * SetUp() has to run before the other methods, since they go straight to what it finds.
 */
#include "client/ui/widgets/text/UILoadingBarInfo.h"

#include "platform/scene/ComponentType.h"
#include "platform/ui/Label.h"
#include "platform/ui/Widget.h"
#include "platform/ui/controls/ProgressBar.h"

REGISTER_COMPONENT(UILoadingBarInfo);

void UILoadingBarInfo::SetUp() {
    _DownloadLabel = Child<ui::Label>("DownloadLabel");
    _DownloadTip = Child<ui::Label>("DownloadTip");
    _DownloadContent = Child<ui::Label>("DownloadContent");
    _Progress = Child<ui::ProgressBar>("Progress");
    for (const Ref<ui::Label>& label : {_DownloadLabel, _DownloadTip, _DownloadContent}) label->SetText("");
    SetProgressValue(0);
    // SetUp() may run again: the texts and the bar are emptied anew, but the animation made the
    // first time is kept, so copies do not pile up under the pivot.
    if (LoadingAnimationSource && !_LoadingAnimation) {
        _LoadingAnimation = ui::AddChild(Child("LoadingAnimationPivot"), LoadingAnimationSource);
    }
}

void UILoadingBarInfo::SetDownloadLabel(std::string_view text) {
    _DownloadLabel->SetText(text);
}

void UILoadingBarInfo::SetDownloadTip(std::string_view text) {
    _DownloadTip->SetText(text);
}

void UILoadingBarInfo::SetDownloadContent(std::string_view text) {
    _DownloadContent->SetText(text);
}

void UILoadingBarInfo::SetProgressValue(float value) {
    _Progress->SetValue(value);
}

float UILoadingBarInfo::GetProgressValue() const {
    return _Progress->Value();
}
