#pragma once

#include <string_view>

#include "client/ui/foundation/TweenWindow.h"
#include "core_api/records/CaptainRecords.h"

namespace ui {
class Label;
}  // namespace ui
class SimpleScrollView;
class WindowFrame;

/// The captain page's pop-up with the captain's name and story.
class UI_Story_Window : public TweenWindow {
public:
    void ObjInit();
    void InitUIByCaptainTypeData(const CaptainTypeData& typeData);
    /// Replaces the text row with a new copy of the sample, and opens the window.
    void InitDescriptionScrollView();
    void SetHeroName(std::string_view name);
    void SetDialogue(std::string_view text);
    void SetDescription(std::string_view text);
    void OnCloseBtnClick();
    void OnClose() override { OnCloseBtnClick(); }

private:
    Ref<WindowFrame> frame;
    Ref<ui::Label> dialogueLabel, descriptionLabel;
    Ref<SimpleScrollView> scrollView;
    Ref<Node> LabelDescriptionSampleObj;
};
