#include "platform/forms/ListBox.h"

#include <algorithm>
#include <iterator>

#include "platform/Error.h"

namespace platform {

namespace {
unsigned char fold(unsigned char c) { return (c >= 'A' && c <= 'Z') ? static_cast<unsigned char>(c + 32) : c; }

std::string foldedKey(const std::string& text) {
    std::string key = text;
    for (char& c : key) c = static_cast<char>(fold(static_cast<unsigned char>(c)));
    return key;
}
}  // namespace

bool ListBox::keyBefore(const Entry& a, const Entry& b) {
    const int byKey = a.key.compare(b.key);
    if (byKey != 0) return byKey < 0;
    return a.text < b.text;
}

bool ListBox::before(const std::string& a, const std::string& b) {
    return keyBefore(Entry{a, foldedKey(a)}, Entry{b, foldedKey(b)});
}

void ListBox::addItem(std::string text) {
    if (listCount() >= kMaxEntries) throw Error(kOutOfMemory, "Out of memory");
    std::string key = sorted() ? foldedKey(text) : std::string();
    pending_.push_back(Entry{std::move(text), std::move(key), false});
    changed(ControlChange::Items);
}

void ListBox::clear() {
    entries_.clear();
    pending_.clear();
    changed(ControlChange::Items);
}

void ListBox::settle() const {
    if (pending_.empty()) return;
    const auto less = [](const Entry& x, const Entry& y) { return keyBefore(x, y); };
    const auto middle = static_cast<std::ptrdiff_t>(entries_.size());
    if (sorted()) std::stable_sort(pending_.begin(), pending_.end(), less);
    entries_.insert(entries_.end(), std::make_move_iterator(pending_.begin()),
                    std::make_move_iterator(pending_.end()));
    pending_.clear();
    if (sorted()) std::inplace_merge(entries_.begin(), entries_.begin() + middle, entries_.end(), less);
}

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

void ListBox::userToggle(int index) {
    if (!canTakeInput() || index < 0 || index >= listCount()) return;
    if (multiSelect() == 1) {
        setSelected(index, !selected(index));
    } else {
        setSelected(index, true);
    }
}

}  // namespace platform
