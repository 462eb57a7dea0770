#pragma once

/// Something that has happened to the pedal, and that its face should show.
struct EditorChange {
    enum Kind {
        kParameter,  ///< The On-Off switch or the parameter at `position` was set to `value`.
        kStatus,     ///< The pedal may have a notice about the parameter at `position`.
        kPreset,     ///< A preset was applied.
        kProgram,    ///< The host has set every parameter, perhaps to the values of a factory preset.
    };

    Kind kind = kParameter;
    int position = 0;
    float value = 0;
};

/// What an adapter may ask of its editor from any thread and at any time, whether the editor is open or not.
class CQRVEditorInterface {
public:
    /// Leaves the change for the editor's next idle tick. Never blocks or allocates.
    virtual void post(const EditorChange& change) = 0;
    /// Shows the change at once on the thread of an open editor's window, and posts it anywhere else.
    virtual void show(const EditorChange& change) = 0;

protected:
    ~CQRVEditorInterface() = default;
};
