// What the editor does for every pedal, through the DLLs of a few.

#include "gui/editor.h"
#include "diraru/dynamics/level_control.h"
#include "diraru/modulation/tremolo.h"
#include "tests/support/face_rig.h"
#include "tests/support/private_registry.h"

namespace {
using Level = CQRVLevelControlDSP;
using Tremolo = CQRVTremoloDSP;
using Texts = std::vector<std::string>;
using Heard = std::vector<FaceRig::Notification>;

// One complete gesture as the host hears it. Comparing the whole list with it also proves that
// nothing was reported twice.
Heard gestureOn(int index) {
    return {{audioMasterBeginEdit, index}, {audioMasterAutomate, index}, {audioMasterEndEdit, index}};
}
bool looksModified(const FaceRig& rig) { return rig.shows(kTagPresetModified, kBitmapPresetModified); }

TEST(Editor, TheFootswitchGoesDownAndSwitchesOnThePress) {
    FaceRig rig("K17");
    rig.mouse.press(rig.at(kTagOnOff));
    // A value of 1 means that the effect is off, and it is set before the button is released.
    EXPECT_EQ(rig.host.get(kOnOff), 1);
    EXPECT_TRUE(rig.shows(kTagOnOff, kBitmapFootswitch, 1));
    // The release comes in the corner of the face, away from the switch, which must go up all the
    // same without switching again.
    rig.mouse.release({});
    EXPECT_TRUE(rig.shows(kTagOnOff, kBitmapFootswitch, 0));
    EXPECT_EQ(rig.heard, gestureOn(kOnOff));
    EXPECT_EQ(rig.text(), "Effect Off");
    EXPECT_TRUE(rig.lampIs(kLampOff));

    rig.click(kTagOnOff);
    EXPECT_EQ(rig.text(), "Effect On");
    EXPECT_TRUE(rig.lampIs(kLampOn));
}

TEST(Editor, KnobsDragFinelyWithShiftAndResetToTheirValueAtOpening) {
    FaceRig rig("K17");
    rig.host.set(Level::kLeft, 0.25f);
    // A knob resets to the value it had when the face was opened, so the face has to be opened
    // again after the host has set 0.25.
    rig.reopen();
    const std::vector<uint32_t> before = rig.window.capture();
    // The full range takes 200 pixels. 100 pixels up add 0.5 to 0.25, and 100 down with Shift take
    // off a tenth of that, 0.05, which leaves 0.7.
    rig.drag(Level::kLeft, {0, -100});
    EXPECT_EQ(rig.text(), "Left: 75.0 %");
    rig.drag(Level::kLeft, {0, 100}, MK_SHIFT);
    EXPECT_FLOAT_EQ(rig.host.get(Level::kLeft), 0.7f);

    rig.heard.clear();
    rig.click(Level::kLeft, MK_CONTROL);
    EXPECT_EQ(rig.host.get(Level::kLeft), 0.25f);
    EXPECT_EQ(rig.heard, gestureOn(Level::kLeft));
    // This knob overlaps the big one. Redrawing must leave no trace on either.
    const auto knobRows = before.begin() + rig.rect(kTagDisplay).top * kFaceRect.width();
    EXPECT_TRUE(std::equal(before.begin(), knobRows, rig.window.capture().begin()));
}

TEST(Editor, WhereKnobsOverlapTheOneThatIsSeenIsTurned) {
    FaceRig rig("K17");
    // The point lies in the rectangles of both knobs, so the rectangle alone cannot decide which
    // one the drag turns.
    const CPoint rimOfBigKnob = rig.at(Level::kGain) + CPoint{15, -9};
    ASSERT_TRUE(rig.rect(Level::kLeft).contains(rimOfBigKnob));
    rig.mouse.drag(rimOfBigKnob, {0, 10});
    EXPECT_EQ(rig.heard, gestureOn(Level::kGain));
}

TEST(Editor, KnobsTurnCircularlyWhenTheHostSaysSo) {
    FaceRig rig("K17");
    const CPoint top = rig.at(Level::kRight) + CPoint{0, -10};
    EXPECT_TRUE(rig.host.dispatch(effSetEditKnobMode, 0, VSTGUI::kRelativeCircularMode));
    rig.mouse.drag(top, {-10, 10});
    // From the top to the left of the centre is a quarter turn backwards, 90 of the knob's 270
    // degrees, taken off the 1 it started with.
    EXPECT_NEAR(rig.host.get(Level::kRight), 1 - 90 / 270.0, 1e-6);
    rig.host.dispatch(effSetEditKnobMode, 0, VSTGUI::kCircularMode);
    // In this mode the position counts and not the movement: a click at the top means the middle
    // of the range.
    rig.mouse.click(top);
    EXPECT_EQ(rig.host.get(Level::kRight), 0.5f);
    rig.host.dispatch(effSetEditKnobMode, 0, VSTGUI::kLinearMode);
}

TEST(Editor, ADragHoldsTheMouseAndEndsWhenItIsTakenAway) {
    FaceRig rig("K17");
    rig.mouse.press(rig.at(Level::kLeft));
    EXPECT_EQ(GetCapture(), rig.mouse.window);
    rig.mouse.move({-50, -300});
    // Taking the capture away stands in for the release of the button. The gesture must end there,
    // and the move that follows must not turn the knob any more.
    ReleaseCapture();
    rig.mouse.move(rig.at(Level::kLeft));
    EXPECT_EQ(rig.heard, gestureOn(Level::kLeft));
}

TEST(Editor, ThePresetMenuAppliesAndTheModifiedButtonFollows) {
    FaceRig rig("K17");
    rig.choose(kTagPresetMenu, 3);
    EXPECT_EQ(rig.text(), "Preset: Mono");
    EXPECT_EQ(rig.host.get(Level::kLeft), 0.5f);
    EXPECT_EQ(rig.host.dispatch(effGetProgram), 3);
    // A preset is announced by one update of the display, not by a gesture for each parameter it
    // changes.
    EXPECT_EQ(rig.heard, (Heard{{audioMasterUpdateDisplay, 0}}));
    EXPECT_EQ(rig.menu(kTagPresetMenu),
              (Texts{"Default", "Gain It", "Wide Stereo", "*Mono", "Both to L", "Both to R"}));
    EXPECT_EQ(rig.menu(kTagPresetFileMenu), (Texts{"(Save)", "(Save As...)", "(Delete)"}));

    EXPECT_FALSE(looksModified(rig));
    rig.drag(Level::kLeft, {0, 7});
    EXPECT_TRUE(looksModified(rig));
    // Seven pixels back restore the preset's value, and the mark goes out: it follows from
    // comparing values, not from the fact that something was touched. A change by the host counts
    // as well.
    rig.drag(Level::kLeft, {0, -7});
    EXPECT_FALSE(looksModified(rig));
    rig.host.set(Level::kGain, 0);
    EXPECT_TRUE(looksModified(rig));
}

TEST(Editor, TheSyncMenuShowsTheDivisionAndTheDisplayFollowsTheHostsTempo) {
    FaceRig rig("K20");
    // The parameter has nine entries, numbered 0 to 8, so 3/8 is the entry 1/4. In the menu it is
    // at position 4, because the separator takes up position 1.
    rig.host.set(Tremolo::kSync, 3 / 8.0f);
    rig.reopen();
    EXPECT_EQ(rig.menu(Tremolo::kSync),
              (Texts{"Off", "-", "1/1", "1/2", "*1/4", "1/4 T", "1/8", "1/8 T", "1/16", "1/16 T"}));
    // Position 7 is 1/8 T. Three of these triplets fill a quarter note, so the effect runs at
    // three times the host's 120 BPM.
    rig.choose(Tremolo::kSync, 7);
    EXPECT_EQ(rig.text(), "Host: 120.00 FX: 360.00 BPM");

    rig.host.time.tempo = 100;
    // A single sample is enough for the plug-in to take in the new tempo. The text must not change
    // during processing, but on a later timer tick.
    rig.host.play(Samples(1));
    EXPECT_EQ(rig.text(), "Host: 120.00 FX: 360.00 BPM") << "drawn while processing";
    // The editor's own timer, with no idle call from the host.
    EXPECT_TRUE(eventually([&] { return rig.text() == "Host: 100.00 FX: 300.00 BPM"; })) << rig.text();

    // Without the sync the tempo last derived from the host, 300 BPM, stays in force.
    rig.choose(Tremolo::kSync, 0);
    EXPECT_EQ(rig.text(), "Tempo: 300.0 BPM");
    // Sync is switched on again first, so that the preset has something to switch off and the menu
    // must follow it.
    rig.choose(Tremolo::kSync, 2);
    rig.choose(kTagPresetMenu, 2);
    EXPECT_EQ(rig.menu(Tremolo::kSync)[0], "*Off");
}

TEST(Editor, InTapModeTheFootswitchSetsTheTempo) {
    FaceRig rig("K20");
    rig.click(Tremolo::kTap);
    EXPECT_TRUE(rig.lampIs(kLampTapArmed));
    // Tap mode has to outlive the face, so the lamp must show it again after the reopening.
    rig.reopen();
    EXPECT_TRUE(rig.lampIs(kLampTapArmed));

    rig.click(kTagOnOff);
    EXPECT_EQ(rig.text(), "Press On-Off again");
    EXPECT_TRUE(rig.lampIs(kLampTapTaken));
    Sleep(250);  // The interval between the taps. Any longer will do.
    rig.click(kTagOnOff);
    const std::string tempo = rig.host.text(effGetParamDisplay, Tremolo::kTempo);
    // Taps 250 ms apart make 60 / 0.25 = 240 BPM, and a longer wait makes less. The limit of 250
    // leaves room for a sleep that ends slightly early.
    EXPECT_LT(std::stof(tempo), 250);
    EXPECT_EQ(rig.text(), "(Tap) Tempo: " + tempo + " BPM");

    rig.click(Tremolo::kTap);
    // The effect is still on: in tap mode neither press of the footswitch has toggled it.
    EXPECT_EQ(rig.text(), "Effect On");
    EXPECT_TRUE(rig.lampIs(kLampOn));
}

TEST(Editor, ChangesFromOtherThreadsWaitForTheTickAndSurviveAFlood) {
    FaceRig rig("K17");
    // Joined at once, so the change is complete when the text is read. It still shows the welcome,
    // as a foreign thread's change is drawn by the tick.
    std::jthread([&] { rig.host.set(Level::kLeft, 0.5f); }).join();
    EXPECT_EQ(rig.text(), "Welcome to Quorvane K17!");
    rig.tick();
    EXPECT_EQ(rig.text(), "Left: 50.0 %");

    std::jthread([&] {
        // The flood comes first and the two switches last, when a bounded queue may have no room
        // left for them. One tick must nevertheless bring the face to the final state.
        for (int step = 0; step < 5000; ++step) rig.host.set(Level::kLeft, step / 5000.0f);
        rig.host.set(Level::kStereoMode, 1);
        rig.host.set(kOnOff, 1);
    }).join();
    rig.tick();
    EXPECT_TRUE(rig.shows(Level::kStereoMode, kBitmapTwoWaySwitch, 1, {0, 6, 40, 20}));
    EXPECT_TRUE(rig.lampIs(kLampOff));
}

TEST(Editor, TheOptionsOpenHelpAndTheMakersPages) {
    FaceRig rig("K17");
    PrivateRegistry registry(HKEY_LOCAL_MACHINE);
    EXPECT_EQ(rig.menu(kTagOptionsMenu), (Texts{"Help", "Check For Updates", "Quorvane Web Site", "About Plug-In"}));
    for (const int entry : {0, 1, 2}) rig.choose(kTagOptionsMenu, entry);
    // Help prefers the path in the registry. If that cannot be opened, as with "gone.chm", the
    // tutorials page follows, and so it does when there is no path at all, as in the first round
    // of choices.
    for (const wchar_t* path : {L"help.chm", L"gone.chm"}) {
        registry.set(LR"(Software\Quorvane\Quorvane Diraru)", L"HelpPath", path);
        rig.choose(kTagOptionsMenu, 0);
    }
    const std::string site = "https://quorvane.example", tutorials = site + "/tutorials_gfx/";
    EXPECT_EQ(FaceRig::opened,
              (Texts{tutorials, site + "/update.php?app=diraru", site, "help.chm", "gone.chm", tutorials}));
    EXPECT_EQ(rig.heard, Heard());
}

TEST(Editor, TheAboutBoxCoversTheFaceUntilALeftClick) {
    FaceRig rig("K17");
    const std::vector<uint32_t> face = rig.window.capture();
    for (int round = 0; round < 2; ++round) {
        rig.choose(kTagOptionsMenu, 3);
        const std::vector<uint32_t> about = rig.window.capture();
        EXPECT_TRUE(about != face);
        // A right click must neither close the box nor reach the menu below it, and the host's
        // change must not be drawn over the box.
        rig.mouse.send(WM_RBUTTONDOWN, rig.at(kTagPresetMenu), MK_RBUTTON);
        rig.host.set(Level::kGain, 0);
        EXPECT_TRUE(rig.window.capture() == about);

        rig.click(kTagOnOff);
        // The left click that closes the box is used up by it: the footswitch underneath keeps its
        // value.
        EXPECT_EQ(rig.host.get(kOnOff), 0);
        EXPECT_TRUE(rig.lampIs(kLampOn));
        // Shows that the menus work again and brings the gain back, so that setting it to 0 is a
        // real change in the second round too.
        rig.choose(kTagPresetMenu, 0);
    }
}

/// A plug-in with user presets, which a VST plug-in does not load.
struct UserPresets : CQRVPlugInInterface, CQRVStompBoxGUIEditor {
    // The plug-in base comes before the editor base, so the pedal exists when the editor is
    // constructed from this object.
    UserPresets()
        : CQRVPlugInInterface(100, findPedal(100)->createDsp(kTestRate, 1), ""),
          CQRVStompBoxGUIEditor(*this, ControlClasses::kEX, FaceLifetime::kEditor) {
        // The gains 1, 2 and 3 identify the presets later. The names are chosen to collide with an
        // ampersand's meaning in menus, with a separator and with a factory preset.
        for (float gain = 1; const char* name : {"Café & bar", "-", "Default"}) {
            pedal.addPreset({name, {gain++, 0, 0, 0}, false});
        }
    }

    float getParameter(int position) override { return pedal.findParameter(position)->normalizedValue(); }
    void selectPreset(int index) override {
        pedal.applyPreset(index);
        showCurrentPreset();
    }
    void updateDisplay() override {}
    void setParameterAutomated(int, float) override {}

    CQRVDSPAlgInterface& pedal = *CQRVPlugInInterface::dsp;
};

TEST(Editor, UserPresetsFollowASeparatorWhateverTheyAreCalled) {
    const DesktopWindow window("", kFaceRect.width(), kFaceRect.height());
    UserPresets editor;
    ASSERT_TRUE(editor.open(window.handle));
    const Mouse mouse = {GetWindow(window.handle, GW_CHILD)};
    const CPoint presets = CStompBoxLayout::getEntry(kAtPresetMenu).topLeft() + CPoint{9, 7};
    const CPoint file = CStompBoxLayout::getEntry(kAtPresetFileMenu).topLeft() + CPoint{9, 7};
    // Six factory presets take positions 0 to 5 and the separator 6, so 9 is the third user
    // preset, whose gain is 3.
    mouse.choose(presets, 9);
    EXPECT_EQ(editor.pedal.findParameter(Level::kGain)->value(), 3);

    // The request is only noted here, and idle() carries it out, so the menus read below come from
    // a newly built face.
    editor.reopenRequested = true;
    editor.idle();
    // Windows menus treat a single ampersand as the mark of a shortcut, hence the doubled one. The
    // star is on the user's "Default", not on the factory preset of that name.
    EXPECT_EQ(mouse.readMenu(presets), (Texts{"Default", "Gain It", "Wide Stereo", "Mono", "Both to L", "Both to R",
                                              "-", "Café && bar", "-", "*Default"}));
    // Deleting is offered for the user presets alone, without the factory ones.
    EXPECT_EQ(mouse.readMenu(file), (Texts{"(Save)", "(Save As...)", "Delete > (Café && bar) (-) (Default)"}));
}
}  // namespace
