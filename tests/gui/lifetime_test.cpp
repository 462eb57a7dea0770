// Editors that come and go: side by side, a thousand times, under other threads, and at the worst moments.

#include "tests/support/commotion.h"
#include "tests/support/face_rig.h"
#include "tests/support/heap.h"
#include "tools/library.h"

namespace {
/// Wine does not count them, but tells of each index whether it is in use.
int gdiObjectCount() {
    int count = 0;
    for (uintptr_t index = 1; index <= 0xFFFF; ++index) count += GetObjectType(reinterpret_cast<HGDIOBJ>(index)) != 0;
    return count;
}

/// An editor's timer would be due before a slower one that starts now, however late both come.
bool anyTimerRuns() {
    // The slower timer also makes sure that GetMessageW returns when no other timer runs. If its
    // message comes first, one more look into the queue catches another that was already due.
    const UINT_PTR slower = SetTimer(nullptr, 0, 150, nullptr);
    MSG first;
    GetMessageW(&first, nullptr, WM_TIMER, WM_TIMER);
    KillTimer(nullptr, slower);
    return first.wParam != slower || PeekMessageW(&first, nullptr, WM_TIMER, WM_TIMER, PM_REMOVE);
}

TEST(Lifetime, SeveralEditorsEachShowTheirOwnPedal) {
    auto first = std::make_unique<FaceRig>("K17");
    FaceRig second("K17"), other("K06");
    SetWindowPos(second.window.handle, nullptr, 400, 0, 0, 0, SWP_NOSIZE | SWP_NOACTIVATE);
    SetWindowPos(other.window.handle, nullptr, 800, 0, 0, 0, SWP_NOSIZE | SWP_NOACTIVATE);
    first->click(kTagOnOff);
    // A value of 1 means that the pedal is off, as the lamp shows below.
    EXPECT_EQ(std::tuple(first->host.get(kOnOff), second.host.get(kOnOff), other.host.get(kOnOff)),
              std::tuple(1, 0, 0));
    first.reset();

    // The write comes from another thread, so the lamp is waited for rather than checked at once.
    std::jthread([&] { second.host.set(kOnOff, 1); }).join();
    EXPECT_TRUE(eventually([&] { return second.lampIs(kLampOff); }));
    EXPECT_TRUE(other.lampIs(kLampOn));
}

TEST(Lifetime, AThousandOpeningsLeakNothing) {
    VstHost host(plugIn("K03"));
    const DesktopWindow window("", kFaceRect.width(), kFaceRect.height());
    const auto visit = [&](int rounds) {
        for (int round = 0; round < rounds; ++round) {
            ASSERT_TRUE(host.dispatch(effEditOpen, 0, 0, window.handle));
            // Rounds 3, 13, 23 and so on leave the editor open, so the next effEditOpen finds one
            // already there. Both 20 and 1000 rounds end on one that closes, so no editor is open
            // when the counts are taken.
            if (round % 10 != 3) host.dispatch(effEditClose);  // Some hosts open twice.
        }
        handleMessages(0);
    };
    // Lets whatever is created once and then kept settle before the first count.
    visit(20);
    const int objectsBefore = gdiObjectCount();
    const size_t heapBefore = heapInUse();
    visit(1000);
    // This allows less than 4 for each of the thousand openings, so even one small block lost
    // every time would show.
    EXPECT_LT(heapInUse(), heapBefore + 4000);
    EXPECT_EQ(gdiObjectCount(), objectsBefore);
    EXPECT_EQ(GetWindow(window.handle, GW_CHILD), nullptr);
    EXPECT_FALSE(anyTimerRuns());

    host.dispatch(effEditOpen, 0, 0, window.handle);
    EXPECT_GT(gdiObjectCount(), objectsBefore) << "the count is blind";
    EXPECT_TRUE(anyTimerRuns());
}

using EveryEditor = PedalTest;
INSTANTIATE_FOR_EVERY_PEDAL(EveryEditor);

TEST_P(EveryEditor, OpensAndClosesWhileOtherThreadsPlayAndAutomate) {
    FaceRig rig(GetParam().modelCode);
    // Declared after rig and so destroyed before it: the host must outlive what works on it.
    const Commotion commotion(rig.host);
    for (int round = 0; round < 5; ++round) {
        rig.reopen();
        rig.click(kTagOnOff);
        commotion.waitForChanges(10);
        rig.tick();
    }
}

TEST(Lifetime, ClosingDuringADragEndsTheGesture) {
    FaceRig rig("K17");
    // The button is not released, so the closing editor itself must send the end of the gesture,
    // and send it once.
    rig.mouse.press(rig.at(1));
    rig.reopen();
    EXPECT_EQ(rig.heard, (std::vector<FaceRig::Notification>{{audioMasterBeginEdit, 1}, {audioMasterEndEdit, 1}}));
    EXPECT_EQ(GetCapture(), nullptr);
}

TEST(Lifetime, TheHostMayDestroyItsWindowFirstOrGiveNone) {
    FaceRig rig("K17");
    DestroyWindow(rig.window.handle);
    rig.host.set(1, 0);
    rig.tick();
    EXPECT_FALSE(rig.host.dispatch(effEditOpen, 0, 0, nullptr));
    rig.host.set(1, 1);
    rig.tick();
}

/// A tremolo whose DLL nothing else in this program holds.
struct Doomed : testing::Test {
    static constexpr CPoint kKnob = {36, 71}, kFootswitch = {90, 295}, kSyncMenu = {140, 266}, kPresetMenu = {140, 159};

    // Needs an empty host: emplacing the library drops the one before, whose code an old host
    // would still depend on.
    Mouse open() {
        library.emplace(Library::pathOf("TremoloVst"));
        host.emplace(library->vstEntry());
        EXPECT_TRUE(host->dispatch(effEditOpen, 0, 0, window.handle));
        return {GetWindow(window.handle, GW_CHILD)};
    }

    const DesktopWindow window{"", kFaceRect.width(), kFaceRect.height()};
    // Members are destroyed from the last to the first, so the host goes before the DLL that its
    // entry came from, and the window goes last.
    std::optional<Library> library;
    std::optional<VstHost> host;
};

TEST_F(Doomed, UnloadingLeavesNoWindowClassBehind) {
    const Mouse mouse = open();
    // Read while the window exists; after the unloading it serves only as the key under which the
    // class was registered.
    const auto module = reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(mouse.window, GWLP_HINSTANCE));
    WNDCLASSW description;
    EXPECT_TRUE(GetClassInfoW(module, L"PlugInFrame", &description));
    mouse.openMenu(kSyncMenu, [&](HWND, HMENU) { host->dispatch(effEditClose); });
    host.reset();
    library.reset();
    EXPECT_EQ(GetModuleHandleA("TremoloVst.dll"), nullptr);
    EXPECT_FALSE(GetClassInfoW(module, L"PlugInFrame", &description));
    EXPECT_FALSE(anyTimerRuns());
}

TEST_F(Doomed, TheHostMayCloseThePlugInFromAnyCallThatItGets) {
    for (const int fatal : {audioMasterBeginEdit, audioMasterAutomate, audioMasterEndEdit, audioMasterUpdateDisplay}) {
        for (const CPoint control : {kKnob, kFootswitch, kSyncMenu, kPresetMenu}) {
            // Pairs audioMasterUpdateDisplay with the preset menu alone and the other three calls
            // with the other three controls, which leaves 3 * 3 + 1 = 10 cases.
            if ((control == kPresetMenu) != (fatal == audioMasterUpdateDisplay)) continue;
            const Mouse mouse = open();
            host->onNotification = [this, fatal, closing = false](int opcode, int, float) mutable {
                // Closing may itself send the fatal call again, for instance to end a gesture; the
                // flag keeps host.reset() from being entered a second time.
                if (opcode == fatal && !std::exchange(closing, true)) host.reset();
            };
            const bool choosing = (control == kSyncMenu && fatal != audioMasterBeginEdit) || control == kPresetMenu;
            if (choosing) {
                mouse.choose(control, 2);
            } else {
                mouse.drag(control, {0, 20});
            }
            // An empty host also proves that the fatal call came, since nothing else in the loop
            // closes it.
            EXPECT_FALSE(host);
            EXPECT_FALSE(IsWindow(mouse.window));
        }
    }
}

TEST_F(Doomed, TheHostMayUnloadTheDllUnderAnOpenMenu) {
    EXPECT_TRUE(open().openMenu(kSyncMenu, [&](HWND, HMENU) {
        host.reset();
        library.reset();
    }));
    EXPECT_FALSE(anyTimerRuns());
}
}  // namespace
