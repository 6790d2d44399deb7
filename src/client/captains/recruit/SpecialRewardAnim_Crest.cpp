/*
 * Stages one captain at a time on a node that stays hidden except while a captain is on show.
 * SetUp binds the labels and has to run before PlayHero, which fills the name, the portrait and
 * the already-owned line and then activates the node. The next touch that begins hides it again
 * and calls the completion callback, which is how control goes back to whoever staged the captain.
 */
#include "client/captains/recruit/SpecialRewardAnim_Crest.h"

#include "client/captains/IconHeroCreator.h"
#include "client/core_bridge/Msg.h"
#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/SysPluginData.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/foundation/text/TableValueFormat.h"
#include "client/ui/widgets/Parts.h"
#include "platform/input/Input.h"
#include "platform/scene/ComponentType.h"

REGISTER_COMPONENT(SpecialRewardAnim_Crest);

namespace {

constexpr TextId kTitle{203110014};
constexpr TextId kContinue{100006029};
constexpr TextId kAlreadyOwned{203110015};

}  // namespace

void SpecialRewardAnim_Crest::SetUp() {
    labelName_ = Find<ui::Label>("ItemName/LabelName");
    labelTitle_ = Find<ui::Label>("ItemName/LabelTitle");
    labelAlreadyOwn_ = Find<ui::Label>("ItemName/LabelAlreadyOwn");
    labelContinue_ = Find<ui::Label>("LabelContinue");
    portrait_ = Find("RewardHero/Obj_Texture");
    SetTextIfPresent(labelTitle_, Format::GetTextData(kTitle));
    SetTextIfPresent(labelContinue_, Format::GetTextData(kContinue));
    GetNode()->SetActive(false);
}

void SpecialRewardAnim_Crest::PlayHero(int captainID) {
    const Maybe<CaptainTypeData> type = SysPluginData::GetCaptainTypeData(captainID);
    SetTextIfPresent(labelName_, type ? SysPlugin::Sys_GetTextData(TextId{type->m_NameID}) : std::string());
    if (portrait_) {
        // The last captain's card goes first, so a second staging does not stack two portraits; an
        // unknown id leaves the place empty.
        for (const Ref<Node>& old : portrait_->Children()) old->Destroy();
        if (type) IconHeroCreator::Create(captainID, portrait_, 2);
    }
    const bool isNew = newCaptains_.contains(captainID);
    ShowIfPresent(labelAlreadyOwn_, !isNew);
    if (!isNew && type && labelAlreadyOwn_) {
        const Maybe<CaptainQuality> quality = SysPluginData::GetCaptainQuality(type->m_Quality);
        const Maybe<ItemData> medal = SysPluginData::GetItemData(type->m_MedalItem);
        if (!quality) {
            Msg::Show(fmt::format("CaptainQuality {} is empty", type->m_Quality));
        } else if (!medal) {
            Msg::Show(fmt::format("ItemData {} is empty", type->m_MedalItem));
        } else {
            labelAlreadyOwn_->SetText(Format::Text(kAlreadyOwned, Format::ValueFormat(quality->m_CallValue),
                                                   TableValueFormat::_TableValueFormat_ItemData_Name(medal->m_ID)));
        }
    }
    GetNode()->SetActive(true);
}

void SpecialRewardAnim_Crest::OnFrame() {
    // Only a touch that begins counts, so a finger still held down from before does not end the
    // stage.
    if (engine::Input::TouchCount() > 0 && engine::Input::TouchAt(0).phase == engine::TouchPhase::Began) PlayEnd();
}

void SpecialRewardAnim_Crest::PlayEnd() {
    // Hidden before the callback runs, so a callback that stages the next captain at once is not
    // undone by this line.
    GetNode()->SetActive(false);
    if (OnComplete) OnComplete();
}
