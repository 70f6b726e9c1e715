/*
 * Ticks off lessons as their conditions come true and switches the scene's hint objects to match
 * the first one still open.
 */
#include "play/tutorial/lessons.h"

#include <algorithm>

namespace frostrow {

void Lessons::Update() {
    for (Lesson& lesson : lessons) lesson.learnt = lesson.learnt || lesson.isDone();

    const auto open = std::ranges::find(lessons, false, &Lesson::learnt);
    const Hint* next = nullptr;
    if (open != lessons.end()) next = open->isStuck && open->isStuck() ? &help : &open->hint;
    if (next != shown) Show(next);
    // Every frame, because the controls move with the window's corners.
    if (shown && shown->control) hand->SetPosition(shown->control->Position());
}

void Lessons::Show(const Hint* next) {
    const auto turn = [](const Hint* hint, bool on) {
        if (!hint) return;
        for (const Ref<Object>& part : hint->parts) part->SetActive(on);
    };
    // The old hint goes off before the new one comes on, so a part that both share ends up on.
    turn(shown, false);
    turn(next, true);
    hand->SetActive(next && next->control);
    // This may point into `lessons`, so the list must not grow or shrink while a hint is up.
    shown = next;
}

}  // namespace frostrow
