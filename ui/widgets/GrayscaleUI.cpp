/*
 * Swaps the materials of a collected set of graphics between a shared grey one and their own. Init
 * fills two parallel lists, where baseMats[i] belongs to graphics[i], and SetGrayscale walks them
 * by index.
 */
#include "ui/widgets/GrayscaleUI.h"

#include "engine/assets/TypeBuilder.h"

#include <algorithm>
#include <cstddef>

void GrayscaleUI::Init() {
    graphics.clear();
    for (engine::Graphic* graphic : GetComponentsInChildren<engine::Graphic>(true)) {
        graphics.emplace_back(graphic);
    }
    // Exclusion comes before the materials are read, so that both lists end up with the same
    // length and order.
    for (const engine::Ref<engine::Graphic>& excluded : excludeList) {
        const auto found = std::find(graphics.begin(), graphics.end(), excluded);
        if (found != graphics.end()) {
            graphics.erase(found);
        }
    }
    baseMats.clear();
    for (const engine::Ref<engine::Graphic>& graphic : graphics) {
        // Whatever the graphic wears now is what switching back restores, so Init belongs at a
        // time when the normal materials are on.
        baseMats.push_back(graphic->material());
    }
    m_HasCollected = true;
}

void GrayscaleUI::SetGrayscale(bool shouldBeGrayscale) {
    // Covers a call that arrives before Awake has collected the graphics.
    if (!m_HasCollected) {
        Init();
    }
    for (std::size_t i = 0; i < graphics.size(); ++i) {
        // A graphic destroyed since it was collected has nothing left to colour.
        if (!graphics[i]) {
            continue;
        }
        graphics[i]->material(shouldBeGrayscale ? grayscaleMat : baseMats[i]);
    }
}

void GrayscaleUI::Reflect(engine::TypeBuilder<GrayscaleUI>& t) {
    t.Base<engine::Behaviour>();
    t.Method("Init", &GrayscaleUI::Init);
    t.Method("SetGrayscale", &GrayscaleUI::SetGrayscale);
    t.Field("grayscaleMat", &GrayscaleUI::grayscaleMat);
    t.Field("excludeList", &GrayscaleUI::excludeList);
    t.Field("graphics", &GrayscaleUI::graphics).NotSerialized();
    t.Field("baseMats", &GrayscaleUI::baseMats).NotSerialized();
}
