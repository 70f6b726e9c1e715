/*
 * Hands out the configured address as the review ticket, so that Launch has only to open the
 * ticket it gets.
 */
#include "platform/standins/local_review.h"

#include "engine/ports/device.h"
#include "engine/scene/runtime.h"

namespace frostrow {

void LocalReview::Request(std::function<void(std::optional<std::string> ticket)> done) {
    answers.Later([this, done] { done(address); });
}

void LocalReview::Launch(const std::string& ticket) {
    if (!ticket.empty()) Use<Device>().OpenUrl(ticket);
}

}  // namespace frostrow
