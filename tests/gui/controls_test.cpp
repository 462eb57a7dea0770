// The controls by themselves, in a bare frame: what no VST face can show.

#include "gui/controls/ex_controls.h"
#include "gui/controls/tone_meter.h"
#include "platform/toolkit/frame.h"
#include "tests/support/face_rig.h"

using namespace VSTGUI;

namespace {
SharedBitmap picture(int id) { return std::make_shared<CBitmap>(id); }

// Sets the key state of this thread, in which the bit 0x80 means that a key is held. The other
// keys count as released.
void holdAlt(bool down) {
    BYTE keys[256] = {};
    keys[VK_MENU] = down ? 0x80 : 0;
    SetKeyboardState(keys);
}

// The fixture is both the editor that the frame belongs to and the listener of the control under
// test, so that a reported change lands in its counter.
struct Controls : testing::Test, PluginGUIEditor, CControlListener {
    // The frame is closed first, while the window and the editor it refers to still exist.
    ~Controls() override { frame->close(); }

    void valueChanged(CControl&) override {
        ++changes;
        // Thrown after counting, so the counter also shows the calls that failed.
        if (listenerThrows) throw std::bad_alloc();
    }

    /// Alone in the frame, in the middle of its range, and with a default of 0.25.
    template <class Control, class... Extra>
    std::shared_ptr<CControl> add(int body, int pictures, Extra... extra) {
        // The picture holds its states stacked on top of each other, so one state's height is the
        // whole divided by their number.
        const CRect size = {0, 0, picture(body)->getWidth(), picture(body)->getHeight() / pictures};
        const auto control = std::make_shared<Control>(size, this, 1, picture(body), extra...);
        control->setValue(0.5f);
        control->setDefaultValue(0.25f);
        frame->removeAll();
        frame->addView(control);
        return control;
    }

    /// Expects what a drag of `by` adds to the value, plainly and with the fine key, and which clicks reset.
    void expectExKeys(const std::shared_ptr<CControl>& control, CPoint by, float gain, int fineKey) {
        // The centre is the start of each drag and the place of each click. With a gain of 0.1 a
        // drag from 0.5 ends at 0.6, or at 0.51 with the fine key.
        const CPoint centre = control->getViewSize().centre();
        for (const int key : {0, MK_SHIFT, MK_CONTROL}) {
            control->setValue(0.5f);
            mouse.drag(centre, by, key);
            EXPECT_NEAR(control->getValue(), 0.5 + (key == fineKey ? gain / 10 : gain), 1e-6) << key;
        }
        holdAlt(true);
        // With Alt held, Shift prevents the reset. The plain click comes last and leaves the value
        // at 0.25, which the check for a silent second reset relies on.
        for (const int key : {MK_SHIFT, MK_CONTROL, 0}) {
            control->setValue(0.5f);
            mouse.click(centre, key);
            EXPECT_EQ(control->getValue() == 0.25f, key != MK_SHIFT) << key;
        }
        changes = 0;
        mouse.click(centre);
        EXPECT_EQ(changes, 0) << "it was at its default already";
        holdAlt(false);
    }

    // The order of these members matters: the frame is created in the window, and the mouse then
    // looks up the child window that the frame has made.
    const DesktopWindow window{"", kFaceRect.width(), kFaceRect.height()};
    const std::shared_ptr<CFrame> frame = CFrame::create(kFaceRect, window.handle, *this);
    const Mouse mouse = {GetWindow(window.handle, GW_CHILD)};
    int changes = 0;
    bool listenerThrows = false;
};

TEST_F(Controls, TheExOnesResetWithAltAndAllButTheFilmstripAreFineWithCtrl) {
    // The expected gain is the drag over the full travel: 20 of 200 pixels for the knobs, 11 of 55
    // and 9 of 54 for the sliders.
    expectExKeys(add<CKnobEX>(kBitmapSmallKnob, 1, picture(kBitmapSmallKnobHandle), 10), {0, -20}, 0.1f, MK_CONTROL);
    expectExKeys(add<CAnimKnobEX>(kBitmapWaveShapeKnob, 5), {20, 0}, 0.1f, MK_SHIFT);
    expectExKeys(add<CVerticalSliderEX>(kBitmapVerticalSlider, 1, picture(451)), {0, -11}, 11 / 55.0f, MK_CONTROL);
    expectExKeys(add<CHorizontalSliderEX>(kBitmapHorizontalSlider, 1, picture(453)), {9, 0}, 9 / 54.0f, MK_CONTROL);
}

TEST_F(Controls, APressBesideASlidersHandleFetchesIt) {
    const auto slider = add<CVerticalSlider>(kBitmapVerticalSlider, 1, picture(451));
    // At mid-range this point is on the handle, so a press without movement changes nothing. The
    // second press is above the handle and brings it there.
    mouse.click({9, 35});
    EXPECT_EQ(slider->getValue(), 0.5f);
    mouse.click({9, 18});
    EXPECT_NEAR(slider->getValue(), 0.9, 0.02);
}

TEST_F(Controls, AnExceptionStopsAtTheWindow) {
    const auto button = add<COnOffButton>(kBitmapTapButton, 2);
    listenerThrows = true;
    mouse.click({5, 5});
    listenerThrows = false;
    mouse.click({5, 5});
    // One change per click: the exception neither left the window procedure nor kept the button
    // from working at the next click.
    EXPECT_EQ(changes, 2);
}

TEST(ToneMeter, GrowsFromTheRightInWholeLedsAndFallsByItsStep) {
    const SharedBitmap solid = picture(kBitmapAbout);
    CToneMeter meter({0, 0, solid->getWidth(), 200}, solid, nullptr, 10, kHorizontal);
    // The rows build on each other, as the meter remembers its level: 0.34 lights three tenths, 7
    // is held to ten, and then each lower value takes away one tenth only, giving 9 and 8.
    for (const auto& [value, tenths] : {std::pair{0.34f, 3}, {7.0f, 10}, {0.0f, 9}, {-1.0f, 8}}) {
        CDrawContext context(solid->getWidth(), 200);
        meter.setValue(value);
        meter.prepareDraw();
        meter.draw(context);
        // Counts the unpainted pixels from the left, so the lit part is what remains up to the
        // right edge.
        int firstLit = 0;
        while (context.pixel({firstLit, 100}) == Pixel()) ++firstLit;
        EXPECT_EQ(solid->getWidth() - firstLit, solid->getWidth() * tenths / 10) << value;
    }
}

TEST(Bitmaps, AreBlendedByTheirAlphaAndEmptyWhenMissing) {
    EXPECT_FALSE(CBitmap(12345).isLoaded());
    const CBitmap knob(kBitmapBigKnob);
    CDrawContext context(knob.getWidth(), knob.getHeight());
    context.fillRect(knob.bounds(), kWhiteCColor);
    context.drawBitmap(knob, knob.bounds());
    int translucent = 0;
    for (int y = 0; y < knob.getHeight(); ++y) {
        const Pixel source = knob.pixel({knob.getWidth() / 2, y});
        translucent += source.alpha > 0 && source.alpha < 255;
        // The colour is already multiplied by its alpha, so white adds 255 - alpha. A red of 64 at
        // an alpha of 128 gives 191, and a fully transparent pixel stays at 255.
        EXPECT_EQ(context.pixel({knob.getWidth() / 2, y}).red, source.red + 255 - source.alpha);
    }
    EXPECT_GT(translucent, 0);
}
}  // namespace
