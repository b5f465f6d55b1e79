/*
 * Skips unselected entries and arms before the first file call, so a failing attribute reset
 * already counts.
 */
#include "search/Deletion.h"

namespace search {

void Deletion::Run() {
    const int count = results_.listCount();
    for (int i = 0; i < count; ++i) {
        if (!results_.selected(i)) continue;
        armed_ = true;
        files_.setAttrNormal(results_.list(i));
        files_.kill(results_.list(i));
    }
}

}  // namespace search
