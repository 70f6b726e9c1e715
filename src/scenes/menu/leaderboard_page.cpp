/*
 * Builds the leaderboard screen: a world board and a friends board in one panel, with two tab
 * buttons beside it. Both boards use the same templates for the rows, the list and the player's
 * own row, and differ there in the row component and the picture size. Each board has components
 * of its own, which are given those parts along with an invitation to log in and a spinner.
 * LeaderboardTabs switches whole boards, and what shows inside a board is left to that board's
 * components.
 */
#include "core/data/game_config.h"
#include "scenes/menu/menu_parts.h"
#include "services/online/leaderboards.h"
#include "services/online/sign_in_request.h"

namespace frostrow {

using namespace Kit;

namespace {

constexpr Vec2 kBoardSize{1240, 900};
constexpr float kRowWidth = 1100;
// Rows are 10 lower than their pitch, which is the gap between neighbours.
constexpr float kRowHeight = LeaderboardList::kRowPitch - 10;
constexpr float kListHeight = LeaderboardList::kRowPitch * LeaderboardList::kRowsInView;
constexpr float kListY = 74;
constexpr int kWorldRows = 50;

// Shows one of the two boards, whose button then stands out.
class LeaderboardTabs final : public Component {
public:
    // The board is switched on and off, while the holder around the tab's button stays active and
    // is only scaled and faded.
    struct Tab {
        Ref<Object> board;
        Ref<Object> holder;
    };

    std::array<Tab, 2> tabs;

    // Finds the chosen tab by its address, so the loop must run over references; a copy would
    // never match. The index has to be 0 or 1, and both tabs must be filled in before the first
    // call, because each one is dereferenced.
    void Show(std::size_t index) {
        for (const Tab& tab : tabs) {
            const bool chosen = &tab == &tabs[index];
            tab.board->SetActive(chosen);
            tab.holder->SetScale(chosen ? 1 : 0.86f);
            tab.holder->alpha = chosen ? 1 : 0.75f;
        }
    }
};

// Dresses a box as a row, both for entries of the list and for the player's own row. Any Row type
// must have the fields set here.
template <class Row>
Row& DressRow(Object& box, const std::string& card, float pictureSize) {
    box.size = {kRowWidth, kRowHeight};
    box.Add<Image>(card);
    Row& row = box.Add<Row>();
    // The medal and the rank share one place, with the rank's text in front.
    row.userPositionBox = AddPicture(box, "icon/medal_1", Left(76, 2, 96, 96));
    row.userPositionText = AddText(box, "", Left(76, 2, 100, 70), Ink(48));
    row.userPictureImage = AddPicture(box, "icon/person", Left(190, 2, pictureSize, pictureSize));
    // The name ends 320 before the right edge. The score, 200 wide around 200 from that edge,
    // begins at 300, so a gap of 20 remains.
    row.userNameText = AddText(box, "", Inset(260, 20, 320, 24), Ink(44, Align::Left));
    row.userScoreText = AddText(box, "", Right(-200, 2, 200, 70), Ink(46, Align::Right));
    AddPicture(box, "icon/trophy", Right(-60, 2, 60, 60));
    row.golden = "icon/medal_1";
    row.silver = "icon/medal_2";
    row.bronze = "icon/medal_3";
    return row;
}

template <class Row>
LeaderboardList& AddList(Object& parent, float pictureSize) {
    // The list lies 10 inside the well on every side. The extra 20 in height makes up for that, so
    // the view is exactly kListHeight high and shows whole rows. In width, 1136 - 20 = 1116 leaves
    // 8 on each side of a row.
    Image& well = AddPicture(parent, "ui/well", At(0, kListY, kRowWidth + 36, kListHeight + 20));
    auto& list = AddScroll(well, Fill(10), Axis::Vertical, kListHeight).content->Add<LeaderboardList>();
    // The template is kept and can run after this function has returned, so the size is captured
    // by value.
    list.entryTemplate = [pictureSize](Object& box) {
        // Pins the row to the top edge of the content, from where the list can place it downwards.
        box.anchor = {0, 0.5f};
        DressRow<Row>(box, "ui/card", pictureSize);
    };
    // The note belongs to the well and not to the scrolled content, so it stays in place.
    list.emptyNote = AddBox(well, "Empty");
    AddPicture(*list.emptyNote, "icon/podium", At(0, 90, 200, 200));
    AddText(*list.emptyNote, Term{"leaderboard.empty"}, At(0, -90, 860, 130), Prose(42));
    list.emptyNote->SetActive(false);
    return list;
}

// The player's own row lies under the list, in the place of a note for one who has no rank yet.
template <class Row>
Row& AddOwnRow(Object& parent, float pictureSize) {
    constexpr Place kPlace = Bottom(0, 124, kRowWidth, kRowHeight);
    AddText(parent, Term{"leaderboard.own_rank"}, Bottom(0, 124, kRowWidth - 100, 80), Prose(34));
    // Added after the note at the same place, so the row lies in front of it once it is switched
    // on.
    Row& row = DressRow<Row>(AddBox(parent, "OwnRow", kPlace), Toned("ui/card", Tone::Gold), pictureSize);
    row.Owner().SetActive(false);
    return row;
}

Button& AddRefreshButton(Object& parent) {
    return Clicks(AddIconButton(parent, "icon/refresh", TopLeft(30, -30, 100, 100)));
}

Object& AddSpinner(Object& parent) {
    Object& spinner = AddPicture(parent, "ui/spinner", At(0, kListY, 140, 140)).Owner();
    Spin(spinner, 1.2f);
    return spinner;
}

struct Invitation {
    Object& box;
    Button& button;
};

// The button is returned without a handler, because the two boards log in through different
// components.
Invitation AddInvitation(Object& parent, const std::string& icon, const Caption& text) {
    Object& box = AddBox(parent, "Invitation");
    AddRays(box, At(0, 170, 480, 480));
    AddPicture(box, icon, At(0, 170, 260, 260));
    AddText(box, text, At(0, -90, 900, 140), Prose(46));
    return {box,
            Clicks(AddButton(box, Term{"login.log_in"}, At(0, -270, 520, 130), Tone::Green, "icon/login"))};
}

Object& AddWorldBoard(Object& panel) {
    constexpr float kPicture = 88;
    Object& tab = AddBox(panel, "World");
    // The component sits on the tab, above both the board and the invitation, so it can switch
    // either without switching itself off.
    auto& board = tab.Add<FbLeaderboardMgr>();
    board.leaderboardNames = {Constants::LeaderboardName};
    board.maxResultsCount = kWorldRows;

    Object& shown = AddBox(tab, "Board");
    board.leaderBoardPanel = shown;
    board.leaderboardEntryParent = AddList<LeaderboardEntry>(shown, kPicture);
    board.localPlayerEntry = AddOwnRow<LeaderboardEntry>(shown, kPicture);
    board.loadingObj = AddSpinner(shown);
    // The 0 is the index of the only name in leaderboardNames.
    AddRefreshButton(shown).Calls<&FbLeaderboardMgr::OnPressTabLederboard>(board, 0);

    const Invitation invitation = AddInvitation(tab, "icon/trophy", Term{"leaderboard.join_world"});
    board.loginPanel = invitation.box;
    invitation.button.Calls<&FbLeaderboardMgr::OnPressLoginButton>(board);
    return tab;
}

Object& AddFriendsBoard(Object& panel) {
    constexpr float kPicture = 73;
    Object& tab = AddBox(panel, "Friends");
    Object& guarded = AddBox(tab, "Board");
    // The board starts switched off and is handed to SignInRequest below as its LeaderBoardPanel.
    guarded.SetActive(false);
    auto& board = guarded.Add<LeaderboardManager>();
    board.isFriendOnly = true;
    board.leaderboardScrollView = AddBox(guarded, "List");
    board.parentEntries = AddList<LeadboarDataItem>(*board.leaderboardScrollView, kPicture);
    board.meEntry = AddOwnRow<LeadboarDataItem>(*board.leaderboardScrollView, kPicture);
    AddRefreshButton(*board.leaderboardScrollView).Calls<&LeaderboardManager::LoadLeaderBoard>(board);
    // A sibling of the list's box, so it can show while the list is hidden.
    board.textRequestLogin =
        AddText(guarded, Term{"leaderboard.join_friends"}, At(0, 0, 900, 140), Prose(46)).Owner();

    const Invitation invitation = AddInvitation(tab, "icon/friends", Term{"leaderboard.join_friends"});
    // Sits on the tab and not in the guarded board, which is off at first. Its spinner is on the
    // tab for the same reason.
    auto& signIn = tab.Add<SignInRequest>();
    signIn.SignInPanel = invitation.box;
    signIn.LoginGG = invitation.button;
    signIn.LoadingObj = AddSpinner(tab);
    signIn.LeaderBoardPanel = guarded;
    return tab;
}

}  // namespace

void AddLeaderboardPage(Menu& menu) {
    // The panel's left edge is at 270 - 620 = -350. Tabs 480 wide around -670 end at -430, which
    // leaves 80 between them.
    constexpr float kSideX = -670;
    Object& body = menu.AddScreen("LeaderBoardPageTab", Term{"leaderboard.title"}).body;
    Object& panel = AddPicture(body, "ui/panel", At(270, 0, kBoardSize.x, kBoardSize.y)).Owner();
    AddRig(body, "hero", "idle_xuong", At(kSideX, -250), 2.3f);

    auto& tabs = body.Add<LeaderboardTabs>();
    const auto addTab = [&](std::size_t index, Object& board, const Caption& caption,
                            const std::string& icon) {
        // The tab that is not chosen stands smaller: its holder shrinks, so that the button under the
        // pointer can grow and shrink back on its own.
        Object& holder = AddBox(body, "Tab", At(kSideX, 340 - 160 * static_cast<float>(index), 480, 140));
        Button& button = Clicks(AddButton(holder, caption, Fill(), Tone::Blue, icon));
        button.Calls<&LeaderboardTabs::Show>(tabs, index);
        tabs.tabs[index] = {board, holder};
    };
    addTab(0, AddWorldBoard(panel), Term{"leaderboard.world"}, "icon/trophy");
    addTab(1, AddFriendsBoard(panel), Term{"leaderboard.friends"}, "icon/friends");
    // Must follow both addTab calls, since Show touches both tabs. It also switches off the
    // friends board, which is built active.
    tabs.Show(0);
}

}  // namespace frostrow
