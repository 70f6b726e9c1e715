/*
 * Builds the splash screen, where a bar fills while a walking figure moves along it. The Splash
 * component receives the figure's box, two end markers and a duration, and a separate tween fills
 * the bar over that same duration.
 */
#include "scenes/splash_scene.h"

#include "core/ui/splash.h"
#include "engine/scene/tween.h"
#include "scenes/kit/kit.h"

namespace frostrow {

using namespace Kit;

void BuildSplashScene() {
    constexpr float kBarWidth = 900;

    Object& canvas = AddCanvas("Splash");
    AddBackdrop(canvas, "backdrop/night");
    Bob(AddPicture(canvas, "ui/title", At(0, 190, 1170, 338)));
    AddText(canvas, Term{"splash.loading"}, At(0, -380, kBarWidth, 60), Outlined(40));

    // The owl walks at the tip of the filling.
    Image& track = AddPicture(canvas, "ui/bar_track", At(0, -300, kBarWidth, 40));
    // The figure is a child of this box, so moving the box carries it along.
    Object& slider = AddBox(track, "Slider", At(0, 0));
    AddRig(slider, "hero", "di_phai", At(0, 92), 1.4f);

    Splash& splash = canvas.Add<Splash>();
    splash.sliderBar = slider;
    // Markers without size at the track's two edges, children of the track like the slider.
    splash.startPos = AddBox(track, "Start", Left(0, 0, 0, 0));
    splash.endPos = AddBox(track, "End", Right(0, 0, 0, 0));
    splash.time = 0.7f;

    Image& filling = AddPicture(track, Toned("ui/bar_fill", Tone::Blue), Fill());
    filling.fill = 0;
    // Uses splash.time, so the time must be set before this line. A different duration would part
    // the filling's tip from the figure.
    Tween::Progress(filling.Owner(), splash.time, [&filling](float share) { filling.fill = share; });
}

}  // namespace frostrow
