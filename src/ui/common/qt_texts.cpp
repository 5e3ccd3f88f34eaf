/*
 * Swaps Qt's own translation in and out as the program's language changes. At most one installed
 * translator is kept, in a function-level static.
 */
#include "ui/common/qt_texts.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <memory>

namespace krv {

void FollowLanguageInQtTexts(std::int16_t LanguageIndex) {
    static std::unique_ptr<QTranslator> chinese;
    // Any earlier translator is removed first, so a repeated call with index 2 replaces the
    // translator instead of stacking another.
    if (chinese) {
        QCoreApplication::removeTranslator(chinese.get());
        chinese.reset();
    }
    if (LanguageIndex != 2)
        return;
    auto translator = std::make_unique<QTranslator>();
    // If loading or installing fails, the new translator is destroyed and chinese stays null, so
    // the next call has nothing to remove.
    if (translator->load("qtbase_zh_CN", QLibraryInfo::path(QLibraryInfo::TranslationsPath)) &&
        QCoreApplication::installTranslator(translator.get()))
        chinese = std::move(translator);
}

} // namespace krv
