#pragma once

#include <QSettings>
#include <QString>

#include <memory>

namespace krv {

// The per-user application settings store (the main window's geometry, the last data folder),
// kept by QSettings under the application's title. A number that is missing or not a whole
// number reads as the default.
class SettingsStore {
public:
    // The user's own store for the application `applicationTitle`.
    explicit SettingsStore(const QString& applicationTitle);
    // A store kept in one INI file, for a portable setup and for tests.
    static SettingsStore InFile(const QString& iniFile);

    int GetSetting(const QString& section, const QString& key, int defaultValue) const;
    void SaveSetting(const QString& section, const QString& key, int value);
    // A text value; missing reads as empty.
    QString GetText(const QString& section, const QString& key) const;
    void SaveText(const QString& section, const QString& key, const QString& value);
    // Writes pending changes to permanent storage.
    void Sync();

private:
    explicit SettingsStore(std::unique_ptr<QSettings> settings);

    std::unique_ptr<QSettings> settings_;
};

} // namespace krv
