#pragma once

#include <memory>
#include <string>

class CQRVDSPAlgInterface;
class TiXmlDocument;

/// The XML property list that holds the user presets of all pedals. It is created empty and after that only read.
class CPresetFile {
public:
    enum OpenResult { kFailed = -1, kLoaded = 0, kCreated = 1 };

    CPresetFile();
    ~CPresetFile();

    /// A file that is there but cannot be read, or is not a sane property list, is left as it is and holds no presets.
    OpenResult open(const std::string& path);
    /// Writes an empty property list, unless the file exists.
    bool createDocument(const std::string& path, float version);
    void close();

    /// Appends the presets stored for this pedal to it, in the order of the file.
    void loadUserPresets(CQRVDSPAlgInterface& dsp) const;

private:
    std::unique_ptr<TiXmlDocument> document;
};
