// The splash window and the About window.

#include "app/language_choice.h"
#include "support/ui_fixture.h"
#include "ui/main/frm_about.h"
#include "ui/main/frm_splash.h"

#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSysInfo>
#include <QTest>
#include <QTimer>

// Each test function gets its own fixture from init.
class SplashAboutTest : public QObject {
    Q_OBJECT

    std::unique_ptr<krv::test::UiFixture> fixture_;

    // A small plain non-null picture, so the splash has something to show.
    static QPixmap Picture() {
        QPixmap picture(120, 80);
        picture.fill(Qt::darkBlue);
        return picture;
    }

private slots:
    // QtTest runs init before every test function, so each one starts with a new fixture.
    void init() { fixture_ = std::make_unique<krv::test::UiFixture>(); }

    // The timer is already running once the splash is constructed, single-shot at 2000 ms.
    void splashStaysForTwoSeconds() {
        krv::frmSplash splash(Picture());
        const auto* timer = splash.findChild<QTimer*>("splashTimer");
        QVERIFY(timer->isActive());
        QVERIFY(timer->isSingleShot());
        QCOMPARE(timer->interval(), 2000);
    }

    // Calling Finish as the expiring timer would must not emit Finished a second time after the
    // click.
    void clickClosesTheSplashOnce() {
        krv::frmSplash splash(Picture());
        QSignalSpy finished(&splash, &krv::frmSplash::Finished);
        splash.show();
        QTest::mouseClick(&splash, Qt::LeftButton);
        QCOMPARE(finished.count(), 1);
        QVERIFY(!splash.isVisible());
        splash.Finish(); // the timer running out afterwards
        QCOMPARE(finished.count(), 1);
    }

    // With a null picture, Finished arrives with no click. QTRY_COMPARE lets the event loop run
    // until it does or the wait times out.
    void missingPictureGoesStraightOn() {
        krv::frmSplash splash{QPixmap()};
        QSignalSpy finished(&splash, &krv::frmSplash::Finished);
        splash.show();
        QTRY_COMPARE(finished.count(), 1);
    }

    // Each of languages 1 and 2 ships a splash picture that loads and is at least 300 by 200.
    void shippedPicturesLoad() {
        const krv::ProgramPaths shipped = krv::test::ShippedProgramFolder();
        for (const std::int16_t language : {1, 2}) {
            const QPixmap picture(QString::fromStdString(shipped.SplashPicture(language).string()));
            QVERIFY(!picture.isNull());
            QVERIFY(picture.width() >= 300 && picture.height() >= 200);
        }
    }

    // The version must be three dot-separated numbers. Each label is checked against the fixture's
    // text for both languages.
    void aboutShowsTitleVersionAndTexts() {
        QVERIFY(QRegularExpression(R"(^\d+\.\d+\.\d+$)").match(krv::ProgramVersion()).hasMatch());
        for (const std::int16_t language : {1, 2}) {
            fixture_->Select(language);
            krv::frmAbout about(fixture_->app);
            QCOMPARE(about.findChild<QLabel*>("lblTitle")->text(), QString("KRV660"));
            QCOMPARE(about.findChild<QLabel*>("lblVersion")->text(),
                     fixture_->Text(2200) + " " + krv::ProgramVersion());
            QCOMPARE(about.findChild<QLabel*>("lblDisclaimer")->text(), fixture_->Text(2100));
            QCOMPARE(about.findChild<QLabel*>("lblDescription")->text(), fixture_->Text(2101));
            QCOMPARE(about.findChild<QPushButton*>("cmdOK")->text(), fixture_->Text(101));
            QCOMPARE(about.windowTitle(), fixture_->Text(1052));
        }
    }

    // No system information tool here: the window names the Qt and system versions itself, in
    // the interface language, and has no button that could only say so.
    void aboutNamesTheQtAndSystemVersions() {
        const krv::ProgramPaths shipped = krv::test::ShippedProgramFolder();
        for (const std::int16_t language : {1, 2}) {
            // Uses a fresh state with the shipped language files rather than the fixture.
            krv::AppState app;
            krv::SelectLanguage(app, shipped, language);
            krv::frmAbout about(app);
            const QString system = about.findChild<QLabel*>("lblSystem")->text();
            QVERIFY2(system.contains(qVersion()) && system.contains(QSysInfo::prettyProductName()),
                     qPrintable(system));
            QVERIFY(!system.contains('%'));
            // Only the OK button exists, and the title has no '&' marker or trailing "...".
            QCOMPARE(about.findChildren<QPushButton*>().size(), 1);
            QVERIFY(!about.windowTitle().contains('&'));
            QVERIFY(!about.windowTitle().endsWith("..."));
        }
    }

    // Clicking OK on the shown window accepts it and hides it.
    void aboutButtons() {
        krv::frmAbout about(fixture_->app);
        about.show();
        about.findChild<QPushButton*>("cmdOK")->click();
        QCOMPARE(about.result(), int(QDialog::Accepted));
        QVERIFY(!about.isVisible());
    }
};

QTEST_MAIN(SplashAboutTest)
#include "splash_about_test.moc"
