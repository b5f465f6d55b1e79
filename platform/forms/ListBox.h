// A list box. When Sorted, entries stand in case-insensitive order (ties by bytes) however they
// were added; with MultiSelect 1 any number of entries can be selected at once.
// It holds at most 32767 entries: AddItem fails beyond.
// Entries added in a burst are sorted once, when the list is next read, not shifted one by one.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/forms/Control.h"

namespace platform {

class ListBox : public Control {
public:
    static constexpr int kMaxEntries = 32767;

    using Control::Control;

    bool sorted() const { return design().sorted; }
    int multiSelect() const { return design().multiSelect; }

    void addItem(std::string text);
    void clear();
    int listCount() const { return static_cast<int>(entries_.size() + pending_.size()); }
    const std::string& list(int index) const;
    bool selected(int index) const;
    void setSelected(int index, bool selected);
    int selectedCount() const;

    // The user's click on an entry: toggles it (MultiSelect 1) or selects it alone.
    void userToggle(int index);

    // Case-insensitive, then by bytes: the order of a sorted list.
    static bool before(const std::string& a, const std::string& b);

private:
    struct Entry {
        std::string text;
        std::string key;  // text folded to lower case, so sorting compares bytes; empty when no fold changes it
        bool selected = false;
        std::string_view sortKey() const noexcept { return key.empty() ? std::string_view(text) : key; }
    };
    static bool keyBefore(const Entry& a, const Entry& b);
    void settle() const;
    Entry& at(int index) const;

    mutable std::vector<Entry> entries_;
    mutable std::vector<Entry> pending_;
};

}  // namespace platform
