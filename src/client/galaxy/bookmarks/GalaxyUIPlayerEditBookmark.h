#pragma once

#include <array>
#include <string>

#include "client/ui/foundation/TweenWindow.h"
#include "core_api/records/MapRecords.h"

namespace ui {
class Label;
class Sprite;
class TextInput;
}  // namespace ui
class UniversalButton;

/// Adds a bookmark at a point, or changes one, for the player alone or for the guild. A point that already holds a
/// bookmark is replaced after a question when the duplicate notice is on, and edited in place when it is off.
class GalaxyUIPlayerEditBookmark : public TweenWindow {
public:
    enum class BookmarkType { Individual, Guild };
    /// The page of every guild bookmark.
    static constexpr int GuildPage = 10;

    void Show(const UserMapInfo& point, int page, const std::string& name, bool bShowDuplicateNotice, int bookmarkType);
    void SetSelected(int kind);
    void ChangeSelectButton();
    void OnBookmarkTypeChanged();
    void SelectButton(const Ref<Node>& tab, bool selected);
    void OnClickSelectFavorite();
    void OnClickSelectFriend();
    void OnClickSelectEnemy();
    void OnClickOK();
    void OnClickCloseView(Ref<Node> clicked = nullptr);
    static void OnRespEditBookMark(int index, int page);
    /// The answer to a personal bookmark that this editor added: the editor closes.
    static void OnPersonalBookmarkAdded();
    /// A request was refused, which may be a personal bookmark's add that this editor asked for.
    static void OnRefused(int result);
    static void OnGuildBookmarkUpdateCallback(int type, int mapID, int x, int y);
    static void OnRecvGuildJobModify(int64_t playerID, int64_t armyGroup);

    UserMapInfo currPos;
    int currSelectedType = 0;
    bool bShowDuplicateNotice = false;
    BookmarkType m_CurrentBookmarkType = BookmarkType::Individual;
    Ref<ui::TextInput> inputDesc;
    Ref<ui::Label> textLoc;
    Ref<UniversalButton> okBtn;
    Ref<ui::Label> m_LabelTitle;
    Ref<Node> m_ButtonIndividual;
    Ref<Node> m_ButtonGuild;
    struct KindButton {
        Ref<ui::Sprite> img;
        Ref<Node> icon;
        Ref<Node> icon1;
        Ref<ui::Label> label;
        Ref<ui::Label> num;
        Ref<Node> SelectedObj;
    };
    std::array<KindButton, 3> kinds;

private:
    /// The back key closes the whole tool, as a tap beside it does.
    void OnClose() override;
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;
    void Build();
    /// Show without the opening, which puts the editor on top of the window stack.
    void Fill(const UserMapInfo& point, int page, const std::string& name, bool bShowDuplicateNotice, int bookmarkType);
    void AddGuildBookmark();
    /// Whether the request went out.
    bool AddPersonalBookmark(int kind, const std::string& name);
    Maybe<BookMarkInfo> FindAtPoint() const;

    /// Set while a guild bookmark request of this editor waits for its push.
    bool m_AwaitingGuildPush = false;
    /// Set while a personal bookmark of this editor waits for its answer.
    bool m_AwaitingPersonalAdd = false;
    static inline Ref<GalaxyUIPlayerEditBookmark> s_Open;
};
