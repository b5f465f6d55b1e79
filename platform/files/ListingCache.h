// The listings a search is about to ask for again: the one just read (the file list reads what the
// directory list has just read) and those of the directories above it (stepping back to the parent finds
// the parent's listing as it was left), plus a few recent others.
//
// A kept listing is handed out as it is for a short while after it was read or last checked; after that the
// caller's check must confirm that the directory has not changed, or the listing is dropped. The cache does
// not touch the disk itself.
#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files/DirectoryReader.h"
#include "platform/files/FileSystem.h"

namespace platform::files {

class ListingCache {
public:
    using Clock = std::chrono::steady_clock;
    // How long a listing counts as fresh without a look at the disk. A walk takes what was read ahead, and
    // steps back to a parent, mostly within this time; a change another program makes this close to a read
    // is one that could as well have come just after it.
    static constexpr Clock::duration kTrustFor = std::chrono::milliseconds(50);
    // Recent listings kept besides those on the way from the root to the last directory asked for.
    static constexpr std::size_t kRecent = 4;
    // At most this many listings in all, so that a very deep tree cannot pile them up.
    static constexpr std::size_t kMostKept = 128;

    struct Kept {
        std::shared_ptr<const Listing> listing;
        DirectoryStamp stamp;
        timespec readAt{};
        Clock::time_point checkedAt;
        std::uint64_t lastUse = 0;
    };

    // The listing kept for `dosPath` (canonical), or nullptr. One older than kTrustFor is kept only when
    // `unchanged(kept)` says that the directory is as it was when read.
    template <class Check>
    std::shared_ptr<const Listing> find(const std::string& dosPath, Clock::time_point now,
                                        Check&& unchanged) {
        Kept* kept = lookup(dosPath);
        if (kept == nullptr) {
            return nullptr;
        }
        if (now - kept->checkedAt >= kTrustFor) {
            if (!unchanged(static_cast<const Kept&>(*kept))) {
                forget(dosPath);
                return nullptr;
            }
            kept->checkedAt = now;
        }
        kept->lastUse = ++uses_;
        return kept->listing;
    }

    // Keeps a listing read at `readAt` and found fresh at `checkedAt`.
    void put(std::shared_ptr<const Listing> listing, const DirectoryStamp& stamp, const timespec& readAt,
             Clock::time_point checkedAt);
    // Drops the listing of one directory (an entry of it was deleted).
    void forget(std::string_view dosPath);
    void clear() noexcept { kept_.clear(); }
    std::size_t size() const noexcept { return kept_.size(); }

private:
    Kept* lookup(std::string_view dosPath) noexcept;
    // Drops what a search standing at `dosPath` will not come back to. Only a new listing adds to what is
    // kept, so this runs when one is put.
    void evict(std::string_view dosPath);

    std::vector<Kept> kept_;
    std::vector<Kept*> scratch_;  // evict()'s, kept to spare an allocation at every put
    std::uint64_t uses_ = 0;
};

}  // namespace platform::files
