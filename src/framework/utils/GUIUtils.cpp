/*
 * Takes display trees apart and switches buttons on or off. recursiveDestroy() gives each nested
 * sprite its own teardown first, then descends into whatever children it still has, and frees a
 * container only after its contents.
 */
#include "framework/utils/GUIUtils.hpp"

#include "framework/gui/UIButton.hpp"
#include "framework/templates/PersistantState.hpp"
#include "framework/text/ExtendedTextField.hpp"
#include "framework/utils/UtilsMovieClip.hpp"
#include "runtime/io/LoaderView.hpp"

namespace glisk {

namespace {

void tearDown(Sprite& child)
{
    // The first matching kind wins, so a button is destroyed even when it is not auto-clean.
    auto* contener = dynamic_cast<UIContener*>(&child);
    if (contener && (dynamic_cast<UIButton*>(contener) || contener->isAutoClean()))
        contener->destroy();
    else if (auto* field = dynamic_cast<ExtendedTextField*>(&child))
        field->manualDestroy();
    else if (auto* look = dynamic_cast<PersistantState*>(&child))
        look->destroyState();
    else if (auto* loader = dynamic_cast<LoaderView*>(&child))
        loader->unload();
}

} // namespace

void GUIUtils::recursiveDestroy(Sprite& container)
{
    const auto held = ref(&container);
    // Over a copy: a child that is already leaving stays in the list until its handlers return.
    for (const auto& child : std::vector(container.children())) {
        // The teardown of an earlier sibling may have removed this child or moved it elsewhere.
        if (child->parent() != &container)
            continue;
        if (Sprite* inner = child->asSprite()) {
            tearDown(*inner);
            recursiveDestroy(*inner);
        } else {
            UtilsMovieClip::free(*child);
        }
    }
    // The outermost container is only freed, as tearDown() is applied to its descendants alone.
    UtilsMovieClip::free(container);
}

void GUIUtils::setButtonEnabled(UIButton& button, bool enabled)
{
    if (enabled)
        button.askEnable();
    else
        button.askDisable();
}

} // namespace glisk
