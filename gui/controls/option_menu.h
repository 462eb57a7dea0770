#pragma once

#include <string>
#include <vector>

#include "platform/toolkit/system.h"
#include "platform/toolkit/view.h"

namespace VSTGUI {

class CQRVOptionMenu;

struct CMenuItem {
    enum Flags { kDisabled = 1, kSeparator = 8 };

    std::string title;  ///< UTF-8.
    int flags = 0;
    std::shared_ptr<CQRVOptionMenu> submenu = nullptr;
};

/// A picture that opens a native pop-up menu below itself. Its value is the index of the current entry. Indices count
/// separators unless an argument says otherwise.
class CQRVOptionMenu final : public CControl, public std::enable_shared_from_this<CQRVOptionMenu> {
public:
    /// With kCheckStyle, the pop-up marks the current entry.
    enum Style { kPlainStyle = 0, kCheckStyle = 0x400 };

    /// Either picture may be null.
    CQRVOptionMenu(const CRect& size, CControlListener* controlListener, int controlTag, SharedBitmap picture,
                   SharedBitmap pressedPicture, Style menuStyle);

    /// Inserts before `index`, or appends. The title "-" gives a separator.
    void addEntry(std::string_view title, int index = -1);
    /// Appends the item as it is, whatever its title.
    void addItem(CMenuItem item) { entries.push_back(std::move(item)); }
    void addSeparator() { addEntry("-"); }
    bool removeEntry(int index);
    void removeAllEntry();

    int getNbEntries() const { return static_cast<int>(entries.size()); }
    /// Both are null when there is no such entry.
    const CMenuItem* getEntry(int index) const;
    const CMenuItem* getCurrent() const { return getEntry(currentIndex); }
    /// -1 when no entry is current.
    int getCurrentIndex(bool countSeparator) const;
    /// False, and no change, when that is a separator or no entry at all.
    bool setCurrent(int index, bool countSeparator);
    void setValue(float index) override;

    void draw(CDrawContext& context) const override;
    CMouseEventResult onMouseDown(CPoint where, int buttons) override;

private:
    /// An entry of the open pop-up. Its native id is one more than its place in the list of these.
    struct Choice {
        std::shared_ptr<CQRVOptionMenu> menu;
        int index;
    };

    CPoint pictureOffset() const override { return {}; }
    Handle<HMENU> buildPopup(std::vector<Choice>& choices);
    /// Shows the pop-up and reports the choice, as a change of the menu or sub-menu that holds it.
    void takeFocus(bool rightButton);
    void showPressed(bool isPressed);

    const SharedBitmap pressedBitmap;
    const Style style;
    std::vector<CMenuItem> entries;
    int currentIndex = -1;
    bool pressed = false;
};

}  // namespace VSTGUI
