/*
 * Holds a list of entries and turns it, on a click, into a native pop-up whose result comes back
 * as a change of value. onMouseDown calls takeFocus, which has buildPopup make the native menu
 * along with a list of choices, waits for the user and looks the returned id up in that list. The
 * menu that holds the chosen entry, this one or a sub-menu, takes the new value and notifies its
 * own listener.
 */
#include "gui/controls/option_menu.h"

#include "platform/toolkit/frame.h"

namespace VSTGUI {
namespace {
bool isSeparator(const CMenuItem& item) { return item.flags & CMenuItem::kSeparator; }

/// Windows would take a single ampersand for the mark of a shortcut key.
std::wstring nativeTitle(const CMenuItem& item) {
    std::wstring title;
    for (const wchar_t character : fromUtf8(item.title)) title.append(character == L'&' ? 2 : 1, character);
    return title;
}
}  // namespace

CQRVOptionMenu::CQRVOptionMenu(const CRect& size, CControlListener* controlListener, int controlTag,
                               SharedBitmap picture, SharedBitmap pressedPicture, Style menuStyle)
    : CControl(size, controlListener, controlTag, std::move(picture)),
      pressedBitmap(std::move(pressedPicture)),
      style(menuStyle) {}

void CQRVOptionMenu::addEntry(std::string_view title, int index) {
    const CMenuItem item = title == "-" ? CMenuItem{"", CMenuItem::kSeparator} : CMenuItem{std::string(title)};
    entries.insert(getEntry(index) ? entries.begin() + index : entries.end(), item);
}

bool CQRVOptionMenu::removeEntry(int index) {
    if (!getEntry(index)) return false;
    entries.erase(entries.begin() + index);
    return true;
}

void CQRVOptionMenu::removeAllEntry() {
    entries.clear();
    currentIndex = -1;
}

const CMenuItem* CQRVOptionMenu::getEntry(int index) const {
    return index >= 0 && index < getNbEntries() ? &entries[index] : nullptr;
}

int CQRVOptionMenu::getCurrentIndex(bool countSeparator) const {
    if (!getCurrent()) return -1;
    if (countSeparator) return currentIndex;
    // With the entries A, separator, B and B current, currentIndex is 2 and the result is 1.
    return currentIndex - std::count_if(entries.begin(), entries.begin() + currentIndex, isSeparator);
}

bool CQRVOptionMenu::setCurrent(int index, bool countSeparator) {
    // Each separator passed moves the target one further, and the loop's bound with it. With A,
    // separator, B, an index of 1 becomes 2, which is B.
    for (int walked = 0; !countSeparator && walked <= index && walked < getNbEntries(); ++walked) {
        if (isSeparator(entries[walked])) ++index;
    }
    if (!getEntry(index) || isSeparator(entries[index])) return false;
    setValue(index);
    return true;
}

void CQRVOptionMenu::setValue(float index) {
    if (index >= 0 && index < getNbEntries()) value = currentIndex = static_cast<int>(index);
}

void CQRVOptionMenu::draw(CDrawContext& context) const {
    const SharedBitmap& picture = pressed && pressedBitmap ? pressedBitmap : background;
    if (picture) context.drawBitmap(*picture, rect);
}

CMouseEventResult CQRVOptionMenu::onMouseDown(CPoint, int buttons) {
    if (!(buttons & (kLButton | kRButton))) return kMouseEventNotHandled;
    beginEdit();
    // beginEdit can reach the host, which may close the editor there; takeFocus needs the frame,
    // hence the check between the two.
    if (isAttached()) takeFocus(buttons & kRButton);
    endEdit();
    return kMouseDownEventHandledButDontNeedMovedOrUpEvents;
}

Handle<HMENU> CQRVOptionMenu::buildPopup(std::vector<Choice>& choices) {
    Handle<HMENU> popup(CreatePopupMenu());
    for (int index = 0; index < getNbEntries(); ++index) {
        const CMenuItem& item = entries[index];
        const std::wstring title = nativeTitle(item);
        if (isSeparator(item)) {
            AppendMenuW(popup.get(), MF_SEPARATOR, 0, nullptr);
        } else if (item.submenu) {
            // Windows destroys a sub-menu together with the menu it is appended to, so the handle
            // must give it up here or it would be destroyed twice.
            const HMENU ownedByPopup = item.submenu->buildPopup(choices).release();
            AppendMenuW(popup.get(), MF_POPUP, reinterpret_cast<UINT_PTR>(ownedByPopup), title.c_str());
        } else {
            // Pushed before the id is taken from the size, so ids start at 1 and 0 is left to mean
            // no choice. Sub-menus fill the same list: A, a sub-menu of B and C, then D get the
            // ids 1, 2, 3 and 4.
            choices.push_back({shared_from_this(), index});
            const UINT greyed = item.flags & CMenuItem::kDisabled ? MF_GRAYED : 0;
            const UINT checked = style == kCheckStyle && index == currentIndex ? MF_CHECKED : 0;
            AppendMenuW(popup.get(), greyed | checked, choices.size(), title.c_str());
        }
    }
    return popup;
}

void CQRVOptionMenu::takeFocus(bool rightButton) {
    std::vector<Choice> choices;
    const Handle<HMENU> popup = buildPopup(choices);
    showPressed(true);
    const int id = frame->trackPopupMenu(popup.get(), {rect.left, rect.bottom}, rightButton);
    showPressed(false);
    if (id == 0) return;
    const auto& [menu, index] = choices.at(id - 1);
    menu->setValue(index);
    notifyListener(*menu);
}

void CQRVOptionMenu::showPressed(bool isPressed) {
    pressed = isPressed;
    setDirty();
    // Draws at once, because the pop-up holds up the caller until it closes. The frame may be gone
    // by then.
    if (frame) frame->idle();
}

}  // namespace VSTGUI
