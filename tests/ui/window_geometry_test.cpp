// The main window's place and size in the per-user settings store, kept in twips.

#include "support/ui_fixture.h"
#include "ui/common/twips.h"
#include "ui/main/frm_main.h"
#include "ui/main/window_geometry.h"

#include <QScreen>
#include <QSettings>
#include <QTest>

class WindowGeometryTest : public QObject {
    Q_OBJECT

    std::unique_ptr<krv::test::UiFixture> fixture_;

    int Stored(const char* key) const {
        return fixture_->settings->GetSetting("Settings", key, -1);
    }

private slots:
    void init() { fixture_ = std::make_unique<krv::test::UiFixture>(); }

    void twipsFollowTheScreenResolution() {
        QWidget widget;
        QCOMPARE(krv::TwipsToPixelsX(widget, 1440), widget.logicalDpiX());
        QCOMPARE(krv::TwipsToPixelsY(widget, 720), widget.logicalDpiY() / 2);
        QCOMPARE(krv::PixelsToTwipsX(widget, widget.logicalDpiX() * 2), 2880);
    }

    void firstStartFillsTheScreenFromTheTopLeft() {
        krv::frmMain window(fixture_->app, *fixture_->paths, *fixture_->settings);
        const QRect screen = window.screen()->availableGeometry();
        QCOMPARE(window.pos(), screen.topLeft());
        QCOMPARE(window.size(), screen.size());
    }

    void closingStoresAndTheNextStartRestores() {
        const QRect placed(40, 30, 700, 500);
        {
            krv::frmMain window(fixture_->app, *fixture_->paths, *fixture_->settings);
            window.setGeometry(placed);
            window.move(placed.topLeft());
            window.show();
            QVERIFY(window.close());
        }
        QWidget probe;
        QCOMPARE(Stored("MainWidth"), krv::PixelsToTwipsX(probe, 700));
        QCOMPARE(Stored("MainHeight"), krv::PixelsToTwipsY(probe, 500));
        QCOMPARE(Stored("MainLeft"), krv::PixelsToTwipsX(probe, 40));

        krv::frmMain again(fixture_->app, *fixture_->paths, *fixture_->settings);
        QCOMPARE(again.pos(), placed.topLeft());
        QCOMPARE(again.size(), placed.size());
    }

    void minimisedWindowKeepsTheStoredGeometry() {
        fixture_->settings->SaveSetting("Settings", "MainLeft", 1000);
        fixture_->settings->SaveSetting("Settings", "MainTop", 2000);
        fixture_->settings->SaveSetting("Settings", "MainWidth", 9000);
        fixture_->settings->SaveSetting("Settings", "MainHeight", 6000);
        krv::frmMain window(fixture_->app, *fixture_->paths, *fixture_->settings);
        window.resize(300, 200);
        window.setWindowState(Qt::WindowMinimized);
        QVERIFY(window.close());
        QCOMPARE(Stored("MainLeft"), 1000);
        QCOMPARE(Stored("MainTop"), 2000);
        QCOMPARE(Stored("MainWidth"), 9000);
        QCOMPARE(Stored("MainHeight"), 6000);
    }

    void unreadableValueGivesTheDefault() {
        {
            QSettings raw(fixture_->settingsFile, QSettings::IniFormat);
            raw.setValue("Settings/MainWidth", "wide");
            raw.setValue("Settings/MainLeft", "7200");
        }
        const krv::SettingsStore store = krv::SettingsStore::InFile(fixture_->settingsFile);
        QWidget window;
        krv::RestoreMainGeometry(window, store);
        QCOMPARE(window.x(), krv::TwipsToPixelsX(window, 7200));
        QCOMPARE(window.width(), window.screen()->availableGeometry().width());
    }
};

QTEST_MAIN(WindowGeometryTest)
#include "window_geometry_test.moc"
