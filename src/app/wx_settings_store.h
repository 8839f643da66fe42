#pragma once

#include <memory>
#include <string>

#include "core/settings_store.h"

class wxFileConfig;

namespace morvik {

// The settings store on a wxFileConfig file: ${XDG_CONFIG_HOME:-~/.config}/MorvikAppDemo.conf.
//
// Every write replaces the file durably (see durable_file.h) and keeps the file it replaced as
// "MorvikAppDemo.conf.bak". A file that is missing, empty or damaged at the start is read
// together with that last good copy, so no single crash or power cut loses what was saved.
class WxSettingsStore final : public SettingsStore {
public:
    // Opens (or prepares) the store at its usual place, creating the folder.
    WxSettingsStore();
    // Opens the store in the given file (tests).
    explicit WxSettingsStore(const std::string& file);
    ~WxSettingsStore() override;

    static std::string defaultFile();
    const std::string& file() const { return path; }
    std::string backupFile() const { return path + ".bak"; }
    // When the file could not be read cleanly: where its damaged text was kept (beside it, with
    // ".damaged" added) before a clean file with every entry that could be read replaced it.
    // Empty when the file was sound or missing.
    const std::string& damagedCopy() const { return damaged; }
    // When entries the file lacked (it was missing, empty or damaged) were taken from the last
    // good copy: that copy's name. Empty otherwise.
    const std::string& restoredFrom() const { return restored; }

    bool has(const std::string& key) const override;
    long readLong(const std::string& key, long fallback) const override;
    bool readBool(const std::string& key, bool fallback) const override;
    bool readString(const std::string& key, std::string& text) const override;
    void writeLong(const std::string& key, long value) override;
    void writeBool(const std::string& key, bool value) override;
    void writeString(const std::string& key, const std::string& value) override;
    bool flush() override;
    std::string location() const override { return path; }

private:
    void open();

    std::string path;
    std::string damaged;
    std::string restored;
    std::unique_ptr<wxFileConfig> config;
    // The file's text as it is on disk now, and whether that file is a good one (read whole
    // or written by this store): only a good file is ever kept as the last good copy.
    std::string onDisk;
    bool fileGood = false;
    // A damaged file whose text could not be kept aside is never written over.
    bool keepAsItIs = false;
};

} // namespace morvik
