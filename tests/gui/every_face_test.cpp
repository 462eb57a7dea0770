// What holds for all 36 faces, through their DLLs.

#include <set>

#include "tests/support/face_rig.h"

using namespace VSTGUI;

namespace {
struct EveryFace : PedalTest {
    /// Works a control through its whole range, and returns every value that the host read on the way.
    std::set<float> sweep(int position) {
        // The set keeps its values sorted and without repeats, so the first is the lowest value
        // seen, the last the highest, and the size tells how many different ones there were.
        std::set<float> values;
        const auto read = [&] { values.insert(rig.host.get(position)); };
        const auto control = rig.twin->controls.find(position);
        if (const auto menu = std::dynamic_pointer_cast<CQRVOptionMenu>(control)) {
            for (int index = 0; index < menu->getNbEntries(); ++index) {
                // A separator takes up an index in the menu but stands for no value, so it must
                // not count as an entry.
                if (menu->getEntry(index)->flags & CMenuItem::kSeparator) continue;
                rig.choose(position, index);
                // The number of values read so far is the number that this entry must have: with a
                // maxValue of 4, the third entry finds two values in the set and must yield 2 / 4
                // = 0.5.
                EXPECT_FLOAT_EQ(rig.host.get(position),
                                values.size() / rig.twinDsp->findParameter(position)->info.maxValue);
                read();
            }
        } else if (std::dynamic_pointer_cast<COnOffButton>(control)) {
            for (int click = 0; click < 2; ++click) {
                rig.click(position);
                read();
            }
        } else {
            // A list is read at 43 points, 5 pixels apart, so that its entries are not passed
            // over; for other parameters the four points -105, -35, 35 and 105 are enough to find
            // both ends.
            const int stride = rig.twinDsp->findParameter(position)->info.kind == kParamList ? 5 : 70;
            rig.mouse.press(rig.at(position));
            for (int step = -105; step <= 105; step += stride) {
                rig.mouse.move(rig.at(position) + CPoint{step, -step});
                read();
            }
            rig.mouse.release({});
        }
        return values;
    }

    FaceRig rig{GetParam().modelCode};
};
INSTANTIATE_FOR_EVERY_PEDAL(EveryFace);

TEST_P(EveryFace, TheMouseReachesBothEndsOfEveryParameterAndEveryEntryOfAList) {
    for (int position = 1; const CParameter& parameter : rig.twinDsp->getParameters()) {
        SCOPED_TRACE(parameter.getName());
        if (!rig.twin->controls.find(position)) {
            EXPECT_EQ(GetParam().modelCode, "K03");
            continue;
        }
        // Written back after the sweep, so that the next parameter is swept with this one where it
        // started.
        const float before = rig.host.get(position);
        rig.heard.clear();
        const std::set<float> values = sweep(position);
        EXPECT_NEAR(*values.begin(), 0, 0.001);
        EXPECT_EQ(*values.rbegin(), 1);
        for (int entry = 0; parameter.info.kind == kParamList && entry <= parameter.info.maxValue; ++entry) {
            const auto selects = [&](float value) { return std::lround(value * parameter.info.maxValue) == entry; };
            EXPECT_TRUE(std::ranges::any_of(values, selects)) << entry;
        }

        // Spells the notifications as ( for begin, ) for end and a for automate, with a run of a
        // written once. A long drag becomes (a) and three menu choices (a)(a)(a); both reduce to
        // nothing, while a begin without its end, or a value sent outside a gesture, leaves a
        // rest.
        std::string gestures;
        for (const auto& [opcode, index] : rig.heard) {
            EXPECT_EQ(index, position);
            const char mark = opcode == audioMasterBeginEdit ? '(' : opcode == audioMasterEndEdit ? ')' : 'a';
            if (mark != 'a' || !gestures.ends_with('a')) gestures += mark;
        }
        while (gestures.starts_with("(a)")) gestures.erase(0, 3);
        EXPECT_EQ(gestures, "");
        rig.host.set(position++, before);
    }
    EXPECT_EQ(rig.clippedTexts(), std::vector<std::string>());
}

TEST_P(EveryFace, OpensWithItsPicturesAndNamesEachProgramAndPreset) {
    EXPECT_EQ(rig.text(), "Welcome to Quorvane " + std::string(GetParam().modelCode) + "!");
    EXPECT_TRUE(rig.lampIs(kLampOn));
    EXPECT_TRUE(rig.shows(kTagOnOff, kBitmapFootswitch));

    const auto presets = rig.twinDsp->getPresets();
    for (int program = 0; program < std::ssize(presets); ++program) {
        rig.host.dispatch(effSetProgram, 0, program);
        // Presets with equal values cannot be told apart by them, so the name expected is that of
        // the first one that has these values.
        const auto twin = std::ranges::find(presets, presets[program].values, &CPreset::values);
        EXPECT_EQ(rig.text(), "Preset: " + twin->name);
        EXPECT_FALSE(rig.shows(kTagPresetModified, kBitmapPresetModified)) << twin->name;
    }
    rig.choose(kTagPresetMenu, 0);
    EXPECT_FALSE(rig.shows(kTagPresetModified, kBitmapPresetModified));
    EXPECT_EQ(rig.clippedTexts(), std::vector<std::string>());
}

TEST_P(EveryFace, ItsDllCarriesThePicturesThatItNeedsAndNoOtherBackground) {
    // Pictures are looked up in the pedal's own DLL until the reset to nullptr below, so the ids,
    // the bitmaps and the face must all be obtained in between.
    setModuleInstance(GetModuleHandleA((std::string(GetParam().deliverable) + ".dll").c_str()));
    const std::vector<int> carried = CBitmap::resourceIds();
    CQRVStompBoxGUIContainer own;
    own.loadBitmaps();
    const auto face = createFace({*rig.twinDsp, nullptr, own, GetParam().pedalId, ControlClasses::kPlain});
    setModuleInstance(nullptr);

    EXPECT_EQ(std::ranges::count_if(carried, [](int id) { return id > kBitmapBackgrounds; }), 2);
    EXPECT_EQ(face->background->bounds(), kFaceRect);
    // Draws on a fresh context and copies the whole face, so that a stray pixel outside the
    // control counts as a difference too.
    const auto drawn = [](const CControl& control) {
        CDrawContext context(kFaceRect.width(), kFaceRect.height());
        control.draw(context);
        std::vector<Pixel> pixels;
        for (int y = 0; y < kFaceRect.bottom; ++y) {
            for (int x = 0; x < kFaceRect.right; ++x) pixels.push_back(context.pixel({x, y}));
        }
        return pixels;
    };
    for (const auto& [tag, control] : face->controls) {
        const auto complete = rig.twin->controls.find(tag);
        for (CControl* either : {control.get(), complete.get()}) {
            either->setValue(0.6f);
            either->prepareDraw();
        }
        EXPECT_TRUE(drawn(*control) == drawn(*complete)) << tag;
    }
}
}  // namespace
