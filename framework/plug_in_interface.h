#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/dsp_alg_interface.h"
#include "framework/preset_file.h"

/// What a host adapter offers the editor, in positions whatever the host's own numbering. Owns the pedal.
/// The editor calls it on the window thread.
class CQRVPlugInInterface {
public:
    virtual ~CQRVPlugInInterface() = default;

    /// The normalised value as the host sees it.
    virtual float getParameter(int position) = 0;
    /// Applies a preset, passes its values to the host and refreshes the editor.
    virtual void selectPreset(int index) = 0;
    /// Asks the host to read the parameters' texts again.
    virtual void updateDisplay() = 0;
    /// A change made by the user: it reaches the pedal, and the host records it as automation.
    virtual void setParameterAutomated(int position, float normalized) = 0;

    CQRVDSPAlgInterface* findAlg(int id) const { return id == pedalId ? dsp.get() : nullptr; }

    /// The real value of every parameter, in a preset's order.
    std::vector<float> getCurrentValues() const {
        std::vector<float> values;
        for (const CParameter& parameter : dsp->getParameters()) values.push_back(parameter.value());
        return values;
    }

    /// The preset file in the user's documents folder, whose sub-folders it creates; empty when there is no such
    /// folder.
    static std::string getPresetFilePath();
    /// Opens the help that the installer left, or else the maker's tutorials.
    static void openHelp();

    const int pedalId;
    const std::unique_ptr<CQRVDSPAlgInterface> dsp;

protected:
    CQRVPlugInInterface(int id, std::unique_ptr<CQRVDSPAlgInterface> pedal, const std::string& presetFilePath)
        : pedalId(id), dsp(std::move(pedal)) {
        presetFile.open(presetFilePath);
    }

    CPresetFile presetFile;
};
