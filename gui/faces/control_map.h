#pragma once

#include <map>

#include "platform/toolkit/view.h"

/// A parameter's control has its position for a tag. A face's own lamps and meters follow the last of these.
enum ControlTag {
    kTagOnOff = 0,
    kTagPresetModified = 14,
    kTagStatusLamp,
    kTagDeleteMenu,
    kTagPresetMenu,
    kTagPresetFileMenu,
    kTagOptionsMenu,
    kTagDisplay,
    kTagDisplay2,
    kTagFirstTunerControl,
    kTagHiddenButton1 = 34,
    kTagHiddenButton2,
    kTagAboutSplash,  ///< The editor's, and in no face's map.
};

/// The controls of a face, in the order of their tags, which is also the order in which they are drawn.
class CControlMap {
public:
    /// Replaces any control of that tag.
    void add(int tag, std::shared_ptr<VSTGUI::CControl> control) { controls[tag] = std::move(control); }
    void remove(int tag) { controls.erase(tag); }

    /// Null when there is no control of that tag and class.
    template <class Control = VSTGUI::CControl>
    std::shared_ptr<Control> find(int tag) const {
        const auto found = controls.find(tag);
        return found == controls.end() ? nullptr : std::dynamic_pointer_cast<Control>(found->second);
    }

    int lastTag() const { return controls.empty() ? -1 : controls.rbegin()->first; }
    auto begin() const { return controls.begin(); }
    auto end() const { return controls.end(); }

private:
    std::map<int, std::shared_ptr<VSTGUI::CControl>> controls;
};
