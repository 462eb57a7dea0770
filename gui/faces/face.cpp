/*
 * Puts together the standard face of a pedal and gives the derived faces the helpers to change it.
 * The constructor fills the control map by tag, and a derived face that adds a control under a
 * used tag replaces the standard one. Most helpers turn a layout element and a bitmap id into a
 * rectangle and a picture, then create the control through `addInput` or `add`. Afterwards
 * `showValue` carries a parameter's value to its control, and `normalizeControlValue` carries a
 * control's setting back.
 */
#include "gui/faces/face.h"

#include <cmath>

#include "framework/tempo_sync.h"
#include "gui/controls/ex_controls.h"

using namespace VSTGUI;

namespace {
constexpr CColor kDisplayColor = {49, 49, 49};
constexpr int kButtonPictures = 2;

/// Where on a filmstrip knob's travel an entry is selected. That is not the entry's value, from which a drag or a reset
/// would jump.
float filmstripTravel(int positions, float value) {
    // For 5 positions, a value of 0.25 is step 1 and gives (4 + 1 + 0.5) / 12 = 0.458, which
    // `filmstripStep` turns back into 1. The half aims at the middle of the entry's band, away
    // from the edges where rounding could pick a neighbour. The first and last entries keep their
    // value, so they rest at the ends of the travel.
    const int last = positions - 1;
    const int step = static_cast<int>(std::lround(value * last));
    return step == 0 || step == last ? value : (last + step + 0.5f) / (3 * last);
}
}  // namespace

// Control classes without an EX variant, such as the switches and menus, leave `EX` at its
// default, and both branches then create the same class. An `EX` class must derive from `Plain`,
// because the caller gets a `Plain` reference either way.
template <class Plain, class EX, class... Extra>
Plain& CQRVStompBoxCtrlBaseSet::addInput(int tag, CPoint corner, int id, int pictures, const Extra&... extra) {
    const CRect size = place(corner, id, pictures);
    if (context.classes == ControlClasses::kEX) return add<EX>(tag, size, context.listener, tag, bitmap(id), extra...);
    return add<Plain>(tag, size, context.listener, tag, bitmap(id), extra...);
}

CQRVStompBoxCtrlBaseSet::CQRVStompBoxCtrlBaseSet(const FaceContext& faceContext)
    : background(std::make_shared<CBitmap>(backgroundId(faceContext.pedalId))),
      dsp(faceContext.dsp),
      context(faceContext) {
    addKickButton(kTagOnOff, kAtFootswitch, kBitmapFootswitch);
    addLamp(kTagStatusLamp, cornerOf(kAtStatusLamp));
    addText(kTagDisplay, kAtDisplay, displayLook(k3DIn));
    // The knobs take tags 1 to 4 whatever the pedal has. A face with fewer parameters, or with
    // another control for one of them, has to remove or replace the knob itself.
    for (int tag = 1; const LayoutElement element : {kAtKnob1, kAtKnob2, kAtKnob3, kAtKnob4}) {
        addSmallKnob(tag++, element);
    }
    addStandardMenus();
    addInput<CMovieButton, CMovieButtonEX>(kTagPresetModified, cornerOf(kAtPresetModified), kBitmapPresetModified,
                                           kButtonPictures);

    addKickButton(kTagHiddenButton1, kAtHiddenButton1, kBitmapHiddenButton1);
    // This is the highest tag of the standard controls, 35, so `nextTag` gives a derived face 36
    // first.
    addKickButton(kTagHiddenButton2, kAtHiddenButton2, kBitmapHiddenButton2);
    CTextEdit::Look secondLook = displayLook(k3DIn | kShadowText);
    secondLook.backColor = kGreyCColor;
    addText(kTagDisplay2, kAtDisplay2, secondLook);
}

void CQRVStompBoxCtrlBaseSet::addStandardMenus() {
    addMenu(kTagPresetMenu, kAtPresetMenu, kBitmapPresetMenu, CQRVOptionMenu::kCheckStyle);

    // Nothing writes user presets. These are greyed so that nobody believes that a setting was stored.
    CQRVOptionMenu& file =
        addMenu(kTagPresetFileMenu, kAtPresetFileMenu, kBitmapPresetFileMenu, CQRVOptionMenu::kPlainStyle);
    for (const char* title : {"Save", "Save As..."}) file.addItem({title, CMenuItem::kDisabled});
    // Reached only as a sub-menu of that one.
    CQRVOptionMenu& deletable = add<CQRVOptionMenu>(kTagDeleteMenu, file.getViewSize(), context.listener,
                                                    kTagDeleteMenu, nullptr, nullptr, CQRVOptionMenu::kPlainStyle);
    // It lies on the same rectangle as the file menu and would otherwise compete with it for
    // clicks.
    deletable.setMouseEnabled(false);

    CQRVOptionMenu& options = addMenu(kTagOptionsMenu, kAtOptionsMenu, kBitmapOptionsMenu, CQRVOptionMenu::kPlainStyle);
    for (const std::string_view title : {kHelpTitle, kUpdatesTitle, kWebSiteTitle, kAboutTitle}) {
        options.addEntry(title);
    }
}

float CQRVStompBoxCtrlBaseSet::normalizeControlValue(const CControl& control) const {
    // A menu holds the index of an entry, which is the parameter's real value, so it has to be
    // normalised. Other controls already hold a value from 0 to 1. A menu passed in must carry a
    // parameter's position as its tag, as `parameter` does not check for null.
    const auto* entries = dynamic_cast<const CQRVOptionMenu*>(&control);
    return entries ? parameter(control.getTag()).normalize(entries->getCurrentIndex(false)) : control.getValue();
}

void CQRVStompBoxCtrlBaseSet::showValue(int position) {
    const CParameter* shown = dsp.findParameter(position);
    // A position without a parameter is ignored here, and one without a control further down, so
    // callers may loop over all positions.
    if (!shown) return;
    if (const auto entries = controls.find<CQRVOptionMenu>(position)) {
        // The real value serves as the index, so the entries must stand in the order of the
        // parameter's values, from 0.
        entries->setCurrent(static_cast<int>(shown->value()), false);
    } else if (const auto control = controls.find(position)) {
        control->setValue(shown->normalizedValue());
    }
}

void CQRVStompBoxCtrlBaseSet::setLamp(LampPicture picture, int tag) {
    // Spreads the pictures over 0 to 1: `kLampActive` is 3 and gives 3 / 9 = 0.33. The face must
    // have a control of that tag.
    controls.find(tag)->setValue(static_cast<float>(picture) / (kLampPictures - 1));
}

void CQRVStompBoxCtrlBaseSet::initControlValues() {
    for (int position = 1; position <= dsp.parameterCount(); ++position) {
        const auto control = controls.find(position);
        // Positions whose knob was removed are skipped. Controls added after this call do not get
        // their defaults.
        if (!control) continue;
        control->setDefaultValue(parameter(position).defaultNormalized());
        control->setValue(parameter(position).defaultNormalized());
    }
}

SharedBitmap CQRVStompBoxCtrlBaseSet::bitmap(int id) const {
    const SharedBitmap stored = context.container.getBitmap(id);
    // Never null, so `place` can read the size without a check.
    return stored ? stored : std::make_shared<CBitmap>();
}

CRect CQRVStompBoxCtrlBaseSet::place(CPoint corner, int id, int pictures) const {
    const SharedBitmap stack = bitmap(id);
    // The pictures are stacked vertically: a bitmap 200 high with 10 of them gives a control 20
    // high. `pictures` must not be 0.
    return CRect::at(corner, stack->getWidth(), stack->getHeight() / pictures);
}

void CQRVStompBoxCtrlBaseSet::addSmallKnob(int tag, LayoutElement element) {
    addInput<CKnob, CKnobEX>(tag, cornerOf(element), kBitmapSmallKnob, 1, bitmap(kBitmapSmallKnobHandle),
                             kSmallKnobRadius);
}

void CQRVStompBoxCtrlBaseSet::addBigKnob(int tag, LayoutElement element) {
    addInput<CKnob, CKnobEX>(tag, cornerOf(element), kBitmapBigKnob, 1, bitmap(kBitmapBigKnobHandle), kBigKnobRadius);
}

void CQRVStompBoxCtrlBaseSet::useThreeKnobLayout() {
    addBigKnob(1, kAtBigKnobLeft);
    addSmallKnob(2, kAtCentreKnob);
    addBigKnob(3, kAtBigKnobRight);
    // Parameter 4, if the pedal has one, is left without a control. Erasing a tag that is not in
    // the map does nothing.
    controls.remove(4);
}

void CQRVStompBoxCtrlBaseSet::useArchedLayout() {
    addSmallKnob(2, kAtUpperKnobLeft);
    addSmallKnob(3, kAtUpperKnobRight);
    addSwitch(5, kAcross, kAtTwoWaySwitch, kBitmapTwoWaySwitch, 2);
}

void CQRVStompBoxCtrlBaseSet::addFilmstripKnob(int tag, LayoutElement element, BitmapId id, int positions) {
    CAnimKnob& knob = addInput<CAnimKnob, CAnimKnobEX>(tag, cornerOf(element), id, positions);
    // The number of positions is bound now, so the knob has only to pass the value.
    knob.travelOf = std::bind_front(filmstripTravel, positions);
}

int CQRVStompBoxCtrlBaseSet::filmstripStep(float travel, int positions) {
    const int last = positions - 1;
    // For 5 positions, a travel of 0.3 gives 3 - 4 = -1, clamped to 0; 0.5 gives 6 - 4 = 2; 0.7
    // gives 8 - 4 = 4. The outer thirds thus hold the first and last entries.
    return std::clamp(static_cast<int>(3 * last * travel) - last, 0, last);
}

void CQRVStompBoxCtrlBaseSet::addSlider(int tag, Direction direction, CPoint corner) {
    // The handle's bitmap must have the id that follows the slider's own.
    const int id = direction == kUpright ? kBitmapVerticalSlider : kBitmapHorizontalSlider;
    if (direction == kUpright) {
        addInput<CVerticalSlider, CVerticalSliderEX>(tag, corner, id, 1, bitmap(id + 1));
    } else {
        addInput<CHorizontalSlider, CHorizontalSliderEX>(tag, corner, id, 1, bitmap(id + 1));
    }
}

CPoint CQRVStompBoxCtrlBaseSet::addSliderBank(std::initializer_list<int> tags, LayoutElement first) {
    CPoint corner = cornerOf(first);
    for (const int tag : tags) {
        addSlider(tag, kUpright, corner);
        // `kSliderSpacing` is a distance, not a place. From x = 20 with a spacing of 30, three
        // sliders stand at 20, 50 and 80, and 110 is returned.
        corner.x += cornerOf(kSliderSpacing).x;
    }
    return corner;
}

void CQRVStompBoxCtrlBaseSet::addSwitch(int tag, Direction direction, LayoutElement element, BitmapId id,
                                        int positions) {
    if (direction == kUpright) {
        addInput<CVerticalSwitch>(tag, cornerOf(element), id, positions);
    } else {
        addInput<CHorizontalSwitch>(tag, cornerOf(element), id, positions);
    }
}

void CQRVStompBoxCtrlBaseSet::addKickButton(int tag, LayoutElement element, BitmapId id) {
    addInput<CKickButton, CKickButtonEX>(tag, cornerOf(element), id, kButtonPictures);
}

void CQRVStompBoxCtrlBaseSet::addOnOffButton(int tag, LayoutElement element, BitmapId id) {
    addInput<COnOffButton, COnOffButtonEX>(tag, cornerOf(element), id, kButtonPictures);
}

CQRVOptionMenu& CQRVStompBoxCtrlBaseSet::addMenu(int tag, LayoutElement element, BitmapId id,
                                                 CQRVOptionMenu::Style style) {
    return addInput<CQRVOptionMenu>(tag, cornerOf(element), id, 1, bitmap(id + 1), style);
}

void CQRVStompBoxCtrlBaseSet::addSyncMenu(int tag) {
    CQRVOptionMenu& divisions = addMenu(tag, kAtSyncMenu, kBitmapSyncMenu, CQRVOptionMenu::kCheckStyle);
    for (const std::string_view label : kSyncLabels) divisions.addEntry(label);
    divisions.addEntry("-", kSyncOff + 1);
}

CControl& CQRVStompBoxCtrlBaseSet::addLamp(int tag, CPoint corner, BitmapId id, int pictures) {
    // Gets no listener, unlike the controls of `addInput`, so a lamp reports nothing to the
    // editor.
    return add<CMovieBitmap>(tag, place(corner, id, pictures), tag, bitmap(id));
}

CTextEdit::Look CQRVStompBoxCtrlBaseSet::displayLook(int style) {
    return {.style = style, .backColor = kDisplayColor, .frameColor = kDisplayColor};
}

CTextEdit& CQRVStompBoxCtrlBaseSet::addText(int tag, LayoutElement element, const CTextEdit::Look& look) {
    return add<CTextEdit>(tag, CStompBoxLayout::getEntry(element), tag, look);
}
