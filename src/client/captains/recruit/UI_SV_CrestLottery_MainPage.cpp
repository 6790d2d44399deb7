/*
 * Draws the two recruitment pools and turns taps into draws, purchases or offers. SetUp fills one
 * Pool record per branch with its resource types, store row, nodes and buttons, and has to run
 * first, since the per-frame code uses the buttons unchecked. Each frame the page reads the
 * player's resources anew, restyles and rebinds the buttons, then places them. A tap goes through
 * ClickLottery to the window; a bought key comes back through RecvBuyItemToLottery, a finished
 * draw through OnUseMeritLotteryComplete, which picks the hall's reveal or the plain one.
 */
#include "client/captains/recruit/UI_SV_CrestLottery_MainPage.h"

#include "client/captains/recruit/LotteryAnimManager.h"
#include "client/captains/recruit/UI_SV_CrestLottery.h"
#include "client/captains/recruit/hall/HeroClub_SceneMgr.h"
#include "client/captains/recruit/hall/SV_Crest_LotteryAnimMgr.h"
#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/SysPluginData.h"
#include "client/core_bridge/facades/economy/SysPluginShop.h"
#include "client/core_bridge/facades/economy/SysPluginStore.h"
#include "client/core_bridge/facades/home/SysPluginBuff.h"
#include "client/core_bridge/facades/home/SysPluginHome.h"
#include "client/core_bridge/facades/home/SysPluginResource.h"
#include "client/shop/MeritLotteryStoreManager.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/startup/flow/Scenes.h"
#include "client/ui/foundation/PopWindowManager.h"
#include "client/ui/foundation/dialogs/CreditConfirmWindow.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/Parts.h"
#include "client/ui/widgets/buttons/UniversalButton.h"
#include "core_api/enums/BuildType.h"
#include "core_api/enums/ResourceType.h"
#include "platform/render/Camera.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Listener.h"
#include "platform/ui/Picture.h"
#include "platform/ui/Root.h"

REGISTER_COMPONENT(UI_SV_CrestLottery_MainPage);

namespace {

constexpr TextId kRewardInfo{203110003};
constexpr TextId kSilverCountPrefix{203110004};
constexpr TextId kGoldCountPrefix{203110005};
constexpr TextId kNextFree{203110006};
constexpr TextId kDraw{203110007};
constexpr TextId kDrawMany{203110008};
constexpr TextId kBuyKey{203110016};
constexpr TextId kOutOf{100002003};
constexpr TextId kConfirmTitle{100005002};
constexpr TextId kYes{100004001};
constexpr TextId kNo{100004002};
constexpr TextId kSpend{102000003};
constexpr TextId kShortBy{102000005};
constexpr int kDailyFreeDraws = 262;
constexpr int kKeyStore = 4;
constexpr std::string_view kSilverKeyIcon = "Icon_ItemSliverKey";
constexpr std::string_view kGoldKeyIcon = "Icon_ItemGoldKey";

int Held(int type) {
    return SysPluginResource::Instance()->GetResourceValue(type);
}

int Now() {
    return static_cast<int>(SysPlugin::GetServerTime());
}

std::string_view KeyIcon(int pool) {
    return pool == 1 ? kSilverKeyIcon : kGoldKeyIcon;
}

}  // namespace

// Finds the building's first row and steps on to the row of its present level, which needs the
// rows of this building to have consecutive IDs in order of level. With a first row of 500, level
// 3 reads row 502 and level 1 the first row itself.
Maybe<float> UI_SV_CrestLottery_MainPage::DailyFreeDraws() {
    const Maybe<BuildData> first = SysPluginHome::GetBuildDataByType(BuildType::HEROLOTTERY);
    if (!first) return {};
    const Maybe<BuildData> current =
        SysPluginHome::GetBuildData(SysPluginHome::GetBuildingLV(BuildType::HEROLOTTERY) + first->m_ID - 1);
    if (!current) return {};
    // The second entry of the buff list is the one that counts here; at(1) throws on a row with
    // fewer than two.
    const Maybe<BuffData> buff = SysPluginBuff::FuncGameData_GetBuffData(current->m_BuildBuffType.at(1));
    if (!buff) return {};
    // The constant loses its fraction before the buff is added, while the buff keeps its own: 3.7
    // and 2 give 5.
    return static_cast<float>(static_cast<int>(SysPluginData::GetModulusValue(kDailyFreeDraws))) +
           buff->m_ResultTypeValue1;
}

bool UI_SV_CrestLottery_MainPage::OverHall() {
    // The switch outlives the hall: a window opened alone after the hall was shown has no hall to fly.
    return FlowMgr::MeritLotteryuseNew && HeroClub_SceneMgr::Instance();
}

void UI_SV_CrestLottery_MainPage::SetUp() {
    // The entries run parallel to m_Pools: pool 1 at index 0, pool 2 at index 1. ClickLottery
    // relies on that when it looks up id - 1. A longer m_Pools needs an entry here too, or the
    // loop reads past the end.
    const std::pair<std::string_view, int> branches[] = {{"ObjectA", 1}, {"ObjectB", 2}};
    for (std::size_t at = 0; at < m_Pools.size(); ++at) {
        Pool& pool = m_Pools[at];
        const auto [branch, id] = branches[at];
        const Ref<Node> root = Child(branch);
        pool.id = id;
        pool.branch = branch;
        pool.key = id == 1 ? ResourceType::SILVER_HERO_KEY : ResourceType::GOLD_HERO_KEY;
        pool.freeLeft = id == 1 ? ResourceType::MERITLOTTERY_FREE : ResourceType::MERITLOTTERY_GOLD_FREE;
        pool.freeDue = id == 1 ? ResourceType::MERITLOTTERY_FREE_CD : ResourceType::MERITLOTTERY_GOLD_FREE_RESET;
        pool.storeID = id == 1 ? UI_SV_CrestLottery::SliverStoreID : UI_SV_CrestLottery::GoldStoreID;
        pool.posOne = root->Find("Down/Type_A/Pos_One");
        pool.posTwo1 = root->Find("Down/Type_A/Pos_Two/1");
        pool.posTwo2 = root->Find("Down/Type_A/Pos_Two/2");
        pool.count = root->Find<ui::Label>("Down/Count/Label_Type_A");
        if (const Ref<Node> info = root->Find("RewardInfo/BtnWidget/Btn"))
            ui::Listen(info).click = {this, [this, id] { ShowItemPage(id); }};
        SetTextAt(root, "RewardInfo/Label", Format::GetTextData(kRewardInfo));
        pool.free = root->Child<UniversalButton>("Down/Type_A/Free/Btn/UniversalButton");
        pool.single = root->Child<UniversalButton>("Down/Type_A/Cost/LotteryButton/UniversalButton");
        pool.multi = root->Child<UniversalButton>("Down/Type_A/Cost/MultiLotteryButton/UniversalButton");
        if (const Maybe<MeritLotteryData> row = SysPluginStore::GetMeritLotteryData(id))
            SetTextAt(root, "Label_Title/Label_Type_A", Format::GetTextData(TextId{row->m_NameID}));
        pool.free->SetUp(ButtonEnum::BLUE, {});
        pool.free->ShowText(Format::GetTextData(kDraw));
        pool.single->SetUp(ButtonEnum::GRAY, {});
        pool.single->ShowIconTextValue(KeyIcon(id), Format::GetTextData(kDraw), "1");
        pool.multi->SetUp(ButtonEnum::YELLOW, {});
        // The question mark stands only until SetLottery below writes the real count.
        pool.multi->ShowIconTextValue(KeyIcon(id), Format::GetTextData(kDrawMany), "?");
    }
    for (const auto& [path, texture] : {std::pair{"Static/MeritPoolBG (1)/Cm", "UI/CrestLottery/CM02"},
                                        std::pair{"Static/MeritPoolBG (2)/Cm", "UI/CrestLottery/CM01"}}) {
        if (const Ref<ui::Picture> picture = Find<ui::Picture>(path)) picture->LoadTexture(texture);
    }
    // Over the captain hall the hall itself stands behind the pools.
    ShowAt(GetNode(), "Static", !OverHall());
    SetLottery();
    if (OverHall()) LoadPanelReveal();
    ReSetViewUI();
}

// Until this load has finished ui_LotteryAnimMgr is empty, and OnUseMeritLotteryComplete falls
// back to the plain reveal.
void UI_SV_CrestLottery_MainPage::LoadPanelReveal() {
    if (!FlowMgr::instance) return;
    FlowMgr::instance->LoadScene(
        Scene::LotteryPanelAnim, nullptr,
        Action<Ref<engine::Scene>>{this, [this](Ref<engine::Scene> scene) {
                                       const Ref<UI_SV_CrestLottery> window = UI_SV_CrestLottery::Instance();
                                       for (const Ref<Node>& root : scene->Roots()) {
                                           if (root->Name() != "UI Root") continue;
                                           if (window)
                                               Format::SortPanelsByDepth(
                                                   root, Format::GetMaxPanelDepth(window->GetNode()) + 1);
                                           ui_LotteryAnimMgr = root->GetComponent<SV_Crest_LotteryAnimMgr>();
                                           if (ui_LotteryAnimMgr) ui_LotteryAnimMgr->SetUp();
                                       }
                                   }});
}

// The order counts: Reset_BtnPos reads which buttons SetLottery has just shown. The plates are
// followed anew each frame, as the hall's camera may have moved or its scene only just loaded.
void UI_SV_CrestLottery_MainPage::OnFrame() {
    SetLottery();
    Reset_BtnPos();
    if (OverHall()) ReSetViewUI();
}

// Projects points of the hall's plates through the hall's camera and moves the pools there.
// Nothing moves unless the scene, its camera and all four nodes of the page are found; a missing
// plate point only skips its own move.
void UI_SV_CrestLottery_MainPage::ReSetViewUI() {
    const Ref<engine::Scene> hall = engine::Scene::Find("HeroClub");
    if (!hall) return;
    Ref<Node> stage;
    for (const Ref<Node>& root : hall->Roots()) {
        if (root->Name() == "3D") stage = root;
    }
    const Ref<Node> camera1 = stage ? stage->Find("camera1") : nullptr;
    const Ref<engine::Camera> camera = camera1 ? camera1->GetComponent<engine::Camera>() : nullptr;
    if (!camera) return;
    const auto over = [&](std::string_view path) -> Maybe<Vec3> {
        const Ref<Node> point = stage->Find(path);
        return point ? ui::Root::PointOver(point->Position(), camera) : Maybe<Vec3>();
    };
    const Ref<Node> a = Find("ObjectA"), aDown = Find("ObjectA/Down"), b = Find("ObjectB"),
                    bDown = Find("ObjectB/Down");
    if (!a || !aDown || !b || !bDown) return;
    const auto setX = [](const Ref<Node>& node, float x) {
        Vec3 at = node->Position();
        at.x = x;
        node->SetPosition(at);
    };
    const auto setY = [](const Ref<Node>& node, float y) {
        Vec3 at = node->Position();
        at.y = y;
        node->SetPosition(at);
    };
    if (const Maybe<Vec3> left = over("bg1/Club/md_heroclub/plate_02/Quad (2)")) setX(a, left->x);
    if (const Maybe<Vec3> plate = over("bg1/Club/md_heroclub/plate_02")) setY(aDown, plate->y);
    if (const Maybe<Vec3> right = over("bg1/Club/md_heroclub/plate_01/Quad (5)")) setX(b, right->x);
    // The Down part of ObjectB has no plate point of its own. It takes x from its freshly placed
    // parent and y from the other pool, which keeps both button rows level, so it has to come
    // after both have moved.
    setX(bDown, b->Position().x);
    setY(bDown, aDown->Position().y);
}

void UI_SV_CrestLottery_MainPage::SetLottery() {
    for (Pool& pool : m_Pools) SetPool(pool);
    if (const Ref<UI_SV_CrestLottery> window = UI_SV_CrestLottery::Instance()) window->ShowMeritStoreButton();
}

void UI_SV_CrestLottery_MainPage::SetPool(Pool& pool) {
    const int id = pool.id;
    const int now = Now();
    // A draw or a key's purchase that waits for its answer, or a draw of the merit store, takes no other: the buttons
    // show it until it is in.
    const bool answerAwaited = MeritLotteryStoreManager::ClubDrawAwaited();
    m_WaitPress.NoteLook(answerAwaited);
    pool.free->SetStatus(answerAwaited ? ButtonEnum::GRAY : ButtonEnum::BLUE);
    const int due = Held(pool.freeDue);
    const int left = Held(pool.freeLeft);
    // The second in which the draw falls due still counts as waiting, and ClickLottery tests due <
    // now to match. The two have to stay opposites, or a free button could show for a draw that is
    // not free.
    const bool waiting = due >= now;
    // Grey as the finger came down, while a draw waited, a draw button draws nothing, though a refusal lit it
    // meanwhile.
    const auto draws = [this, id](const Ref<UniversalButton>& button, int count) {
        button->OnClickBtn = {this, [this, id, count] {
                                  if (!m_WaitPress.Now(MeritLotteryStoreManager::ClubDrawAwaited()))
                                      ClickLottery(id, count);
                              }};
    };
    draws(pool.free, 1);
    // The golden pool's limit is fixed at 1, the silver one's comes from the building. If that
    // cannot be read, max stays empty and the count is not written at all.
    Maybe<std::string> max;
    if (id != 1) {
        max = std::string("1");
    } else if (const Maybe<float> daily = DailyFreeDraws()) {
        max = fmt::format("{}", *daily);
    }
    if (pool.count && max) {
        const TextId prefix = id == 1 ? kSilverCountPrefix : kGoldCountPrefix;
        pool.count->SetText(Format::Fill("{0} {1}", Format::GetTextData(prefix), Format::Text(kOutOf, left, *max)));
    }
    // A free draw is ready once its time has passed and one is left.
    pool.free->GetNode()->Parent()->SetActive(left >= 1 && !waiting);
    // While the next free draw waits, the count of those still owed today stays above its countdown.
    if (waiting && pool.count) {
        // The countdown is added to the text written just above. Without max that text was not
        // renewed and would grow by a line every frame, so the countdown then stands alone. With
        // due at 1000 and now at 940 it shows 60 seconds.
        const std::string next = Format::GetTextData(kNextFree) + " " + Format::SecondsFormat_WithString(due - now);
        pool.count->SetText(left >= 1 && max ? pool.count->Text() + "\n" + next : next);
    }
    const int keys = Held(pool.key);
    // The free and the single button share one place, so the single one shows only while the free
    // one does not.
    const bool freeShown = pool.free->GetNode()->Parent()->IsActive();
    draws(pool.single, 1);
    pool.single->GetNode()->Parent()->SetActive(!freeShown);
    pool.single->SetStatus(keys < 1 || answerAwaited ? ButtonEnum::GRAY : ButtonEnum::YELLOW);
    pool.single->IsValueEnough(keys >= 1);
    // 23 keys give a draw of 10, 7 keys one of 7. With one key or none the button is hidden below,
    // as the single draw covers that.
    const int many = std::min(MultiTicketsMax, keys);
    draws(pool.multi, many);
    pool.multi->SetStatus(answerAwaited ? ButtonEnum::GRAY : ButtonEnum::YELLOW);
    pool.multi->IsValueEnough(true);
    pool.multi->ShowIconTextValue(KeyIcon(id), Format::Text(kDrawMany, many), std::to_string(many));
    pool.multi->GetNode()->Parent()->SetActive(keys > 1);
}

// While the multi button shows, the free or single one takes the first of two places, otherwise
// the lone one. Only x and y come from the anchor; z is set to 0.
void UI_SV_CrestLottery_MainPage::Reset_BtnPos() {
    const auto place = [](const Ref<UniversalButton>& button, const Ref<Node>& anchor) {
        if (!anchor) return;
        const Vec3 at = anchor->LocalPosition();
        button->GetNode()->Parent()->SetLocalPosition({at.x, at.y, 0});
    };
    for (const Pool& pool : m_Pools) {
        const bool many = pool.multi->GetNode()->Parent()->IsActive();
        place(pool.free, many ? pool.posTwo1 : pool.posOne);
        place(pool.single, many ? pool.posTwo1 : pool.posOne);
        if (many) place(pool.multi, pool.posTwo2);
    }
}

// Tests everything afresh instead of going by the button's look, since it also runs after a
// purchase. The first case that fits ends it: a draw, too few credits, then the offer of a key.
void UI_SV_CrestLottery_MainPage::ClickLottery(int meritLotteryDataID, int count) {
    const Ref<UI_SV_CrestLottery> window = UI_SV_CrestLottery::Instance();
    if (!window || (meritLotteryDataID != 1 && meritLotteryDataID != 2)) return;
    const Pool& pool = m_Pools.at(meritLotteryDataID - 1);
    const Maybe<MeritLotteryData> row = SysPluginStore::GetMeritLotteryData(meritLotteryDataID);
    const Maybe<TableStoreData> store = SysPluginShop::GetStoreData(pool.storeID);
    const bool freeReady = Held(pool.freeDue) < Now() && Held(pool.freeLeft) >= 1;
    // Either table row may name the key, so it is enough that one of them is found and its
    // resource covers count.
    const bool keysHeld =
        (row && Held(row->m_CostResourceType) >= count) || (store && Held(store->m_SellItemID) >= count);
    if (freeReady || keysHeld) {
        window->MeritLottery(static_cast<uint16_t>(meritLotteryDataID), static_cast<uint16_t>(count),
                             static_cast<uint8_t>(count));
        return;
    }
    const int price = store ? store->m_TradeItemValue : 0;
    const int credits = Held(ResourceType::CREDIT);
    if (credits < price) {
        // The answer may come after this page is gone, so it holds no pointer to the page and
        // looks up the open window instead. With no window open, nothing happens.
        CreditConfirmWindow::ShowWindow(ResourceType::CREDIT, price, Action<int>::Ownerless([](int) {
                                            if (const Ref<UI_SV_CrestLottery> open = UI_SV_CrestLottery::Instance())
                                                open->ClickAddCredit();
                                        }),
                                        kSpend, kShortBy);
        return;
    }
    if (!PopWindowManager::instance) return;
    const int storeID = pool.storeID;
    PopWindowManager::instance->ShowCheckWindow(
        PopWindowType::CreditCheck, Format::GetTextData(kConfirmTitle),
        {Format::Text(kBuyKey, store ? Format::ValueFormat(price) : std::string("?")),
         Format::ValueFormat(credits) + ")"},
        Action<>::Ownerless([storeID] {
            // Buys a single key and does not draw yet. The draw follows through
            // RecvBuyItemToLottery once the purchase is in.
            if (const Ref<UI_SV_CrestLottery> open = UI_SV_CrestLottery::Instance())
                open->Store_Trade(kKeyStore, storeID, 1);
        }),
        nullptr, Format::GetTextData(kYes), Format::GetTextData(kNo));
}

int UI_SV_CrestLottery_MainPage::PoolOfKey(int item_id) {
    if (item_id == ResourceType::GOLD_HERO_KEY) return 2;
    if (item_id == ResourceType::SILVER_HERO_KEY) return 1;
    return 0;
}

// The bought key has to be among the resources by now, or ClickLottery would find none and offer
// another. Items that are no keys are ignored.
void UI_SV_CrestLottery_MainPage::RecvBuyItemToLottery(int item_id) {
    if (const int pool = PoolOfKey(item_id)) ClickLottery(pool, 1);
}

// The two lists run in parallel: the same index in both describes one reward. The item page is
// closed first, so that it does not stay open during the reveal.
void UI_SV_CrestLottery_MainPage::OnUseMeritLotteryComplete(const std::vector<int>& itemIDs,
                                                            const std::vector<int>& itemNums) {
    const Ref<UI_SV_CrestLottery> window = UI_SV_CrestLottery::Instance();
    if (window) window->CloseItemPage();
    if (OverHall() && ui_LotteryAnimMgr) {
        // Over the hall the page makes way for the reveal, and the hall brings it back at the end.
        GetNode()->SetActive(false);
        ui_LotteryAnimMgr->SetData(itemIDs, itemNums);
    } else {
        // The reveal keeps what the window knew of its draw as the answer came, which a later draw's answer renews.
        RevealedDraw draw{window && window->callTime == 1, {}};
        // For a reward of the captain kind itemNums holds the captain's id rather than an amount,
        // which is why it goes to GetGainHero and into newCaptains. The loop stops at the shorter
        // list, and without a window it notes nothing.
        for (std::size_t at = 0; window && at < itemIDs.size() && at < itemNums.size(); ++at) {
            const Maybe<ItemData> item = SysPluginData::GetItemData(itemIDs[at]);
            if (item && item->m_ResourceType == ResourceType::HERO_DROP_TYPE && window->GetGainHero(itemNums[at]))
                draw.newCaptains.insert(itemNums[at]);
        }
        if (window) window->GetNode()->SetActive(false);
        LotteryAnimManager::Instance().ShowLotteryAnim(
            itemIDs, itemNums, window ? Format::GetMaxPanelDepth(window->GetNode()) + 1 : 0, std::move(draw));
    }
    // The page may just have been hidden, so the counts are renewed here rather than left to the
    // next frame.
    SetLottery();
}

void UI_SV_CrestLottery_MainPage::ShowItemPage(int id) {
    const Ref<UI_SV_CrestLottery> window = UI_SV_CrestLottery::Instance();
    if (!window) return;
    window->ShowItemPage(id);
    GetNode()->SetActive(false);
}

// The free button of the silver pool, or nothing before SetUp has filled the pools.
Ref<Node> UI_SV_CrestLottery_MainPage::GetTutorialStep57_Obj() const {
    return m_Pools[0].free ? m_Pools[0].free->GetNode() : nullptr;
}
