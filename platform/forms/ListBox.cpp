/*
 * Keeps the entries in two parts: entries_, already in final order, and pending_, newly added
 * ones. Adding only appends to pending_; reading by index or counting the selection first calls
 * settle(), which merges pending_ into entries_. The selected flag travels inside each entry, so
 * sorting does not lose it.
 */
#include "platform/forms/ListBox.h"

#include <algorithm>
#include <iterator>

#include "platform/Error.h"

namespace platform {

namespace {
unsigned char fold(unsigned char c) { return (c >= 'A' && c <= 'Z') ? static_cast<unsigned char>(c + 32) : c; }

// Empty when folding leaves the text as it is, as it mostly does: the text then serves as its own key.
std::string foldedKey(const std::string& text) {
    // Only A to Z are folded; other bytes, accented letters included, compare as they are.
    const auto upper = std::find_if(text.begin(), text.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
    if (upper == text.end()) return {};
    std::string key = text;
    for (auto c = key.begin() + (upper - text.begin()); c != key.end(); ++c)
        *c = static_cast<char>(fold(static_cast<unsigned char>(*c)));
    return key;
}
}  // namespace

// "Abc" and "abc" share the key "abc", so the text decides: 'A' (65) puts "Abc" before 'a' (97).
bool ListBox::keyBefore(const Entry& a, const Entry& b) {
    const int byKey = a.sortKey().compare(b.sortKey());
    if (byKey != 0) return byKey < 0;
    return a.text < b.text;
}

bool ListBox::before(const std::string& a, const std::string& b) {
    return keyBefore(Entry{a, foldedKey(a)}, Entry{b, foldedKey(b)});
}

void ListBox::addItem(std::string text) {
    if (listCount() >= kMaxEntries) throw Error(kOutOfMemory, "Out of memory");
    // An unsorted list never compares entries, so it skips the key.
    std::string key = sorted() ? foldedKey(text) : std::string();
    pending_.push_back(Entry{std::move(text), std::move(key), false});
    changed(ControlChange::Items);
}

void ListBox::clear() {
    entries_.clear();
    pending_.clear();
    changed(ControlChange::Items);
}

// With entries b, d and pending c, a, the pending ones are sorted to a, c and appended, giving b,
// d, a, c; merging at middle = 2 yields a, b, c, d.
void ListBox::settle() const {
    if (pending_.empty()) return;
    const auto less = [](const Entry& x, const Entry& y) { return keyBefore(x, y); };
    // An offset rather than an iterator, since the reserve below may move the storage.
    const auto middle = static_cast<std::ptrdiff_t>(entries_.size());
    entries_.reserve(entries_.size() + pending_.size());
    if (sorted()) {
        // Sorted as small references, ties by arrival, and each entry moved once into its place.
        struct Ref {
            // Views into pending_, so no entry may be moved before the sort is done.
            std::string_view key;
            std::uint32_t index;
        };
        std::vector<Ref> order;
        order.reserve(pending_.size());
        for (std::size_t i = 0; i < pending_.size(); ++i)
            order.push_back(Ref{pending_[i].sortKey(), static_cast<std::uint32_t>(i)});
        std::sort(order.begin(), order.end(), [this](const Ref& x, const Ref& y) {
            if (const int byKey = x.key.compare(y.key); byKey != 0) return byKey < 0;
            if (const int byText = pending_[x.index].text.compare(pending_[y.index].text); byText != 0)
                return byText < 0;
            // std::sort is not stable; the index keeps equal texts in order of arrival.
            return x.index < y.index;
        });
        for (const Ref& ref : order) entries_.push_back(std::move(pending_[ref.index]));
    } else {
        entries_.insert(entries_.end(), std::make_move_iterator(pending_.begin()),
                        std::make_move_iterator(pending_.end()));
    }
    pending_.clear();
    if (sorted()) std::inplace_merge(entries_.begin(), entries_.begin() + middle, entries_.end(), less);
}

// The reference holds only until entries_ is next cleared or grows.
ListBox::Entry& ListBox::at(int index) const {
    settle();
    if (index < 0 || index >= static_cast<int>(entries_.size()))
        throw Error(381, "Invalid property array index");
    return entries_[static_cast<std::size_t>(index)];
}

const std::string& ListBox::list(int index) const { return at(index).text; }

bool ListBox::selected(int index) const { return at(index).selected; }

void ListBox::setSelected(int index, bool selected) {
    Entry& entry = at(index);
    // Deselecting skips this and touches just the one entry.
    if (selected && multiSelect() == 0) {
        for (Entry& other : entries_) other.selected = false;
    }
    entry.selected = selected;
    changed(ControlChange::Selection);
}

int ListBox::selectedCount() const {
    settle();
    return static_cast<int>(
        std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return e.selected; }));
}

// A click outside the list is ignored, where at() would throw.
void ListBox::userToggle(int index) {
    if (!canTakeInput() || index < 0 || index >= listCount()) return;
    if (multiSelect() == 1) {
        setSelected(index, !selected(index));
    } else {
        setSelected(index, true);
    }
}

}  // namespace platform
