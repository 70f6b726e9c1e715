/*
 * Lays out the login screen and ties its two buttons to one Login component on the canvas, which
 * must exist before they are made.
 */
#include "scenes/login_scene.h"

#include "scenes/kit/pages.h"
#include "scenes/lasting/overlays.h"
#include "scenes/promotion.h"
#include "services/online/login.h"

namespace frostrow {

using namespace Kit;

void BuildLoginScene() {
    Object& canvas = AddCanvas("Login");
    AddBackdrop(canvas, "backdrop/home");
    Bob(AddPicture(canvas, "ui/title", At(0, 330, 1080, 312)));
    AddRig(canvas, "hero", "idle_xuong", At(0, -75), 2.5f);

    Login& login = canvas.Add<Login>();
    Clicks(AddButton(canvas, Term{"login.log_in"}, At(-320, -366, 580, 140), Tone::Blue, "icon/login"))
        .Calls<&Login::LoginFacebook>(login);
    AddButton(canvas, Term{"login.guest"}, At(320, -366, 580, 140), Tone::Green, "icon/play")
        .Calls<&Login::PlayAsGuest>(login);
    // Outlined, since at 4:3 it lies across the scenery.
    AddText(canvas, Term{"login.note"}, At(0, -482, 1300, 50), Outlined(34));
    AddMoreGamesColumn(canvas, Left(110, 60, 170, 600));
    // Added last, so that it lies over the buttons and the column when shown. Login holds it in
    // order to switch it.
    login.loading = AddLoadingOverlay(canvas);
}

}  // namespace frostrow
