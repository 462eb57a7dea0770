#pragma once

#include "platform/vst/abi.h"

/// A plug-in's window, as the host drives it from its window thread.
class AEffEditor {
public:
    virtual ~AEffEditor() = default;

    /// Points `rect` at the editor's own rectangle.
    virtual bool getRect(ERect** rect) = 0;
    virtual bool open(void* parentWindow) = 0;
    virtual void close() = 0;
    virtual void idle() = 0;
    /// 0 circular, 1 relative circular, 2 linear.
    virtual bool setKnobMode(int mode) = 0;
};
