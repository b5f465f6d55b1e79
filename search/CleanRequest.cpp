/*
 * Walks the type table once: with boxes 1 and 3 ticked it returns "*.bak;*.tmp" and disables just
 * those two boxes and menu items.
 */
#include "search/CleanRequest.h"

#include "search/FileTypes.h"

namespace search {

std::string CleanRequest::TakeTickedTypes() {
    std::string patterns;
    for (const FileType& type : kFileTypes) {
        if (Check(type.index).value() != 1) continue;
        if (!patterns.empty()) patterns += ';';
        patterns += type.wildcard;
        Check(type.index).setEnabled(false);
        CleanItem(type.index).setEnabled(false);
    }
    return patterns;
}

}  // namespace search
