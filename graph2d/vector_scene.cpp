/*
 * Keeps the item list matching the picture by cancelling not-xor pairs.
 */
#include "vector_scene.h"

#include <algorithm>

void VectorScene::Add(const VectorItem &item)
{
    // Searching from the back removes the latest match; base() lies one past it, hence std::next.
    if (item.mode == PenMode::NotXor) {
        const auto same = [&item](const VectorItem &listed) { return listed.DrawsAsSame(item); };
        const auto erased = std::find_if(items_.rbegin(), items_.rend(), same);
        if (erased != items_.rend()) {
            items_.erase(std::next(erased).base());
            return;
        }
    }
    items_.push_back(item);
}
