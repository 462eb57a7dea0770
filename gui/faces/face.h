#pragma once

#include "framework/dsp_alg_interface.h"
#include "gui/bitmap_store.h"
#include "gui/controls/option_menu.h"
#include "gui/faces/control_map.h"
#include "gui/layout.h"
#include "platform/toolkit/displays.h"
#include "platform/toolkit/knobs.h"

/// Whose conventions the knobs and sliders follow: the toolkit's, or those of Pro Tools.
enum class ControlClasses { kPlain, kEX };

/// What every face is made from. All of it outlives the face.
struct FaceContext {
    CQRVDSPAlgInterface& dsp;
    VSTGUI::CControlListener* listener;
    const CQRVGUIContainerInterface& container;
    int pedalId;
    ControlClasses classes;
};

/// The pictures of the status lamp and of the activity lamps.
enum LampPicture { kLampOff, kLampOn, kLampIdle, kLampActive, kLampTapArmed, kLampTapTaken, kLampPictures = 10 };

/// The titles in the options menu.
inline constexpr std::string_view kHelpTitle = "Help", kUpdatesTitle = "Check For Updates",
                                  kWebSiteTitle = "Quorvane Web Site", kAboutTitle = "About Plug-In";

/// What a face does for its pedal beyond what the editor does for all. Window thread only.
class CQRVCtrlSetInterface {
public:
    virtual ~CQRVCtrlSetInterface() = default;

    /// Ten times a second: brings lamps and meters up to date.
    virtual void idle() {}
    /// A parameter or a control has changed. The editor has shown that already, so the face's text and lamp win.
    virtual void setParameter(int /*tag*/, float /*value*/) {}
    /// The editor has set all controls afresh from the pedal.
    virtual void refresh() {}
    /// The normalised value that the setting of a parameter's control stands for.
    virtual float normalizeControlValue(const VSTGUI::CControl& control) const = 0;
};

/// The base of every face: the background, the standard controls and four small knobs, which a face may replace.
class CQRVStompBoxCtrlBaseSet : public CQRVCtrlSetInterface {
public:
    explicit CQRVStompBoxCtrlBaseSet(const FaceContext& faceContext);

    float normalizeControlValue(const VSTGUI::CControl& control) const override;

    /// Sets a parameter's control, if it has one, to the parameter's value.
    void showValue(int position);
    void setLamp(LampPicture picture, int tag = kTagStatusLamp);
    /// Sets the status lamp to whether the pedal is on.
    void showOnOffLamp() { setLamp(dsp.bypass ? kLampOff : kLampOn); }
    VSTGUI::CTextEdit& display() const { return *controls.find<VSTGUI::CTextEdit>(kTagDisplay); }
    VSTGUI::CQRVOptionMenu& menu(int tag) const { return *controls.find<VSTGUI::CQRVOptionMenu>(tag); }

    const VSTGUI::SharedBitmap background;
    CControlMap controls;

protected:
    enum Direction { kAcross, kUpright };

    const CParameter& parameter(int position) const { return *dsp.findParameter(position); }
    /// Sets the control of every parameter, and what it resets to, to the parameter's default.
    void initControlValues();
    /// The tag for a further lamp or meter.
    int nextTag() const { return controls.lastTag() + 1; }

    void addSmallKnob(int tag, LayoutElement element);
    void addBigKnob(int tag, LayoutElement element);
    /// A big knob on each side of a small one, for parameters 1 to 3.
    void useThreeKnobLayout();
    /// Raises knobs 2 and 3 to make room for a two-way switch, for parameter 5.
    void useArchedLayout();
    /// A knob for a list, with a picture for each entry. The middle third of its travel steps through them.
    void addFilmstripKnob(int tag, LayoutElement element, BitmapId id, int positions);
    /// Which entry a filmstrip knob at that point of its travel selects.
    static int filmstripStep(float travel, int positions);
    void addSlider(int tag, Direction direction, VSTGUI::CPoint corner);
    /// Upright sliders from left to right. Returns the place that a further one would take.
    VSTGUI::CPoint addSliderBank(std::initializer_list<int> tags, LayoutElement first);
    void addSwitch(int tag, Direction direction, LayoutElement element, BitmapId id, int positions);
    void addKickButton(int tag, LayoutElement element, BitmapId id);
    void addOnOffButton(int tag, LayoutElement element, BitmapId id);
    VSTGUI::CQRVOptionMenu& addMenu(int tag, LayoutElement element, BitmapId id, VSTGUI::CQRVOptionMenu::Style style);
    void addSyncMenu(int tag);
    void addTapButton(int tag) { addOnOffButton(tag, kAtTapButton, kBitmapTapButton); }
    VSTGUI::CControl& addLamp(int tag, VSTGUI::CPoint corner, BitmapId id = kBitmapLamp, int pictures = kLampPictures);
    /// Light on dark, like the display line.
    static VSTGUI::CTextEdit::Look displayLook(int style);
    VSTGUI::CTextEdit& addText(int tag, LayoutElement element, const VSTGUI::CTextEdit::Look& look);

    /// `unlit` is the meter's first picture.
    template <class Meter = VSTGUI::CVuMeter>
    Meter& addMeter(int tag, VSTGUI::CPoint corner, BitmapId unlit, int leds, VSTGUI::CStyle style,
                    float decreaseStep) {
        Meter& meter = add<Meter>(tag, place(corner, unlit), bitmap(unlit + 1), bitmap(unlit), leds, style);
        meter.setDecreaseStepValue(decreaseStep);
        return meter;
    }

    static VSTGUI::CPoint cornerOf(LayoutElement element) { return CStompBoxLayout::getEntry(element).topLeft(); }

    CQRVDSPAlgInterface& dsp;

private:
    /// An empty picture for one that the store lacks.
    VSTGUI::SharedBitmap bitmap(int id) const;
    /// The rectangle of a control that shows one of the pictures stacked in a bitmap.
    VSTGUI::CRect place(VSTGUI::CPoint corner, int id, int pictures = 1) const;
    void addStandardMenus();

    template <class Control, class... Arguments>
    Control& add(int tag, const Arguments&... arguments) {
        const auto control = std::make_shared<Control>(arguments...);
        controls.add(tag, control);
        return *control;
    }

    /// Adds a control that reports to the editor, of the class that the host calls for.
    template <class Plain, class EX = Plain, class... Extra>
    Plain& addInput(int tag, VSTGUI::CPoint corner, int id, int pictures, const Extra&... extra);

    const FaceContext context;
};

/// The face of a pedal of this deliverable; null for any other. Generated from the table of pedals.
std::unique_ptr<CQRVStompBoxCtrlBaseSet> createFace(const FaceContext& context);
