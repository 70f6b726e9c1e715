#pragma once

#include <array>

#include "core/ui/image_utils.h"
#include "engine/render/image.h"
#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "services/promo/moregame_infor.h"

namespace frostrow {

// An icon slot. It gets another game whenever it appears, and shows nothing until the icon has come.
class MoregameItemUi final : public Component {
public:
    // On a child, which is switched off while there is no icon.
    Ref<Image> IconView;
    bool UseNativeSize = false;
    bool IsFeature = false;

    // The manager keeps these two.
    MoregameInfor Infor;
    bool IsLoading = false;

    void ApplyMoregameInfor(const ImageUtils::Picture& icon);
    void OnClick() const;

    void OnEnable() override;
    void Start() override;

private:
    Sequence LoadMoregame();

    bool started = false;
};

// The full-screen card of the feature game. It outlasts scenes until it is closed.
class MoreGameFullManager final : public Component {
public:
    Ref<Image> Img;
    // Appears after 3 s.
    Ref<Object> closeBtn;

    void ShowMoregame(const MoregameInfor& game, const ImageUtils::Picture& picture);
    void ButtonDownloadClick() const;
    void ButtonCloseClick() { Owner().Destroy(); }

    void Awake() override { Owner().SetLasting(true); }
    void OnEnable() override;

private:
    Sequence ActiveCloseBtn();

    MoregameInfor infor;
};

// Three slots that download a list of their own as they start: its featured game, and two picked at random.
class MoreGameButton final : public Component {
public:
    struct Slot {
        // Its object is switched on when the icon has come.
        Ref<Button> button;
        Ref<Image> icon;
        Ref<Label> name;
    };

    // Without one the slots stay empty.
    std::string listAddress;
    std::array<Slot, 3> slots;

    void Start() override;

private:
    struct MoreGameInfo {
        std::string bundleID;
        std::string name;
        std::string icon;
    };

    void ShowList(std::string_view json);
    void Fill(const Slot& slot, const MoreGameInfo& game);
};

}  // namespace frostrow
