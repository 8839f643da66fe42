#pragma once

#include <memory>
#include <string>

#include "core/settings_store.h"

class wxFileConfig;

namespace morvik {

// The settings store on a wxFileConfig file: ${XDG_CONFIG_HOME:-~/.config}/MorvikAppDemo.conf.
class WxSettingsStore final : public SettingsStore {
public:
    // Opens (or prepares) the store at its usual place, creating the folder.
    WxSettingsStore();
    // Opens the store in the given file (tests).
    explicit WxSettingsStore(const std::string& file);
    ~WxSettingsStore() override;

    static std::string defaultFile();
    const std::string& file() const { return path; }
    // When the file could not be read cleanly: where its damaged text was kept (beside it, with
    // ".damaged" added) before a clean file with every entry that could be read replaced it.
    // Empty when the file was sound.
    const std::string& damagedCopy() const { return damaged; }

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
    void replaceDamagedFile();

    std::string path;
    std::string damaged;
    std::unique_ptr<wxFileConfig> config;
};

} // namespace morvik
