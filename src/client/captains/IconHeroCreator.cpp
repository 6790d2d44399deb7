/*
 * Builds captain icons: Create adds the icon part to a parent, and SetHeroInfo dresses it from the
 * captain's type data.
 */
#include "client/captains/IconHeroCreator.h"

#include "client/captains/HeroInfoMgr.h"
#include "client/core_bridge/SysPluginData.h"
#include "client/ui/widgets/Parts.h"
#include "core_api/records/CaptainRecords.h"
#include "platform/base/Log.h"

Ref<Node> IconHeroCreator::Create(int heroId, Ref<Node> parent, float size) {
    const Ref<UITroopInfoIconHero> icon = AddPart<UITroopInfoIconHero>(parent, ICON_HERO_PREFAB_PATH, size);
    SetHeroInfo(icon, heroId);
    return icon->GetNode();
}

// Without type data or an icon this returns before any change, so the icon is not made active
// here. A hero that HeroInfoMgr does not know is logged and still drawn, but with the blue
// background whatever its quality. The last argument is unused.
void IconHeroCreator::SetHeroInfo(Ref<UITroopInfoIconHero> iconHero, int heroId, int) {
    const bool isInCatalogue = static_cast<bool>(HeroInfoMgr::Instance().GetHeroInfoHeroDataByID(heroId));
    if (!isInCatalogue) engine::Log::Debug("Can't Get HeroInfoHeroData , HeroID = {0}", heroId);
    const Maybe<CaptainTypeData> type = SysPluginData::GetCaptainTypeData(heroId);
    if (!type || !iconHero) return;
    iconHero->SetUp();
    iconHero->SetBgSpirte(isInCatalogue ? type->m_Quality : static_cast<int>(UITroopInfoIconHero::BgType::BLUE));
    iconHero->SetFrameSprite(static_cast<int>(UITroopInfoIconHero::FrameType::YELLOW));
    iconHero->SetIcon(type->m_Portrait);
    iconHero->SetActive(true);
}
