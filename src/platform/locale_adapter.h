#pragma once

#include "app/startup.h"

#include <QLocale>

#include <optional>
#include <string>

namespace krv {

// The number format of this process: the C library's numeric locale (printf, strtod, streams)
// and Qt's default locale (widgets, validators, QString::number's locale-aware forms). Only this
// process changes, never the user's own setting, so nothing has to be announced to other programs
// and a crash leaves the user's format as it was.
class LocaleAdapter : public LocaleAccess {
public:
    // The current separator; one that is not a single ASCII character is reported as ',', since
    // start-up only asks whether it is the point.
    char DecimalSeparator() const override;
    // '.' switches both locales to the C locale's number format, remembering the user's; any
    // other separator gives the user's remembered locales back.
    void SetDecimalSeparator(char separator) override;
    // The system's locale name, e.g. "zh_CN".
    std::string SystemLocaleName() const override;

private:
    struct UserLocales {
        std::string numeric;
        QLocale qtDefault;
    };
    std::optional<UserLocales> user_;
};

} // namespace krv
