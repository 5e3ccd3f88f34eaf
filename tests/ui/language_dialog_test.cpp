// The language dialog, alone and opened from the main window's Settings menu.

#include "support/ui_fixture.h"
#include "ui/main/frm_language.h"
#include "ui/main/frm_main.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

// Tests the language chooser on its own and as opened from the main window, with a fresh UiFixture
// per test so a language picked in one test never leaks into the next. A data-driven test builds
// the dialog under each language and checks its captions, its two list entries and which entry is
// preselected. A second test shows that Cancel leaves the application's language index, file and
// loaded texts untouched, while OK switches all three at once. The last test arms AnswerNextModal
// before triggering the menu entry, because the dialog runs modally and the trigger does not
// return until the callback has answered it.
class LanguageDialogTest : public QObject {
    Q_OBJECT

    std::unique_ptr<krv::test::UiFixture> fixture_;

private slots:
    // QtTest calls init before every test function and every data row, so each row starts from the
    // fixture's default language.
    void init() { fixture_ = std::make_unique<krv::test::UiFixture>(); }

    // Rows hold the 1-based language index that the fixture selects; the dialog's combo is
    // expected to sit one lower, so Chinese (2) preselects index 1.
    void loadsTheCurrentLanguage_data() {
        QTest::addColumn<int>("language");
        QTest::newRow("English") << 1;
        QTest::newRow("Chinese") << 2;
    }
    void loadsTheCurrentLanguage() {
        QFETCH(int, language);
        // The language must be selected before the dialog is built, because the dialog reads its
        // captions and current entry when it is constructed.
        fixture_->Select(static_cast<std::int16_t>(language));
        krv::FrmLanguage dialog(fixture_->app, *fixture_->paths);
        // Comparing against fixture texts rather than literals lets the same assertions hold for
        // both rows.
        QCOMPARE(dialog.windowTitle(), fixture_->Text(1503));
        QCOMPARE(dialog.findChild<QLabel*>("Label1")->text(), fixture_->Text(1503));
        QCOMPARE(dialog.findChild<QPushButton*>("CommandOK")->text(), fixture_->Text(101));
        QCOMPARE(dialog.findChild<QPushButton*>("CommandCancel")->text(), fixture_->Text(102));
        const auto* list = dialog.findChild<QComboBox*>("Combo1");
        QCOMPARE(list->count(), 2);
        QCOMPARE(list->itemText(0), fixture_->Text(1501));
        QCOMPARE(list->itemText(1), fixture_->Text(1502));
        // For the English row language is 1, so the combo must show index 0.
        QCOMPARE(list->currentIndex(), language - 1);
    }

    // Without data rows this test starts in the fixture's default language, which the following
    // checks show to be index 1 with texts such as "E1001".
    void okSelectsTheLanguageAndCancelKeepsIt() {
        {
            krv::FrmLanguage dialog(fixture_->app, *fixture_->paths);
            dialog.findChild<QComboBox*>("Combo1")->setCurrentIndex(1);
            // The inner scope destroys the rejected dialog before the second dialog is made, so
            // the checks that follow see only what rejecting left behind.
            dialog.reject();
        }
        // Choosing the second entry and then cancelling must change neither the index nor the
        // loaded texts.
        QCOMPARE(fixture_->app.LanguageIndex, std::int16_t{1});
        QCOMPARE(fixture_->app.texts.GetLanguageText(1001), std::string("E1001"));

        krv::FrmLanguage dialog(fixture_->app, *fixture_->paths);
        dialog.findChild<QComboBox*>("Combo1")->setCurrentIndex(1);
        // A real click on OK, rather than calling accept, also checks that the button is wired to
        // accept.
        QTest::mouseClick(dialog.findChild<QPushButton*>("CommandOK"), Qt::LeftButton);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        // Entry 1 in the combo maps to language 2, and the texts are reloaded at once, so "1001"
        // now reads with the Chinese marker.
        QCOMPARE(fixture_->app.LanguageIndex, std::int16_t{2});
        QCOMPARE(fixture_->app.LanguageFile, std::string("language/chinese.ini"));
        QCOMPARE(QString::fromStdString(fixture_->app.texts.GetLanguageText(1001)),
                 QString("中1001"));
    }

    // Settings > Language, choose Chinese, OK: the main window is translated at once.
    void mainWindowReloadsAfterTheDialog() {
        krv::frmMain window(fixture_->app, *fixture_->paths, *fixture_->settings);
        auto* entry = window.menuBar()->findChild<QAction*>("MnuSetLanguage");
        QCOMPARE(entry->text(), QString("E1032"));
        bool answered = false;
        // The callback runs on the modal dialog once it is shown; it must be registered first,
        // because triggering the entry blocks until the dialog is closed.
        krv::test::AnswerNextModal([&answered](QWidget& modal) {
            QCOMPARE(modal.objectName(), QString("FrmLanguage"));
            modal.findChild<QComboBox*>("Combo1")->setCurrentIndex(1);
            modal.findChild<QPushButton*>("CommandOK")->click();
            answered = true;
        });
        entry->trigger();
        // Without this flag a dialog that never opened would still let the later text checks fail
        // for a misleading reason.
        QVERIFY(answered);
        QCOMPARE(entry->text(), QString("中1032"));
        // The file part of the caption is retranslated too, so the title is rebuilt as well as the
        // menus.
        QVERIFY(window.windowTitle().endsWith("[中2012:new.dat][*]"));
    }
};

QTEST_MAIN(LanguageDialogTest)
#include "language_dialog_test.moc"
