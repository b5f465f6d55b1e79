#include "platform/files/ListingCache.h"

namespace platform::files {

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
    const std::string path = listing->path;
    if (Kept* kept = lookup(path); kept != nullptr) {
        *kept = Kept{std::move(listing), stamp, readAt, checkedAt, kept->lastUse};
    } else {
        kept_.push_back(Kept{std::move(listing), stamp, readAt, checkedAt, 0});
    }
    touch(path);
    evict(path);
}

void ListingCache::forget(std::string_view dosPath) {
    std::erase_if(kept_, [dosPath](const Kept& kept) { return kept.listing->path == dosPath; });
}

void ListingCache::touch(std::string_view dosPath) {
    const std::uint64_t use = ++uses_;
    for (Kept& kept : kept_) {
        if (kept.listing->path == dosPath) {
            kept.lastUse = use;
        }
    }
}

void ListingCache::evict(std::string_view dosPath) {
    // Keep the way down to dosPath and the kRecent newest of the rest; drop the oldest of the rest.
    for (;;) {
        Kept* oldestOther = nullptr;
        Kept* oldest = nullptr;
        std::size_t others = 0;
        for (Kept& kept : kept_) {
            if (oldest == nullptr || kept.lastUse < oldest->lastUse) {
                oldest = &kept;
            }
            if (!DosPath::holds(kept.listing->path, dosPath)) {
                ++others;
                if (oldestOther == nullptr || kept.lastUse < oldestOther->lastUse) {
                    oldestOther = &kept;
                }
            }
        }
        Kept* drop = others > kRecent ? oldestOther : kept_.size() > kMostKept ? oldest : nullptr;
        if (drop == nullptr) {
            return;
        }
        *drop = std::move(kept_.back());
        kept_.pop_back();
    }
}

}  // namespace platform::files
