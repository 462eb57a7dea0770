#pragma once

#include <map>

#include "platform/toolkit/bitmap.h"

/// The resource ids of the pictures. Where a control has two, the second has the next id unless it is named here.
enum BitmapId {
    kBitmapFootswitch = 100,
    kBitmapPresetMenu = 103,
    kBitmapOptionsMenu = 105,
    kBitmapPresetModified = 107,
    kBitmapTapButton = 108,
    kBitmapRaiseButton = 109,
    kBitmapLowerButton = 110,
    kBitmapSyncMenu = 111,
    kBitmapPresetFileMenu = 113,
    kBitmapLearnButton = 115,
    kBitmapOversamplingButton = 116,
    kBitmapSpeakerMenu = 117,
    kBitmapHiddenButton1 = 119,
    kBitmapHiddenButton2 = 120,
    kBitmapLamp = 200,
    kBitmapAmpLamp = 201,
    kBitmapLevelMeter = 202,
    kBitmapCentreLed = 204,
    kBitmapDeviationMeter = 206,
    kBitmapInTuneLamp = 208,
    kBitmapFlatLamp = 210,
    kBitmapSharpLamp = 212,
    kBitmapSmallKnob = 300,
    kBitmapBigKnob = 301,
    kBitmapSmallKnobHandle = 302,
    kBitmapBigKnobHandle = 303,
    kBitmapWaveShapeKnob = 320,
    kBitmapReverbModeKnob = 321,
    kBitmapFilterTypeKnob = 322,
    kBitmapTwoWaySwitch = 400,
    kBitmapTwoWayVerticalSwitch = 401,
    kBitmapThreeWaySwitch = 402,
    kBitmapFourWaySwitch = 403,
    kBitmapFiveWaySwitch = 404,
    kBitmapFourWayVerticalSwitch = 405,
    kBitmapVerticalSlider = 450,
    kBitmapHorizontalSlider = 452,
    kBitmapBackgrounds = 500,
    kBitmapAbout = 900,
};

constexpr int backgroundId(int pedalId) { return kBitmapBackgrounds + pedalId / 5; }

/// Decoded pictures by resource id.
class CQRVGUIContainerInterface {
public:
    virtual ~CQRVGUIContainerInterface() = default;

    /// Null when there is none.
    VSTGUI::SharedBitmap getBitmap(int id) const;
    /// Replaces the picture of that id. False, and then there is none, when the resource cannot be loaded.
    bool loadBitmap(int id);
    virtual void loadBitmaps() = 0;

private:
    std::map<int, VSTGUI::SharedBitmap> bitmaps;
};

/// The pictures that all faces of a deliverable share: those of the controls. The large ones wait until shown.
class CQRVStompBoxGUIContainer final : public CQRVGUIContainerInterface {
public:
    /// The deliverable's one store, which lives for as long as any editor holds it. Any thread.
    static std::shared_ptr<const CQRVStompBoxGUIContainer> share();

    void loadBitmaps() override;
};
