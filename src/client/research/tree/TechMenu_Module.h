/*
 * Declares a menu entry that holds its widgets and a lock flag but no category data, so its owner
 * pushes each change in through the setters.
 */
#pragma once

#include <string_view>

#include "core_api/records/TechRecords.h"
#include "platform/scene/Component.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picture.h"
#include "platform/ui/Sprite.h"

/// One entry of the research menu: a category's picture, name, description and the share of it researched.
class TechMenu_Module : public engine::Component {
public:
    bool IsLock() const { return isLock; }
    void SetUIByTechTypeData(const TechTypeData& _data);
    // Replaces the name taken from the category record until SetUIByTechTypeData is called again.
    void SetTechName(std::string_view name) { TechName->SetText(name); }
    void SetTechDescription(std::string_view text) { TechDescription->SetText(text); }
    void SetTopColor(Color color);
    /// Whole percents, cut down.
    void SetProgress(float _progress);
    void SetLocking(std::string_view tips);
    void SetUnlocking();
    void SetDeveloping();
    // Both values are in seconds; `rest` is the time left and `max` the whole duration.
    void SetProgressBar(float rest, float max);
    void CloseProgressBar();

    Ref<ui::Sprite> icon;
    // The name, the description and the progress label are used without a test, so a template has
    // to bind these three.
    Ref<ui::Label> TechName;
    Ref<ui::Label> TechDescription;
    Ref<ui::Label> progress;
    Ref<ui::Sprite> top;
    Ref<ui::Sprite> Img;
    Ref<ui::Picture> Img_Texture;
    Ref<Node> Locking;
    Ref<ui::Label> LockingTips;
    Ref<Node> Developing;
    Ref<ui::Label> Dev_Time;
    Ref<ui::Sprite> Dev_Progress;
    Ref<ui::Label> Dev_Marquee;

private:
    // Kept apart from the Locking node, so the state is known even in a template without that
    // node.
    bool isLock = false;
    FIELDS(icon, TechName, TechDescription, progress, top, Img, Img_Texture, Locking, LockingTips, Developing, Dev_Time,
           Dev_Progress, Dev_Marquee);
};
