/*
 * Switches the process's decimal separator by setting the C numeric locale and Qt's default locale
 * together. The user's pair is saved on the first switch to '.' and restored on a switch back.
 */
#include "platform/locale_adapter.h"

#include <clocale>

namespace krv {

char LocaleAdapter::DecimalSeparator() const {
    const QString point = QLocale().decimalPoint();
    if (point.size() == 1 && point.front().unicode() < 0x80)
        return static_cast<char>(point.front().unicode());
    return ',';
}

void LocaleAdapter::SetDecimalSeparator(char separator) {
    if (separator == '.') {
        if (!user_) {
            const char* numeric = std::setlocale(LC_NUMERIC, nullptr);
            // Saved only once, so a second '.' call cannot overwrite it with the C locale.
            user_ = UserLocales{numeric ? numeric : "C", QLocale()};
        }
        std::setlocale(LC_NUMERIC, "C");
        QLocale::setDefault(QLocale::c());
        return;
    }
    // With nothing saved, such as before any '.' call, nothing changes.
    if (user_) {
        std::setlocale(LC_NUMERIC, user_->numeric.c_str());
        QLocale::setDefault(user_->qtDefault);
        user_.reset();
    }
}

std::string LocaleAdapter::SystemLocaleName() const {
    return QLocale::system().name().toStdString();
}

} // namespace krv
