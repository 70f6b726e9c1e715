/*
 * Marks lessons learnt as their conditions come true, then moves the hints and the hand to the
 * first lesson still open, or hides them when none is left.
 */
#include "core/tutorial/lessons.h"

#include <algorithm>

namespace frostrow {

void Lessons::Update() {
    for (Lesson& lesson : lessons) lesson.learnt = lesson.learnt || lesson.isDone();

    const auto open = std::ranges::find(lessons, false, &Lesson::learnt);
    const Lesson* next = open == lessons.end() ? nullptr : &*open;
    if (next != current) Turn(next);
    // Every frame, because the controls move with the window's corners.
    if (current && current->control) hand->SetPosition(current->control->Position());
}

void Lessons::Turn(const Lesson* next) {
    const auto show = [](const Lesson* lesson, bool shown) {
        if (!lesson) return;
        for (const Ref<Object>& hint : lesson->hints) hint->SetActive(shown);
    };
    // Hiding comes first, so that a hint which both lessons share ends up on.
    show(current, false);
    show(next, true);
    hand->SetActive(next && next->control);
    current = next;
}

}  // namespace frostrow
