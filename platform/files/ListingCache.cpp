/*
 * Holds listings in a plain vector that is searched by path. put() replaces or appends one, marks
 * it with the next value of uses_, and has evict() trim the vector around the path just put.
 * find() in the header draws on the same counter, so a higher lastUse means a more recent use.
 */
#include "platform/files/ListingCache.h"

#include <algorithm>

namespace platform::files {

// The pointer leads into kept_ and holds only until an entry is added or erased.
ListingCache::Kept* ListingCache::lookup(std::string_view dosPath) noexcept {
    for (Kept& kept : kept_) {
        if (kept.listing->path == dosPath) {
            return &kept;
        }
    }
    return nullptr;
}

void ListingCache::put(std::shared_ptr<const Listing> listing, const DirectoryStamp& stamp,
                       const timespec& readAt, Clock::time_point checkedAt) {
    // Copied first, because listing is moved from below and evict() still needs the path.
    const std::string path = listing->path;
    if (Kept* kept = lookup(path); kept != nullptr) {
        *kept = Kept{std::move(listing), stamp, readAt, checkedAt, ++uses_};
    } else {
        kept_.push_back(Kept{std::move(listing), stamp, readAt, checkedAt, ++uses_});
    }
    evict(path);
}

void ListingCache::forget(std::string_view dosPath) {
    std::erase_if(kept_, [dosPath](const Kept& kept) { return kept.listing->path == dosPath; });
}

void ListingCache::evict(std::string_view dosPath) {
    // Keep the way down to dosPath and the kRecent newest of the rest; then, past kMostKept in all, the
    // newest of what is left.
    const auto newerFirst = [](const Kept* a, const Kept* b) { return a->lastUse > b->lastUse; };
    const auto dropOldest = [&](std::vector<Kept*>& among, std::size_t keep) {
        if (among.size() <= keep) {
            return std::size_t{0};
        }
        const auto cut = among.begin() + static_cast<std::ptrdiff_t>(keep);
        std::nth_element(among.begin(), cut, among.end(), newerFirst);
        // Only emptied here: erasing at once would shift the entries that the pointers in scratch_
        // refer to.
        for (auto it = cut; it != among.end(); ++it) {
            (*it)->listing.reset();
        }
        return among.size() - keep;
    };
    scratch_.clear();
    for (Kept& kept : kept_) {
        if (!DosPath::holds(kept.listing->path, dosPath)) {
            scratch_.push_back(&kept);
        }
    }
    // With 128 listings on the way down and 7 others, 3 of the others go and 132 are left. The
    // second pass then weighs all of them by last use and drops 4 more.
    std::size_t left = kept_.size() - dropOldest(scratch_, kRecent);
    if (left > kMostKept) {
        scratch_.clear();
        for (Kept& kept : kept_) {
            if (kept.listing != nullptr) {
                scratch_.push_back(&kept);
            }
        }
        left -= dropOldest(scratch_, kMostKept);
    }
    if (left < kept_.size()) {
        std::erase_if(kept_, [](const Kept& kept) { return kept.listing == nullptr; });
    }
}

}  // namespace platform::files
