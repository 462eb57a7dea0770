// The editor inside the Pro Tools plug-in, through the DLL and with real mouse messages.

#include <fstream>
#include <set>

#include "diraru/dynamics/level_control.h"
#include "diraru/modulation/tremolo.h"
#include "framework/text.h"
#include "tests/support/commotion.h"
#include "tests/support/face_rig.h"
#include "tests/support/heap.h"
#include "tests/support/hostile_presets.h"
#include "tests/support/private_registry.h"
#include "tests/support/protools.h"

namespace {
using Level = CQRVLevelControlDSP;
using Tremolo = CQRVTremoloDSP;
using Delay = CQRVBPMParRelations;
using Texts = std::vector<std::string>;

/// An inserted pedal with its editor attached. `set` and `get` take positions, as the face's tags are.
struct ProToolsRig : FaceProbe {
    explicit ProToolsRig(std::string_view code, ProToolsPlugIn::Kind kind = kStereo)
        : FaceProbe(code), host(suite, code, kind) {
        // Watching begins before the editor is attached, so that the text shown on opening is
        // caught too.
        watch("StompSuiteRtas");
        reopen();
        // Set after the first opening, so `heard` starts empty. The numbers in it are the host's
        // control numbers, one above the position: moving position 2 is heard as "write 3".
        host.onControlChanged = [this](int index, float) { heard.push_back(formatText("write %d", index)); };
        host.onControlTouched = [this](int index, bool touched) {
            heard.push_back(formatText("%s %d", touched ? "touch" : "release", index));
        };
    }

    // Tests also call this while an editor is attached, without detaching it first. lookAt has to
    // follow attach, so that the probe works on the editor that is there now.
    void reopen() {
        host.attach(window.handle);
        lookAt(window);
    }
    void set(int position, float value) { host.set(position + 1, value); }
    float get(int position) { return host.get(position + 1); }

    Texts heard;
    // The order of these three matters: the host is built from the suite and the window from the
    // host, and they are destroyed in reverse.
    const ProToolsPlugIn suite{proToolsEntries()};
    ProToolsHost host;
    ProToolsWindow window{host};
};

/// While it lives, this thread sees the key held down.
class HeldKey {
public:
    // The old table is kept whole in `before` and only a copy is changed, so that the destructor
    // can put it back.
    explicit HeldKey(int virtualKey) {
        GetKeyboardState(before.data());
        std::array<BYTE, 256> keys = before;
        // The high bit marks the key as down; the low bit, its toggle state, is cleared.
        keys[virtualKey] = 0x80;
        SetKeyboardState(keys.data());
    }
    // Puts the whole table back, so any other change made to it in the meantime is undone as well.
    ~HeldKey() { SetKeyboardState(before.data()); }

private:
    std::array<BYTE, 256> before;
};

using ProToolsFace = PedalTest;
INSTANTIATE_FOR_EVERY_PEDAL(ProToolsFace);

TEST_P(ProToolsFace, OpensWithItsPictureAndLeavesTheSoundAlone) {
    const std::string code(GetParam().modelCode);
    ProToolsRig rig(code);
    EXPECT_EQ(rig.text(), "Welcome to Quorvane " + code + "!");
    EXPECT_TRUE(rig.lampIs(kLampOn));

    // Two more instances get equal settings, but only one gets an editor. Equal output then shows
    // that opening and idling the editor does not touch the sound.
    ProToolsHost shown(rig.suite, code), unseen(rig.suite, code);
    for (int index = 2; index <= shown.countControls(); ++index) {
        for (ProToolsHost* each : {&shown, &unseen}) each->set(index, 0.4f);
    }
    // Set after the loop above, so that a write from here on comes from opening, idling or
    // playing, and fails the test.
    shown.onControlChanged = [](int index, float) { ADD_FAILURE() << "Control " << index << " was written"; };
    shown.attach(rig.window.handle);
    shown.idle();
    const Audio notes = pluckedNotes(6000, kTestRate);
    EXPECT_EQ(shown.play(notes), unseen.play(notes));
    shown.detach();
}

TEST_P(ProToolsFace, ComesAndGoesWhileOtherThreadsPlayAndAutomate) {
    ProToolsRig rig(GetParam().modelCode);
    // `heard` is a plain vector without a lock, so the recording callback is replaced before other
    // threads start to change controls.
    rig.host.onControlChanged = [](int, float) {};
    const Commotion commotion(rig.host);
    for (int round = 0; round < 3; ++round) {
        rig.reopen();
        commotion.waitForChanges(10);
        rig.host.idle();
    }
}

TEST_P(ProToolsFace, NoPresetFileHarmsItOrItsVstPlugIn) {
    const PrivateDocuments documents;
    // Made only to learn how many presets and parameters the pedal has and to build the wild file
    // from them.
    const auto dsp = GetParam().createDsp(kTestRate, 128);
    const Audio notes = pluckedNotes(1200, kTestRate), usual = VstHost(plugIn(GetParam())).play(notes);
    const std::string wild = wildPresetFile(*dsp);
    std::ofstream(documents.presetFile) << wild;

    ProToolsRig rig(GetParam().modelCode);
    for (const int userPreset : {1, 2}) {
        rig.heard.clear();
        // The factory presets take the positions from 0 and a separator follows them, so with six
        // of them the separator is 6 and the user presets are 7 and 8.
        rig.choose(kTagPresetMenu, dsp->getPresets().size() + userPreset);
        // One entry for each DSP parameter: choosing a preset writes them without touch or
        // release, and does not write the on-off switch.
        EXPECT_EQ(std::ssize(rig.heard), dsp->parameterCount());
        EXPECT_TRUE(isFinite(rig.host.play(notes)));
    }

    // Seeded with the pedal's id, so each run damages the file in the same way.
    std::mt19937 random(GetParam().pedalId);
    for (int round = 0; round < 10; ++round) {
        std::ofstream(documents.presetFile) << mutated(wild, random);
        // Both hosts are built anew after the file is written, and `usual` was played before there
        // was one. A damaged file must therefore make no difference to a new instance.
        EXPECT_EQ(VstHost(plugIn(GetParam())).play(notes), usual);
        EXPECT_EQ(ProToolsHost(rig.suite, GetParam().modelCode).play(notes), usual);
    }
}

TEST(ProToolsEditor, IsCentredBelowTheHostsHeaderAndGoneWhenDetached) {
    const ProToolsPlugIn suite(proToolsEntries());
    ProToolsHost host(suite, "K06");
    const DesktopWindow wide("Wide", 400, 400), exact("Exact", 185, 320);
    const auto childOf = [](const DesktopWindow& window) {
        RECT rect = {};
        GetWindowRect(FindWindowExW(window.handle, nullptr, L"TemplateLocal", L"TemplateCustomUI"), &rect);
        // Turns the two corners of the rectangle from screen coordinates into those of the
        // parent's client area.
        MapWindowPoints(nullptr, window.handle, reinterpret_cast<POINT*>(&rect), 2);
        return std::array{rect.left, rect.top, rect.right, rect.bottom};
    };

    // The editor is 185 by 320. In a width of 400 it starts at (400 - 185) / 2, cut to 107, and
    // ends at 292; the offset of -30 puts its top at 30 and its bottom at 350.
    host.attach(wide.handle, -30);
    EXPECT_EQ(childOf(wide), (std::array<LONG, 4>{107, 30, 292, 350}));
    // Attached to the second window without a detach from the first. The loop at the end checks
    // that neither window still has a child.
    host.attach(exact.handle);
    EXPECT_EQ(childOf(exact), (std::array<LONG, 4>{0, 0, 185, 320}));
    host.detach();
    for (const HWND window : {wide.handle, exact.handle}) EXPECT_EQ(GetWindow(window, GW_CHILD), nullptr);
}

TEST(ProToolsEditor, AWindowThatCannotBeMadeIsAnErrorCode) {
    ProToolsRig rig("K17");
    // The temporary window is destroyed at the end of this statement, so the handle that is kept
    // no longer names a window.
    const HostWindow destroyed = {DesktopWindow("Destroyed", 185, 320).handle, 0};
    EXPECT_EQ(rig.host.routines.setHostWindow(rig.host.instance, &destroyed), ERROR_INVALID_WINDOW_HANDLE);
    // After the failed attempt the same instance must still open in a good window and answer the
    // mouse.
    rig.reopen();
    rig.click(kTagOnOff);
    EXPECT_EQ(rig.get(kOnOff), 1);
}

TEST(ProToolsEditor, RedrawsAndReopensWhenTheHostAsks) {
    ProToolsRig rig("K17");
    const std::vector<uint32_t> face = rig.window.capture();
    const HDC screen = GetDC(rig.mouse.window);
    // Spoils part of the picture behind the editor's back, so that it does not know it has to
    // repaint.
    PatBlt(screen, 0, 0, 100, 100, WHITENESS);
    ReleaseDC(rig.mouse.window, screen);
    // Makes sure the white was really captured. Otherwise the comparison after drawView would pass
    // without any redrawing.
    ASSERT_TRUE(rig.window.capture() != face);
    const ViewRect whole = rig.host.viewRect();
    rig.host.routines.drawView(rig.host.instance, &whole);
    EXPECT_TRUE(rig.window.capture() == face);

    // Switching off replaces the welcome on the display line, so finding it again below shows that
    // the view was opened anew.
    rig.set(kOnOff, 1);
    rig.host.routines.reopenView(rig.host.instance);
    rig.host.idle();
    EXPECT_EQ(rig.text(), "Welcome to Quorvane K17!");
}

TEST(ProToolsEditor, GesturesReachTheHostOneIndexHigher) {
    ProToolsRig rig("K17");
    int hostTurns = 0;
    rig.host.onIdle = [&] { ++hostTurns; };
    rig.click(kTagOnOff);
    // Left starts at 0 and a full turn takes 200 pixels, so 100 pixels upwards give 0.5. Left is
    // position 2, which the host hears as control 3.
    rig.drag(Level::kLeft, {0, -100});
    // Adds nothing to `heard`: this part of the face is no control, so the host must not be told
    // of a gesture.
    rig.click(kTagPresetModified);
    EXPECT_EQ(rig.heard, (Texts{"touch 1", "write 1", "release 1", "touch 3", "write 3", "release 3"}));
    EXPECT_EQ(std::pair(rig.get(kOnOff), rig.get(Level::kLeft)), std::pair(1.0f, 0.5f));
    // The host must get turns of its own while the mouse is being handled.
    EXPECT_GT(hostTurns, 0);
}

TEST(ProToolsEditor, TheFootswitchComesUpWhenTheHostDetachesInAnswerToThePress) {
    ProToolsRig rig("K17");
    // The editor goes away in the middle of handling its own press. The switch must still change,
    // and the next editor must not show it held down.
    rig.host.onControlChanged = [&](int, float) { rig.host.detach(); };
    // Two clicks, off and on again, so the second one also proves that the first left no press
    // behind.
    for (const int off : {1, 0}) {
        rig.click(kTagOnOff);
        EXPECT_EQ(rig.get(kOnOff), off);
        rig.reopen();
        EXPECT_TRUE(rig.shows(kTagOnOff, kBitmapFootswitch, 0));
    }
}

TEST(ProToolsEditor, TheEditLockEndsAGestureAndHoldsOffNewOnes) {
    ProToolsRig rig("K17");
    const auto lock = [&](bool locked) { rig.host.routines.sendMessage(rig.host.instance, fourCC("elck"), locked); };
    rig.mouse.press(rig.at(Level::kLeft));
    // The button is still down here. The lock itself must send the release, or the host would go
    // on believing that the control is held.
    lock(true);
    EXPECT_EQ(rig.heard, (Texts{"touch 3", "release 3"}));
    // The real release comes after the gesture has ended, and must not send a second "release 3".
    // The click under the lock is not heard either.
    rig.mouse.release({});
    rig.click(Level::kLeft);
    lock(false);
    rig.click(Level::kRight);
    EXPECT_EQ(rig.heard, (Texts{"touch 3", "release 3", "touch 4", "release 4"}));
}

TEST(ProToolsEditor, CtrlDragsFinelyAndAltClickResetsToTheValueAtOpening) {
    for (const auto& [code, tag] : {std::pair("K17", 2), std::pair("K16", 1)}) {  // A knob and a slider.
        SCOPED_TRACE(code);
        ProToolsRig rig(code);
        // Goes back to 0.5 before each drag, so the distances can be compared and no drag runs
        // into an end.
        const auto movedBy = [&](int keys) {
            rig.set(tag, 0.5f);
            rig.drag(tag, {0, -10}, keys);
            return rig.get(tag) - 0.5;
        };
        // The editor opens at 0.25, which makes that the value to reset to; the drags that follow
        // leave the control somewhere else.
        rig.set(tag, 0.25f);
        rig.reopen();
        const double coarse = movedBy(0);
        EXPECT_GT(coarse, 0);
        EXPECT_EQ(movedBy(MK_SHIFT), coarse);
        // Ctrl makes a drag ten times finer. On the K17 knob ten pixels are 0.05, and 0.005 with
        // Ctrl.
        EXPECT_NEAR(movedBy(MK_CONTROL), coarse / 10, 1e-6);

        // A mouse message carries flags for Shift and Ctrl but none for Alt, so Alt has to be held
        // in the thread's keyboard state while the click is handled.
        const HeldKey alt(VK_MENU);
        rig.click(tag);
        EXPECT_EQ(rig.get(tag), 0.25f);
    }
}

TEST(ProToolsEditor, AClickWithAllThreeModifiersGoesToTheHostsWindow) {
    // Static, because a window procedure must be a lambda without captures, and such a lambda can
    // still reach a static variable.
    static std::vector<std::pair<UINT, LPARAM>> clicks;
    ProToolsRig rig("K17");
    rig.host.attach(rig.window.handle, -30);
    rig.lookAt(rig.window);
    const WNDPROC recordClicks = [](HWND window, UINT message, WPARAM keys, LPARAM where) __stdcall {
        if (message >= WM_MOUSEFIRST && message <= WM_MOUSELAST) clicks.emplace_back(message, where);
        return DefWindowProcA(window, message, keys, where);
    };
    SetWindowLongPtrA(rig.window.handle, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(recordClicks));
    std::set<int> keys = {55, 58, 59};
    // Captures `keys` by reference, so erasing and inserting below takes effect at once.
    rig.host.isKeyDown = [&](int key) { return keys.contains(key); };

    const CPoint knob = rig.at(Level::kLeft);
    rig.drag(Level::kLeft, {0, -50});
    rig.mouse.send(WM_RBUTTONDOWN, knob, MK_RBUTTON);
    EXPECT_EQ(rig.heard, Texts{});
    // With any one of the three keys up, the drag belongs to the knob again. Each 50 pixels add
    // 0.25, so the three drags end at 0.75.
    for (int missing : {55, 58, 59}) {
        keys.erase(missing);
        rig.drag(Level::kLeft, {0, -50});
        keys.insert(missing);
    }
    EXPECT_EQ(rig.get(Level::kLeft), 0.75f);
    // The editor's top is 30 pixels down in the host's window, so the position passed on must be
    // moved by as much.
    const LPARAM shifted = MAKELPARAM(knob.x, knob.y + 30);
    // Just the two presses arrive. The moves and the release of the first drag are not passed on,
    // nor is anything of the three drags that turned the knob.
    EXPECT_EQ(clicks, (decltype(clicks){{WM_LBUTTONDOWN, shifted}, {WM_RBUTTONDOWN, shifted}}));
}

TEST(ProToolsEditor, UserPresetsFollowASeparatorAndApply) {
    const PrivateDocuments documents;
    std::filesystem::create_directories(documents.presetFile.parent_path());
    // The values stand in the order of the parameters: gain, left, right, stereo mode. The 900
    // lies far above the gain's maximum of 12 dB, to see what applying it does.
    std::ofstream(documents.presetFile) << R"(<plist><dict><key>Effect k171</key><dict>
        <key>Preset 001</key><dict><key>Name</key><string>Quiet</string><key>Values</key>
            <array><real>-24</real><real>0</real><real>100</real><real>0</real></array></dict>
        <key>Preset 002</key><dict><key>Name</key><string>Wild</string><key>Values</key>
            <array><real>900</real><real>0</real><real>100</real><real>0</real></array></dict>
        </dict></dict></plist>)";
    ProToolsRig rig("K17");
    EXPECT_EQ(rig.menu(kTagPresetMenu),
              (Texts{"*Default", "Gain It", "Wide Stereo", "Mono", "Both to L", "Both to R", "-", "Quiet", "Wild"}));
    EXPECT_EQ(rig.menu(kTagPresetFileMenu).back(), "Delete > (Quiet) (Wild)");

    // Plays a single sample of 1, so the first left sample that comes out is the gain itself.
    const auto gainDb = [&] { return gainToDb(rig.host.play(Samples{1}).left[0]); };
    rig.choose(kTagPresetMenu, 7);
    EXPECT_EQ(rig.text(), "Preset: Quiet");
    EXPECT_EQ(rig.heard, (Texts{"write 2", "write 3", "write 4", "write 5"}));
    // The gain runs from -60 to 12 dB, so -24 is at (-24 + 60) / 72 = 0.5.
    EXPECT_EQ(rig.get(Level::kGain), 0.5f);
    EXPECT_NEAR(gainDb(), -24, 0.01);
    rig.choose(kTagPresetMenu, 8);
    // The 900 from the file is limited to the top of the range.
    EXPECT_NEAR(gainDb(), 12, 0.01);

    EXPECT_FALSE(rig.shows(kTagPresetModified, kBitmapPresetModified));
    // A change by the host, not by the mouse, must light the lamp as well.
    rig.set(Level::kGain, 0.9f);
    EXPECT_TRUE(rig.shows(kTagPresetModified, kBitmapPresetModified));
}

TEST(ProToolsEditor, ListsUserPresetsAsTheirNamesWereTyped) {
    ASSERT_EQ(GetACP(), 1252u) << "one file below is in Windows-1252";
    const PrivateDocuments documents;
    std::filesystem::create_directories(documents.presetFile.parent_path());
    // Gives the same three presets with the accented letters as whatever bytes are passed in,
    // while the header says UTF-8 each time. All three share the key "Preset 001", yet each must
    // be listed, in the order of the file.
    const auto presetFile = [](const std::string& capitalE, const std::string& e) {
        std::string text = R"(<?xml version="1.0" encoding="UTF-8"?><plist version="1.0"><dict><key>Effect k171</key>)";
        text += "<dict>";
        for (const std::string& name : {capitalE + "toile", "Caf" + e + " au lait", "Caf" + e}) {
            text += "<key>Preset 001</key><dict><key>Name</key><string>" + name + "</string><key>Values</key><array>" +
                    "<real>-6</real><real>0</real><real>100</real><real>0</real></array></dict>";
        }
        return text + "</dict></dict></plist>";
    };
    const std::string utf8 = presetFile("\xC3\x89", "\xC3\xA9");
    std::mt19937 random(1);
    std::string binary(4096, 0);
    for (char& byte : binary) byte = static_cast<char>(random());

    const Texts factory = {"*Default", "Gain It", "Wide Stereo", "Mono", "Both to L", "Both to R"};
    Texts withUsers = factory;
    // The menu is expected in UTF-8 whichever encoding the file had.
    withUsers.insert(withUsers.end(), {"-", "\xC3\x89toile", "Caf\xC3\xA9 au lait", "Caf\xC3\xA9"});
    // The same names in Windows-1252 and in UTF-8, then a file that breaks off inside the first
    // preset's values, and last random bytes. The broken two must leave the factory presets alone
    // in the menu.
    const struct {
        std::string file;
        const Texts& menu;
    } cases[] = {
        {presetFile("\xC9", "\xE9"), withUsers}, {utf8, withUsers}, {utf8.substr(0, 200), factory}, {binary, factory}};
    for (const auto& [file, menu] : cases) {
        // The temporary stream closes at the end of the statement, so the file is complete before
        // the plug-in reads it. Binary mode keeps its bytes as they are.
        std::ofstream(documents.presetFile, std::ios::binary) << file;
        EXPECT_EQ(ProToolsRig("K17").menu(kTagPresetMenu), menu);
        // Opening the editor and its menu must not write the file back, not even to repair or
        // convert it.
        std::ifstream stored(documents.presetFile, std::ios::binary);
        EXPECT_TRUE(std::string(std::istreambuf_iterator<char>(stored), {}) == file) << "the file was changed";
    }
}

TEST(ProToolsEditor, APresetIsNoPressOfTheFootswitch) {
    ProToolsRig rig("K13");
    const Audio notes = pluckedNotes(6000, kTestRate);
    // A value of 1 means that the effect is off, so the notes must come out unchanged for as long
    // as no one presses the switch.
    rig.set(kOnOff, 1);
    for (int mode : {Delay::kTap, Delay::kDecay}) {
        rig.set(mode, 1);
        rig.heard.clear();
        rig.choose(kTagPresetMenu, 1);
        EXPECT_EQ(std::ranges::count(rig.heard, "write 1"), 0);
        // The preset takes the pedal out of the mode just set, so it was really applied; the
        // on-off control must stay out of that.
        EXPECT_LT(rig.get(mode), 1);
        EXPECT_EQ(rig.host.play(notes), notes);
    }
}

TEST(ProToolsEditor, WhatHappensOnTheAudioThreadIsShownAtTheNextIdle) {
    ProToolsRig rig("K20", kOffline);
    // Does the work on another thread and waits for it. The display must not change until the
    // window thread gets its idle turn, which then brings it up to date.
    const auto shownAfter = [&](const std::function<void()>& work) {
        const std::string before = rig.text();
        std::thread(work).join();
        EXPECT_EQ(rig.text(), before);
        rig.host.idle();
        return rig.text();
    };
    const auto playAt = [&](double tempo) {
        rig.host.tempo = tempo;
        rig.host.play(Samples(5000), 5000);
    };
    // This setting multiplies the host's tempo by 3: 120 becomes 360, and 100 becomes 300 below.
    EXPECT_EQ(shownAfter([&] { rig.set(Tremolo::kSync, 6 / 8.0f); }), "Host: 120.00 FX: 360.00 BPM");
    EXPECT_EQ(shownAfter([&] { playAt(100); }), "Host: 100.00 FX: 300.00 BPM");
    EXPECT_EQ(shownAfter([&] { rig.set(Tremolo::kTempo, 0); }), "Tempo: 10.0 BPM (Sync !)");

    // A message from the host silences the display line until the next write.
    rig.host.routines.sendMessage(rig.host.instance, fourCC("mesg"), 0);
    EXPECT_EQ(shownAfter([&] { playAt(90); }), "Tempo: 10.0 BPM (Sync !)");
    // This write comes from the window thread and shows at once, without an idle turn.
    rig.set(kOnOff, 1);
    EXPECT_EQ(rig.text(), "Effect Off");

    // An offline render on the window thread gives the editor turns itself.
    playAt(80);
    // 80 times 3 is 240, shown although the test has called no idle since the render.
    EXPECT_EQ(rig.text(), "Host: 80.00 FX: 240.00 BPM");
}

TEST(ProToolsEditor, ComesAndGoesUnderAutomationWithoutLeaking) {
    const ProToolsPlugIn suite(proToolsEntries());
    const DesktopWindow window("Host", 185, 320);
    const auto visit = [&] {
        ProToolsHost host(suite, "K20");
        // Destroyed before the host at the end of each visit, because it is declared later.
        const Commotion commotion(host);
        for (int round = 0; round < 3; ++round) {
            host.attach(window.handle);
            host.idle();
            host.detach();
        }
    };
    const auto heapAfter = [&](int visits) {
        for (int round = 0; round < visits; ++round) visit();
        FaceProbe::watch("StompSuiteRtas");  // Its record of texts is not the plug-in's memory.
        return heapInUse();
    };
    // The first five visits fill whatever is allocated once and then kept, so that it counts as
    // the starting level.
    const size_t heapBefore = heapAfter(5);
    // Thirty more visits may add less than 2000 bytes, so even a steady loss of 67 bytes a visit
    // would fail.
    EXPECT_LT(heapAfter(30), heapBefore + 2000);
    EXPECT_EQ(GetWindow(window.handle, GW_CHILD), nullptr);
}
}  // namespace
