// The dialogs that ask for one thing (port, language, radio password) share one layout: the
// caption right-aligned 50 twips left of its field, OK and Cancel below, in both languages.

#include "app/language_choice.h"
#include "frm_dialog_checks.h"
#include "support/ui_fixture.h"
#include "ui/common/twips.h"
#include "ui/main/frm_com_set.h"
#include "ui/main/frm_language.h"
#include "ui/main/frm_pass_word.h"

#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>

// Runs the port, language and password dialogs through one Check, in English and in Chinese. Check
// selects the language in the shared AppState before calling the factory, so each dialog is built
// with that language's shipped texts. It then shows the dialog and waits until it is exposed, so
// sizes and positions are real, before checking the title, the captions through CheckCaptions with
// a 50-twip gap converted on that dialog, and both buttons. A screenshot is saved per language
// under the given name with an "en" or "zh" suffix.
class OneFieldDialogsTest : public QObject {
    Q_OBJECT

    krv::AppState app_;
    // The shipped program folder supplies real language files, so text lengths match what users
    // see.
    krv::ProgramPaths paths_ = krv::test::ShippedProgramFolder();
    // The port dialog writes its settings file here, so the test never touches a real settings
    // file.
    QTemporaryDir folder_;

    using Make = std::function<std::unique_ptr<QDialog>()>;

    void Check(const Make& make, const QString& name) {
        for (const auto& [language, suffix] : {std::pair{1, "en"}, {2, "zh"}}) {
            krv::SelectLanguage(app_, paths_, static_cast<std::int16_t>(language));
            const std::unique_ptr<QDialog> dialog = make();
            dialog->show();
            QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
            QVERIFY(!dialog->windowTitle().isEmpty());
            krv::test::CheckCaptions(*dialog, krv::TwipsToPixelsX(*dialog, 50));
            for (const char* button : {"CommandOK", "CommandCancel"}) {
                const auto* shown = dialog->findChild<QPushButton*>(button);
                QVERIFY2(shown && !shown->text().isEmpty(), button);
                // A button narrower than its size hint would clip its text in one of the
                // languages.
                QVERIFY(shown->width() >= shown->sizeHint().width());
            }
            krv::test::SaveScreenshot(*dialog, name + "_" + suffix);
        }
    }

private slots:
    void portDialog() {
        Check(
            [this] {
                // The enumerator returns one fixed device, so the dialog's contents do not depend
                // on the host's serial ports.
                return std::make_unique<krv::FrmComSet>(
                    app_, folder_.filePath("mysetup.ini").toStdString(), [] {
                        return std::vector<krv::SerialDeviceInfo>{
                            {"/dev/ttyUSB0", "CP2102 USB to UART Bridge Controller (10c4:ea60)"}};
                    });
            },
            "port");
    }

    void languageDialog() {
        Check([this] { return std::make_unique<krv::FrmLanguage>(app_, paths_); }, "language");
    }

    void passwordDialog() {
        Check([this] { return std::make_unique<krv::FrmPassWord>(app_, "12"); }, "password");
    }
};

QTEST_MAIN(OneFieldDialogsTest)
#include "one_field_dialogs_test.moc"
