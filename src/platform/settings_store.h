#pragma once

#include <QSettings>
#include <QString>

#include <memory>

namespace krv {

// The per-user application settings store (the main window's geometry), kept by QSettings under
// the application's title. A value that is missing or not a whole number reads as the default.
class SettingsStore {
public:
    // The user's own store for the application `applicationTitle`.
    explicit SettingsStore(const QString& applicationTitle);
    // A store kept in one INI file, for a portable setup and for tests.
    static SettingsStore InFile(const QString& iniFile);

    int GetSetting(const QString& section, const QString& key, int defaultValue) const;
    void SaveSetting(const QString& section, const QString& key, int value);
    // Writes pending changes to permanent storage.
    void Sync();

private:
    explicit SettingsStore(std::unique_ptr<QSettings> settings);

    std::unique_ptr<QSettings> settings_;
};

} // namespace krv
