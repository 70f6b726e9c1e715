#pragma once

#include "engine/ports/answers.h"
#include "engine/ports/review.h"

namespace frostrow {

// Stands in for the store's rating flow: opens an address, or does nothing when that is empty.
class LocalReview final : public Review {
public:
    explicit LocalReview(std::string address) : address(std::move(address)) {}

    void Request(std::function<void(std::optional<std::string> ticket)> done) override;
    void Launch(const std::string& ticket) override;
    void Poll() override { answers.Deliver(); }

private:
    std::string address;
    Answers answers;
};

}  // namespace frostrow
