#pragma once

#include <array>

#include "client/core_bridge/TextId.h"
#include "platform/base/Task.h"
#include "platform/scene/Component.h"

class SpriteGrayScale;
class UniversalButton;
namespace ui {
class Label;
class Element;
class Table;
}  // namespace ui

/// The panel in which an officer gives a member another rank, or the leader hands over the lead: five options, the
/// lead first and rank 1 last, and a confirm button that stays grey until the choice differs from the member's rank.
class GuildOwner : public engine::Component {
public:
    static constexpr int ClassLvMax = 5;
    /// The member whose rank the player last asked to change; the answer clears it.
    static inline int64_t ChangePlayerID = 0;

    /// The job of an option, the lead first; an index outside stands for rank 1.
    static int GetGuildJobByIndex(int index);

    void SetUp();
    void SetHideEvent(Action<> action) { CloseCallback = std::move(action); }
    void SetTargetID(int64_t id);
    void OnSelected(int index);
    void OnClickUniversalButton();
    void onClickClose();
    /// Greys every option but that of the job.
    void SetTargetJob(int job);
    /// -1 when nothing is to be sent or said, 0 when the change may go, else the text of the refusal.
    int AllowedCheck() const;

    int ChosenJob() const { return ChangeLv; }
    bool OptionShown(int index) const;

private:
    static bool MayModify();
    Task ShowLabelsLater();
    void ConfirmChangeLeader();
    void EmptyLabels_();

    Action<> CloseCallback;
    Ref<UniversalButton> universalButton;
    Ref<ui::Table> Table;
    Ref<ui::Label> CenterLabel;
    Ref<ui::Element> ParentPanel;
    std::array<Ref<Node>, ClassLvMax> ClassObjects, ImgSelect;
    std::array<Ref<ui::Label>, ClassLvMax> ClassLabels;
    std::array<Ref<SpriteGrayScale>, ClassLvMax> Grays;
    int64_t TargetID = 0;
    int ChangeLv = 3;
    int TargetJob = 3;
};
