/*
 * Reads and writes whole-number and text settings through one owned QSettings, addressing each
 * value as "section/key". The public constructor uses the per-user store with the title as both
 * organization and application name. InFile uses one INI file instead. Both hand their QSettings
 * to the private constructor, which takes ownership.
 */
#include "platform/settings_store.h"

namespace krv {

SettingsStore::SettingsStore(const QString& applicationTitle)
    : settings_(
          std::make_unique<QSettings>(QSettings::UserScope, applicationTitle, applicationTitle)) {}

SettingsStore::SettingsStore(std::unique_ptr<QSettings> settings)
    : settings_(std::move(settings)) {}

SettingsStore SettingsStore::InFile(const QString& iniFile) {
    return SettingsStore(std::make_unique<QSettings>(iniFile, QSettings::IniFormat));
}

int SettingsStore::GetSetting(const QString& section, const QString& key, int defaultValue) const {
    // A key that was never saved gives an invalid QVariant, so the default comes back.
    const QVariant value = settings_->value(section + '/' + key);
    if (!value.isValid())
        return defaultValue;
    bool ok = false;
    // Parsed from text so that hand-edited values read too: " 42 " gives 42, while "4.5" or "abc"
    // fail to parse and give the default.
    const int number = value.toString().trimmed().toInt(&ok);
    return ok ? number : defaultValue;
}

void SettingsStore::SaveSetting(const QString& section, const QString& key, int value) {
    settings_->setValue(section + '/' + key, value);
}

QString SettingsStore::GetText(const QString& section, const QString& key) const {
    return settings_->value(section + '/' + key).toString();
}

void SettingsStore::SaveText(const QString& section, const QString& key, const QString& value) {
    settings_->setValue(section + '/' + key, value);
}

void SettingsStore::Sync() {
    settings_->sync();
}

} // namespace krv
