/*
 * Clones two captains' portraits and two skill flashes into a battle block and plays them on
 * demand. SetUp has to come first, as it finds the holders and tweens that the play calls use.
 * PlaySecond also shows the second captain and starts a count, which the owner has to drive
 * through Step for that captain to be hidden again; the first captain has no such count.
 */
#include "client/galaxy/plates/CaptainFlashes.h"

#include "client/content/loading/ResourcesLoader.h"
#include "client/fleet/troops/UITroopInfoIconHero.h"
#include "client/ui/widgets/layout/UIUtility.h"
#include "platform/ui/tweeners/Tweener.h"

namespace {

// Shown until an owner sets another icon through Portrait.
constexpr std::string_view kPlaceholderPortrait = "icon_cmd_1002";

/// A grey captain's portrait cloned into `holder`; the holder's pop tween comes back stopped.
Ref<UITroopInfoIconHero> MakePortrait(const Ref<Node>& holder, Ref<ui::Tweener>& pop) {
    // Fetched before the prefab is looked up, so the holder's tween is handed back even when no
    // portrait can be made.
    pop = holder->GetComponent<ui::Tweener>();
    if (pop) UIUtility::Instance().StopTween(pop);
    const Ref<Node> source = ResourcesLoader::Instance()->GetAssetObject<Node>(CaptainFlashes::kPortraitPath);
    if (!source) return {};
    const Ref<UITroopInfoIconHero> portrait = source->Clone(holder)->GetComponent<UITroopInfoIconHero>();
    portrait->SetUp();
    portrait->SetBgSpirte(static_cast<int>(UITroopInfoIconHero::BgType::GRAY));
    portrait->SetFrameSprite(static_cast<int>(UITroopInfoIconHero::FrameType::WHITE));
    portrait->SetIcon(kPlaceholderPortrait);
    portrait->SetActive(true);
    return portrait;
}

/// A hidden skill flash cloned into `holder`, with its tweens stopped.
Ref<Node> MakeFlash(const Ref<Node>& holder, std::vector<Ref<ui::Tweener>>& tweens) {
    const Ref<Node> source = ResourcesLoader::Instance()->GetAssetObject<Node>(CaptainFlashes::kFlashPath);
    // Without the prefab the flash stays null and its tween list empty; the play calls test for
    // the null flash.
    if (!source) return {};
    const Ref<Node> flash = source->Clone(holder);
    tweens = ui::Tweener::Group(flash, 0, true);
    UIUtility::Instance().StopTween(tweens);
    flash->SetActive(false);
    return flash;
}

}  // namespace

void CaptainFlashes::SetUp(const Ref<Node>& root) {
    m_First = MakePortrait(root->Child("FirstIconInfo/Hero"), m_FirstPop);
    m_Second = MakePortrait(root->Child("SecondIconInfo/Hero"), m_SecondPop);
    // The parent of both the second portrait and its flash, so that hiding this one node hides
    // both.
    m_SecondHolder = root->Child("SecondIconInfo");
    m_SecondShow = ui::Tweener::Group(m_SecondHolder, 0, false);
    m_FirstFlash = MakeFlash(root->Child("FirstIconInfo/Effect"), m_FirstFlashTweens);
    m_SecondFlash = MakeFlash(root->Child("SecondIconInfo/Effect"), m_SecondFlashTweens);
}

void CaptainFlashes::PlayFirst() {
    if (m_FirstFlash) m_FirstFlash->SetActive(true);
    if (m_FirstPop) UIUtility::Instance().PlayTween(m_FirstPop, true);
    UIUtility::Instance().PlayTween(m_FirstFlashTweens, true);
}

void CaptainFlashes::PlaySecond() {
    if (m_SecondFlash) m_SecondFlash->SetActive(true);
    m_SecondHolder->SetActive(true);
    UIUtility::Instance().PlayTween(m_SecondShow, true);
    if (m_SecondPop) UIUtility::Instance().PlayTween(m_SecondPop, true);
    UIUtility::Instance().PlayTween(m_SecondFlashTweens, true);
    m_SecondShowing = true;
    // A flash set off while the captain still shows starts the count again, so the captain stays
    // for the full time after the latest flash.
    m_SecondShownFor = 0;
}

void CaptainFlashes::Step(float seconds) {
    if (!m_SecondShowing) return;
    m_SecondShownFor += seconds;
    // Hides on the first step that reaches the limit: with steps of 0.4 s the count runs 0.4, 0.8,
    // 1.2, and the third step hides the captain.
    if (m_SecondShownFor < m_SecondSeconds) return;
    m_SecondHolder->SetActive(false);
    m_SecondShowing = false;
}
