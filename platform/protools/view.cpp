/*
 * Clips repaint requests to a view's bounds, and builds the root's content from a class name
 * registered with the group.
 */
#include "platform/protools/view.h"

#include <algorithm>

#include "platform/protools/effect_group.h"

void CPlugInView::refresh(const ViewRect& rect) {
    const ViewRect visible = {std::max(rect.top, bounds.top), std::max(rect.left, bounds.left),
                              std::min(rect.bottom, bounds.bottom), std::min(rect.right, bounds.right)};
    // Right and bottom edges are exclusive, so areas that merely touch draw nothing.
    if (attached && visible.top < visible.bottom && visible.left < visible.right) draw(visible);
}

CPlugInView* CNoResourceView::setContent(std::string_view description, const ViewRect& bounds) {
    // Takes what lies between the first character and the bracket: in "!ViewClass[('id')]" the
    // bracket is at 10, so 9 characters from 1 give "ViewClass". Without a bracket the rest of the
    // text is taken.
    const ViewFactory create = group.findView(description.substr(1, description.find('[') - 1));
    // Replaces and destroys any earlier view, so pointers returned before become invalid.
    content = create ? create() : nullptr;
    if (content) content->setBounds(bounds);
    return content.get();
}

void CNoResourceView::refresh(const ViewRect& rect) {
    if (content) content->refresh(rect);
}
